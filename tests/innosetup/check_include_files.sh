#!/usr/bin/env bash
# The include files of orvik -iss, compiled by the real Inno Setup 6.4.1
# under Wine from a script in another folder.
#
#   check_include_files.sh WINE-RUN ORVIK INNO-DIR PREFIX SOURCE
#
# ORVIK is the native console program, INNO-DIR Inno Setup's bin folder
# (scripts/fetch-innosetup.sh), PREFIX the Wine prefix the compiler runs in
# (made once, kept), SOURCE a raster source. orvik runs twice:
#   bmp  orvik -inno INNO-DIR -iss build/bmp.iss   the folder's own version
#        (6.4.1, read from its files) makes 24-bit BMP pictures;
#   png  orvik -inno 6.6 -iss build/png.iss        PNG pictures.
# A script in scripts/ #includes each file: the BMP one must compile, the
# PNG one must stop the compile with the include file's #error text. On a
# machine that starts no 32-bit programs the compiles are skipped (77).
set -u
wine_run=$1 orvik=$2 inno=$3 prefix=$4 source=$5
for name in wine_run orvik inno prefix source; do
  printf -v "$name" '%s' "$(readlink -m "${!name}")"
done
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
export ORVIK_WINE_TIMEOUT=120 ORVIK_WINEPREFIX=$prefix
unset WINEPATH DISPLAY

failures=0
pass() { echo "ok   $*"; }
fail() { echo "FAIL $*"; failures=$((failures + 1)); }
work=$(mktemp -d)
trap '"$wine_run" --stop >/dev/null 2>&1; rm -rf "$work"' EXIT
windows_path() { printf 'Z:%s' "$1" | tr / '\\'; }

mkdir -p "$work/src" "$work/scripts"
cp "$source" "$work/src/logo.png"
cd "$work" || exit 1
if "$orvik" -inno "$inno" -iss build/bmp.iss -output pics-bmp src/logo.png >bmp.txt 2>&1 &&
   grep -qF "Inno Setup: 6.4.1 ($inno; a megadott mappa)" bmp.txt && [[ -f pics-bmp/logo-wizard-100.bmp ]]; then
  pass "bmp: the folder's version 6.4.1 read, BMP pictures made"
else
  fail "bmp: orvik -inno INNO-DIR:"; cat bmp.txt
fi
if "$orvik" -quiet -inno 6.6 -iss build/png.iss -output pics-png src/logo.png >png.txt 2>&1 && [[ -f build/png.iss ]]; then
  pass "png: the include file written"
else
  fail "png: orvik -inno 6.6:"; cat png.txt
fi
for kind in bmp png; do
  printf '[Setup]\r\nAppName=Orvik %s\r\nAppVersion=1\r\nDefaultDirName={tmp}\\orvik\r\nOutputDir=.\r\nOutputBaseFilename=%s\r\n#include "..\\build\\%s.iss"\r\n' \
    "$kind" "$kind" "$kind" >"scripts/$kind.iss"
done

if ! "$repo/scripts/runs-32-bit"; then
  echo "SKIPPED: this machine starts no 32-bit programs, so Wine cannot run Inno Setup's ISCC.exe"
  [[ $failures -eq 0 ]] && exit 77
  exit 1
fi
compile() {  # NAME: ISCC.exe's output in NAME.compile.txt, its status returned
  ORVIK_WINE_LOADER=/usr/lib/wine/wine "$wine_run" "$inno/ISCC.exe" /Q "$(windows_path "$work/scripts/$1.iss")" \
    >"$1.compile.txt" 2>&1
}
if compile bmp && [[ -f scripts/bmp.exe ]]; then
  pass "bmp: the script in another folder compiles with the include file"
else
  fail "bmp: ISCC.exe failed:"; cat bmp.compile.txt
fi
expected="A PNG varázslóképekhez Inno Setup 6.5.2 vagy újabb kell; régebbi Inno Setuphoz készíts BMP képeket az Orvik -inno 6.4 opciójával"
if ! compile png && grep -qF "$expected" png.compile.txt && [[ ! -f scripts/png.exe ]]; then
  pass "png: Inno Setup 6.4.1 stops the compile with the include file's #error"
else
  fail "png: the compile did not stop with our #error:"; cat png.compile.txt
fi
[[ $failures -eq 0 ]]
