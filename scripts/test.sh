#!/bin/sh
# Builds everything and runs every test: the native build on Linux, a short
# run of the fuzz targets, then the Windows build under Wine, and last the
# packages made from the two builds.
set -eu
cd "$(dirname "$0")/.."

scripts/setup.sh --all

cmake --preset native
cmake --build --preset native
ctest --preset native

# The fuzz targets, 20 s each, over their seeds (regressions included).
scripts/fuzz.sh 20

if [ -x scripts/test-windows.sh ]; then
  scripts/test-windows.sh
fi

# The Windows zip and the Debian package, packed from the two builds above
# (nothing is built again), and their checks.
scripts/package.sh
tests/packaging/check_packages.sh
