#!/bin/sh
# Stress run of the windowed program (not part of CI): COUNT conversions in a
# row from one orvik-gui window with the Windows ImageMagick under Wine, then
# COUNT runs of the console program orvik.exe on the same source, and the
# failures and median times of both.
#   bench/gui-stress.sh [COUNT] [SOURCE.PNG]     (default 100, examples/logo.png)
# Needs the Windows build (cmake --preset windows && cmake --build --preset
# windows) and scripts/fetch-imagemagick-windows.sh.
set -eu
cd "$(dirname "$0")/.."
count=${1:-100}
source=${2:-examples/logo.png}
build=$PWD/build/windows
magick_dir=$PWD/build/imagemagick-windows
export ORVIK_WINEPREFIX=$build/wineprefix-gui
export ORVIK_WINE_TIMEOUT=36000
export WINEPATH="Z:$magick_dir"

scripts/wine-run --init
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/out/gui" "$work/out/console" "$work/requests"
cp "$build/orvik-gui.exe" "$work/bin/"
printf '{"magick_path": "Z:%s"}\n' "$magick_dir/magick.exe" >"$work/bin/orvik.json"
cp "$source" "$work/logo.png"
scripts/wine-run "$build/tests/gui_driver.exe" stress "Z:$work/bin/orvik-gui.exe" "Z:$work/requests" \
  "Z:$work/logo.png" "Z:$work/out" "Z:$build/orvik.exe" "$count"
