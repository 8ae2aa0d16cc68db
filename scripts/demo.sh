#!/bin/sh
# Builds orvik and converts the sample image examples/logo.png into a
# scratch folder, then lists what was made.
set -eu
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake --preset native >/dev/null
cmake --build --preset native --target orvik

out="${TMPDIR:-/tmp}/orvik-demo"
rm -rf "$out"
mkdir -p "$out"
build/native/orvik -output "$out" examples/logo.png
echo
echo "A képek helye: $out"
ls -l "$out"
