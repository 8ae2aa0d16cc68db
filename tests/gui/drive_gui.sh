#!/bin/sh
# Runs the GUI driver (tests/tools/gui_driver.cpp) against orvik-gui.exe under
# Wine and Xvfb, and takes the screenshots the driver asks for (a Windows
# program cannot start Linux's `import`): the driver writes a name into
# shot-request, this script saves the screen as SHOTS/<name>.png and removes
# the request.
#   drive_gui.sh WINE-RUN GUI_DRIVER.EXE ORVIK-GUI.EXE SHOTS PREFIX MAGICK-DIR FAKE-MAGICK.EXE SOURCE.PNG
# The prefix is the driver's own, so that no ImageMagick is registered in it.
# The program runs from scratch copies: one beside no settings file (start-up
# question, settings dialog), one whose orvik.json names the Windows ImageMagick in MAGICK-DIR
# (a real conversion, its outputs checked here), one whose orvik.json names
# the fake magick, made slow and recording its runs (closing during a run).
set -u
wine_run=$1 driver=$2 program=$3 shots=$4 prefix=$5 magick_dir=$6 fake=$7 source=$8
export ORVIK_WINEPREFIX="$prefix"
export ORVIK_WINE_TIMEOUT=900
unset WINEPATH

if [ ! -f "$magick_dir/magick.exe" ]; then
  echo "no Windows ImageMagick in $magick_dir: run scripts/fetch-imagemagick-windows.sh"
  exit 1
fi
"$wine_run" --init || exit 1
if [ -z "${DISPLAY:-}" ]; then
  DISPLAY=:$(cat "$prefix/.orvik/xvfb.display") || exit 1
  export DISPLAY
fi
work=$(mktemp -d)
watcher=
trap 'kill $watcher 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$work/requests" "$work/startup" "$work/real" "$work/fake" "$work/out" "$shots"
for folder in startup real fake; do cp "$program" "$work/$folder/orvik-gui.exe"; done
printf '{"magick_path": "Z:%s"}\n' "$magick_dir/magick.exe" >"$work/real/orvik.json"
printf '{"magick_path": "Z:%s"}\n' "$fake" >"$work/fake/orvik.json"
cp "$source" "$work/logo.png"

sh "$(dirname "$0")/screenshot_watcher.sh" "$work/requests" "$shots" &
watcher=$!

failed=0
"$wine_run" "$driver" startup "Z:$work/startup/orvik-gui.exe" "Z:$work/requests" "Z:$fake" || failed=1
if [ -e "$work/startup/orvik.json" ]; then
  echo "FAIL the settings dialog closed by its close button wrote orvik.json"
  failed=1
else
  echo "ok   the settings dialog closed by its close button wrote no orvik.json"
fi
"$wine_run" "$driver" convert "Z:$work/real/orvik-gui.exe" "Z:$work/requests" \
  "Z:$work/logo.png" "Z:$work/out" || failed=1

# The outputs of the real run, read back on this side.
expect() {  # FILE WHAT EXPECTED
  actual=$(identify -format '%w x %h,' "$work/out/$1" 2>/dev/null)
  if [ "$actual" = "$3" ]; then
    echo "ok   $1: $2"
  else
    echo "FAIL $1: $2 (expected '$3', got '$actual')"
    failed=1
  fi
}
expect logo.ico "six sizes" "256 x 256,128 x 128,64 x 64,48 x 48,32 x 32,16 x 16,"
expect favicon.ico "three sizes" "48 x 48,32 x 32,16 x 16,"
expect logo-96.png "164x314" "164 x 314,"
expect logo-120.png "205x392" "205 x 392,"
expect logo-144.png "246x471" "246 x 471,"
expect logo-192.png "328x628" "328 x 628,"
expect logo-55.png "55x55" "55 x 55,"
expect logo-68.png "68x68" "68 x 68,"
expect logo-80.png "80x80" "80 x 80,"
expect logo-110.png "110x110" "110 x 110,"
corner=$(convert "$work/out/logo-96.png" -format '%[fx:p{0,0}.a]' info: 2>/dev/null)
if [ "$corner" = "0" ]; then echo "ok   logo-96.png: transparent corner"; else echo "FAIL logo-96.png: corner alpha '$corner'"; failed=1; fi
left=$(ls "$work/out" | grep -c -- '-processed\|-transparent\|-ico-temp')
if [ "$left" = "0" ]; then echo "ok   no intermediate file left"; else echo "FAIL intermediate files left:"; ls "$work/out"; failed=1; fi

FAKE_MAGICK_SLOW_ON=-extent=30000 FAKE_MAGICK_LOG="Z:$work/fake/magick.log" \
  "$wine_run" "$driver" close-mid-run "Z:$work/fake/orvik-gui.exe" "Z:$work/requests" "Z:$work/logo.png" \
  "Z:$work/fake/magick.log" || failed=1
# End whatever the closed program left running in the driver's prefix: a
# tool it started holds this script's output open, and the test would wait.
"$wine_run" --stop

echo "screenshots in $shots:"
ls -1 "$shots"
exit $failed
