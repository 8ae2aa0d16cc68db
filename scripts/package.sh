#!/bin/sh
# Builds the two programs and packs them into dist/ (see packaging/):
#   dist/orvik-<version>-windows-x64.zip   from the Windows build (MinGW-w64)
#   dist/orvik_<version>_amd64.deb         from the native build
#   dist/SHA256SUMS                        the checksums of the two
# Only the shipped programs are built; builds already there are reused.
# tests/packaging/check_packages.sh checks what this makes.
set -eu
cd "$(dirname "$0")/.."

scripts/setup.sh --package

cmake --preset native >/dev/null
cmake --build --preset native --target orvik
cmake --preset windows >/dev/null
cmake --build --preset windows --target orvik orvik-gui

mkdir -p dist
rm -f dist/orvik-*-windows-x64.zip dist/orvik_*_amd64.deb dist/SHA256SUMS

# CPack works in a folder of its own in each build; the package alone moves.
pack() {
  build=$1
  pattern=$2
  rm -f "$build"/cpack/$pattern
  cpack --config "$build/CPackConfig.cmake" -B "$build/cpack"
  mv "$build"/cpack/$pattern dist/
}
pack build/windows 'orvik-*-windows-x64.zip'
pack build/native 'orvik_*_amd64.deb'

(cd dist && sha256sum orvik-*-windows-x64.zip orvik_*_amd64.deb >SHA256SUMS)
echo
echo "A csomagok helye: $(pwd)/dist"
cat dist/SHA256SUMS
