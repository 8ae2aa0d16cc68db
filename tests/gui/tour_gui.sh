#!/bin/sh
# Takes orvik-gui.exe round its windows with the keyboard under Wine and Xvfb
# (tests/tools/gui_driver.cpp, mode "tour") in a prefix made at one display
# DPI, and saves the screenshots the driver asks for as SHOTS/<name>.png.
#   tour_gui.sh WINE-RUN GUI_DRIVER.EXE ORVIK-GUI.EXE SHOTS PREFIX DPI FAKE-MAGICK.EXE
# The program runs from a scratch copy whose orvik.json names FAKE-MAGICK.EXE,
# which answers the version query: no start-up question.
set -u
wine_run=$1 driver=$2 program=$3 shots=$4 prefix=$5 dpi=$6 fake=$7
export ORVIK_WINEPREFIX="$prefix"
export ORVIK_WINE_TIMEOUT=600
unset WINEPATH

"$wine_run" --init || exit 1
if [ -z "${DISPLAY:-}" ]; then
  DISPLAY=:$(cat "$prefix/.orvik/xvfb.display") || exit 1
  export DISPLAY
fi
work=$(mktemp -d)
watcher=
trap 'kill $watcher 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$work/requests" "$work/program" "$shots"
cp "$program" "$work/program/orvik-gui.exe"
printf '{"magick_path": "Z:%s"}\n' "$fake" >"$work/program/orvik.json"

sh "$(dirname "$0")/screenshot_watcher.sh" "$work/requests" "$shots" &
watcher=$!

"$wine_run" "$driver" tour "Z:$work/program/orvik-gui.exe" "Z:$work/requests" "${dpi}dpi"
