#!/bin/sh
# Builds everything and runs every test: the native build on Linux, then the
# Windows build under Wine.
set -eu
cd "$(dirname "$0")/.."

scripts/setup.sh --all

cmake --preset native
cmake --build --preset native
ctest --preset native

if [ -x scripts/test-windows.sh ]; then
  scripts/test-windows.sh
fi
