#!/bin/sh
# The Windows build: cross-built with MinGW-w64, its tests run under Wine with
# the real ImageMagick 7 for Windows (a test tool only, fetched from npm).
set -eu
cd "$(dirname "$0")/.."

trap 'scripts/wine-run --stop' EXIT
scripts/fetch-imagemagick-windows.sh
scripts/fetch-innosetup.sh
cmake --preset windows
cmake --build --preset windows
# Wine now and then fails to create a process ("Internal error" from
# CreateProcess), about once in three full runs, more often under load; a
# failing test binary gets up to two more runs.
ctest --preset windows --repeat until-pass:3
