#!/bin/sh
# Runs the GUI driver against orvik-gui.exe under Wine and Xvfb, and takes the
# screenshots the driver asks for (a Windows program cannot start Linux's
# `import`): the driver writes a name into shot-request, this script saves
# the screen as SHOTS/<name>.png and removes the request.
#   drive_gui.sh WINE-RUN GUI_DRIVER.EXE ORVIK-GUI.EXE SHOTS PREFIX
# The prefix is the driver's own, so that no ImageMagick is registered in it;
# the program runs from a scratch copy, beside no settings file.
set -u
wine_run=$1 driver=$2 program=$3 shots=$4 prefix=$5
export ORVIK_WINEPREFIX="$prefix"
export ORVIK_WINE_TIMEOUT=300
unset WINEPATH

"$wine_run" --init || exit 1
if [ -z "${DISPLAY:-}" ]; then
  DISPLAY=:$(cat "$prefix/.orvik/xvfb.display") || exit 1
  export DISPLAY
fi
work=$(mktemp -d)
trap 'kill $watcher 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/requests" "$shots"
cp "$program" "$work/bin/orvik-gui.exe"

(
  while :; do
    if [ -f "$work/requests/shot-request" ]; then
      name=$(cat "$work/requests/shot-request")
      import -window root "$shots/$name.png"
      echo "screenshot: $shots/$name.png"
      rm -f "$work/requests/shot-request"
    fi
    sleep 0.2
  done
) &
watcher=$!

"$wine_run" "$driver" "Z:$work/bin/orvik-gui.exe" "Z:$work/requests"
status=$?
echo "screenshots in $shots:"
ls -1 "$shots"
exit $status
