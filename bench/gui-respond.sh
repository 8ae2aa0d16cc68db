#!/bin/sh
# How quickly the window of the windowed program answers while a conversion
# runs (not part of CI): orvik-gui.exe under Wine with the fake magick, each
# output step made to take 2 s, and COUNT messages sent to the window 100 ms
# apart while the run goes on, each timed until it is answered.
#   bench/gui-respond.sh [COUNT]     (default 50)
# Needs the Windows build (cmake --preset windows && cmake --build --preset
# windows).
set -eu
cd "$(dirname "$0")/.."
count=${1:-50}
build=$PWD/build/windows
export ORVIK_WINEPREFIX=$build/wineprefix-gui
export FAKE_MAGICK_SLOW_ON=-extent=2000

scripts/wine-run --init
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/requests"
cp "$build/orvik-gui.exe" "$work/bin/"
printf '{"magick_path": "Z:%s"}\n' "$build/tests/fake/magick.exe" >"$work/bin/orvik.json"
cp examples/logo.png "$work/logo.png"
scripts/wine-run "$build/tests/gui_driver.exe" respond "Z:$work/bin/orvik-gui.exe" "Z:$work/requests" \
  "Z:$work/logo.png" "$count"
