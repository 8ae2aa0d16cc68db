#!/bin/sh
# The Windows build: cross-built with MinGW-w64, its tests run under Wine with
# the real ImageMagick 7 for Windows (a test tool only, fetched from npm).
set -eu
cd "$(dirname "$0")/.."

trap 'scripts/wine-run --stop' EXIT
scripts/fetch-imagemagick-windows.sh
cmake --preset windows
cmake --build --preset windows
ctest --preset windows
