#!/usr/bin/env bash
# Checks the packages that scripts/package.sh made:
#
#   tests/packaging/check_packages.sh [DIST]      (default: <repo>/dist)
#
# - SHA256SUMS names exactly the zip and the .deb of project(VERSION), and
#   their sums match.
# - The zip holds exactly orvik.exe, orvik-gui.exe, LICENSE and OLVASSEL.txt,
#   at its top. The programs are stripped and still carry their icon, version
#   record and manifest (tests/resources/check_resources.py); orvik.exe -h
#   under Wine exits 0 and prints the very help the Linux orvik prints.
#   LICENSE is the repository's; OLVASSEL.txt is UTF-8 for Notepad (byte
#   order mark, CR LF) and names the version, the ImageMagick download page,
#   the console usage and orvik.json.
# - The .deb's control fields (name, version, architecture, section,
#   Depends on imagemagick and librsvg2-bin, Recommends its SVG coders) and its exact file
#   list with owners and modes; unpacked into a scratch root, its orvik is
#   stripped, prints the help and converts examples/logo.png through Debian's
#   ImageMagick 6 (the convert fallback) into the ten images of the right
#   sizes; its copyright holds LICENSE, its changelog this version; its
#   manual page renders without a warning, has the sections of a Debian
#   page and every line of the help (manpage_covers_help.py); lintian finds
#   no error and no warning.
#
# Every failed check is printed; the exit status is 1 if there was any.
# Needs what `scripts/setup.sh --all` installs. Runs Wine through
# scripts/wine-run and stops the prefix's Wine at the end.
set -uo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
dist=$(cd "${1:-$repo/dist}" && pwd) || exit 1
version=$(sed -n 's/^project(orvik VERSION \([0-9][0-9.]*\)[ )].*/\1/p' "$repo/CMakeLists.txt")
if [[ -z $version ]]; then
  echo "check_packages: no project(orvik VERSION ...) in CMakeLists.txt" >&2
  exit 1
fi
zip_name=orvik-$version-windows-x64.zip
deb_name=orvik_${version}_amd64.deb

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"; "$repo/scripts/wine-run" --stop' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }
# check DESCRIPTION COMMAND...: passes when the command succeeds.
check() {
  local what=$1
  shift
  if "$@"; then pass "$what"; else fail "$what"; fi
}
same_text() { [[ $1 == "$2" ]] || { diff <(echo "$1") <(echo "$2") | head -20; return 1; }; }

check_sums() {
  check "SHA256SUMS names $zip_name and $deb_name" \
    same_text "$(awk '{print $2}' "$dist/SHA256SUMS" | sort)" "$(printf '%s\n' "$zip_name" "$deb_name" | sort)"
  check "SHA256SUMS matches the packages" bash -c 'cd "$1" && sha256sum --quiet -c SHA256SUMS' _ "$dist"
}

# A PE file without a symbol table or debug information.
pe_stripped() {
  local header
  header=$(x86_64-w64-mingw32-objdump -f "$1")
  [[ $header == *EXEC_P* && $header != *HAS_SYMS* && $header != *HAS_DEBUG* ]]
}

# An ELF file without .symtab and .debug_* sections.
elf_stripped() {
  ! readelf -S -W "$1" | grep -q -E ' \.(symtab|debug_[a-z_]+) '
}

check_zip() {
  local zip=$dist/$zip_name unpacked=$scratch/zip
  check "$zip_name holds exactly the four files, at its top" \
    same_text "$(unzip -Z1 "$zip" | sort)" "$(printf '%s\n' LICENSE OLVASSEL.txt orvik-gui.exe orvik.exe)"
  mkdir -p "$unpacked" && unzip -q "$zip" -d "$unpacked" || { fail "unzip $zip_name"; return; }

  check "LICENSE is the repository's" cmp "$unpacked/LICENSE" "$repo/LICENSE"
  local program
  for program in orvik orvik-gui; do
    check "$program.exe is stripped" pe_stripped "$unpacked/$program.exe"
    check "$program.exe carries its icon, version record and manifest" \
      python3 "$repo/tests/resources/check_resources.py" --program "$program" \
        --ico "$repo/resources/app.ico" --app-image "$repo/resources/app-image.png" "$unpacked/$program.exe"
  done

  local status=0
  "$repo/scripts/wine-run" "$unpacked/orvik.exe" -h >"$scratch/help-windows.txt" 2>"$scratch/help-windows.err" ||
    status=$?
  check "orvik.exe -h exits 0 under Wine (it exited $status)" test "$status" -eq 0
  check "orvik.exe -h prints the very help the Linux orvik prints" cmp "$scratch/help-windows.txt" "$scratch/help.txt"
  # wine-run's own lines (a new prefix being made) aside.
  check "orvik.exe -h prints nothing on standard error" \
    same_text "$(grep -v '^wine-run: ' "$scratch/help-windows.err")" ""

  local readme=$unpacked/OLVASSEL.txt
  check "OLVASSEL.txt is UTF-8 with a byte order mark" \
    bash -c '[[ $(head -c 3 "$1" | od -An -tx1 | tr -d " ") == efbbbf ]] && iconv -f UTF-8 -t UTF-8 "$1" >/dev/null' _ "$readme"
  check "OLVASSEL.txt ends every line with CR LF" \
    bash -c '[[ $(grep -c $'"'"'\r$'"'"' "$1") -eq $(wc -l <"$1") && $(tail -c 2 "$1" | od -An -tx1 | tr -d " ") == 0d0a ]]' _ "$readme"
  local text usage download
  text=$(tr -d '\r' <"$readme")
  usage=$(sed -n 's/^Használat: //p' "$scratch/help.txt")
  download=$(grep -o 'https://[^ ]*' "$scratch/help.txt")
  check "OLVASSEL.txt starts with \"Orvik $version - \"" same_text "$(head -1 <<<"${text#$'\xef\xbb\xbf'}" | cut -d' ' -f1-3)" "Orvik $version -"
  check "OLVASSEL.txt names ImageMagick 7 and its download page ($download)" \
    bash -c 'grep -q "ImageMagick 7" <<<"$1" && grep -q -F "$2" <<<"$1"' _ "$text" "$download"
  check "OLVASSEL.txt gives the console usage \"$usage\"" grep -q -F "  $usage" <<<"$text"
  check "OLVASSEL.txt says orvik.json lies beside orvik-gui.exe" \
    bash -c 'tr "\n" " " <<<"$1" | grep -q "orvik.json fájlba menti, az orvik-gui.exe mellé"' _ "$text"
}

check_deb_control() {
  local deb=$dist/$deb_name field
  for field in "Package orvik" "Version $version" "Architecture amd64" "Section graphics" "Priority optional"; do
    check "$deb_name: ${field% *}: ${field#* }" same_text "$(dpkg-deb -f "$deb" "${field% *}")" "${field#* }"
  done
  local depends recommends
  depends=$(dpkg-deb -f "$deb" Depends)
  recommends=$(dpkg-deb -f "$deb" Recommends)
  check "Depends ($depends) names imagemagick" grep -q -E '(^|, )imagemagick($|,| )' <<<"$depends"
  check "Depends ($depends) names librsvg2-bin" grep -q -E '(^|, )librsvg2-bin($|,| )' <<<"$depends"
  check "Depends names the C and C++ libraries" grep -q -E 'libc6 .*libstdc\+\+6 ' <<<"$depends"
  check "Recommends ($recommends) names libmagickcore-6.q16-6-extra" \
    grep -q -E '(^|, )libmagickcore-6\.q16-6-extra($|,| )' <<<"$recommends"
  check "Maintainer is \"name <address>\"" grep -q -E '^[^<>]+ <[^<>@ ]+@[^<> ]+>$' <<<"$(dpkg-deb -f "$deb" Maintainer)"
  check "Description has a synopsis and a long text" \
    bash -c '[[ $(dpkg-deb -f "$1" Description | head -1) != "" && $(dpkg-deb -f "$1" Description | wc -l) -gt 3 ]]' _ "$deb"

  # Files only (directories end in "/"): mode, owner, path.
  check "$deb_name holds exactly its four files, owned by root, with their modes" same_text \
    "$(dpkg-deb --contents "$deb" | awk '$6 !~ /\/$/ {print $1, $2, $6}' | sort -k3)" \
    "$(printf '%s\n' '-rwxr-xr-x root/root ./usr/bin/orvik' \
                     '-rw-r--r-- root/root ./usr/share/doc/orvik/changelog.gz' \
                     '-rw-r--r-- root/root ./usr/share/doc/orvik/copyright' \
                     '-rw-r--r-- root/root ./usr/share/man/man1/orvik.1.gz')"
}

# The ten outputs of logo.png in DIR with their sizes; the ICO files list
# their images' sizes.
outputs_with_sizes() {
  local dir=$1 name
  for name in logo.ico favicon.ico logo-96.png logo-120.png logo-144.png logo-192.png \
              logo-55.png logo-68.png logo-80.png logo-110.png; do
    echo "$name $(identify -format '%wx%h ' "$dir/$name" 2>/dev/null)"
  done
}

check_deb_installed() {
  local root=$scratch/root
  dpkg-deb -x "$dist/$deb_name" "$root" || { fail "dpkg-deb -x $deb_name"; return; }
  local orvik=$root/usr/bin/orvik

  check "the installed orvik is stripped" elf_stripped "$orvik"
  check "the installed orvik -h prints the help (\"Orvik v$version - ...\") and exits 0" \
    bash -c '"$1" -h >"$2" && [[ $(head -1 "$2") == "Orvik v$3 - "* ]]' _ "$orvik" "$scratch/help-deb.txt" "$version"

  # Debian 12's ImageMagick is version 6, without magick: orvik runs convert.
  local work=$scratch/convert
  mkdir -p "$work/source"
  cp "$repo/examples/logo.png" "$work/source/"
  local status=0
  (cd "$work" && PATH=/usr/bin:/bin "$orvik" -verbose -output "$work/out" "$work/source/logo.png") \
    >"$work/report.txt" 2>&1 || status=$?
  check "the installed orvik converts logo.png (exit status $status)" test "$status" -eq 0
  check "it runs Debian's convert" grep -q '^  Parancs: convert ' "$work/report.txt"
  check "it reports the ten files" grep -q -x 'Összesen 10 fájl létrehozva.' "$work/report.txt"
  check "it makes the ten files and no other file" same_text "$(ls "$work/out" | sort)" \
    "$(printf '%s\n' favicon.ico logo-{96,120,144,192,55,68,80,110}.png logo.ico | sort)"
  check "the images have their sizes" same_text "$(outputs_with_sizes "$work/out")" "$(printf '%s\n' \
    "logo.ico 256x256 128x128 64x64 48x48 32x32 16x16 " "favicon.ico 48x48 32x32 16x16 " \
    "logo-96.png 164x314 " "logo-120.png 205x392 " "logo-144.png 246x471 " "logo-192.png 328x628 " \
    "logo-55.png 55x55 " "logo-68.png 68x68 " "logo-80.png 80x80 " "logo-110.png 110x110 ")"
  check "the source logo.png is untouched" cmp "$work/source/logo.png" "$repo/examples/logo.png"

  local doc=$root/usr/share/doc/orvik
  check "copyright is in the copyright format and holds LICENSE" bash -c '
    head -1 "$1" | grep -q "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$" &&
    diff <(sed -n "/^License: Expat$/,\$p" "$1" | tail -n +2 | sed "s/^ //; s/^\.$//") "$2"' \
    _ "$doc/copyright" "$repo/LICENSE"
  check "changelog.gz is a Debian changelog of version $version" \
    same_text "$(zcat "$doc/changelog.gz" | dpkg-parsechangelog -l - -S Version 2>&1)" "$version"
}

check_manpage() {
  local page=$scratch/orvik.1 rendered=$scratch/orvik.1.txt warnings
  zcat "$scratch/root/usr/share/man/man1/orvik.1.gz" >"$page" || { fail "unpack orvik.1.gz"; return; }
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >"$rendered")
  check "man -l renders orvik.1 without a warning" same_text "$warnings" ""
  check "the page's sections: NAME SYNOPSIS DESCRIPTION OPTIONS EXIT STATUS FILES EXAMPLES" same_text \
    "$(grep -E '^[^ ]' "$rendered" | sed 1d | sed '$d')" \
    "$(printf '%s\n' NAME SYNOPSIS DESCRIPTION OPTIONS 'EXIT STATUS' FILES EXAMPLES 'SEE ALSO')"
  check "the page's whatis line is the help's title" same_text \
    "$(LC_ALL=C.UTF-8 lexgrog "$page")" "$page: \"orvik - Kép konvertáló Inno Setup telepítőhöz\""
  check "the page carries every line of orvik -h" \
    python3 "$repo/tests/packaging/manpage_covers_help.py" "$scratch/help.txt" "$rendered"
}

check_lintian() {
  local out
  out=$(lintian --fail-on error,warning "$dist/$deb_name" 2>&1)
  local status=$?
  grep -v '^running with root privileges' <<<"$out" | grep . | sed 's/^/  lintian: /'
  check "lintian finds no error and no warning" test "$status" -eq 0
}

for file in "$zip_name" "$deb_name" SHA256SUMS; do
  [[ -f $dist/$file ]] || { echo "check_packages: $dist/$file is missing (scripts/package.sh makes it)" >&2; exit 1; }
done
# The help of the packaged Linux orvik is what the other checks compare with.
dpkg-deb --fsys-tarfile "$dist/$deb_name" | tar -xO ./usr/bin/orvik >"$scratch/orvik-deb" &&
  chmod +x "$scratch/orvik-deb" && "$scratch/orvik-deb" -h >"$scratch/help.txt" ||
  { echo "check_packages: the packaged orvik does not print its help" >&2; exit 1; }

check_sums
check_zip
check_deb_control
check_deb_installed
check_manpage
check_lintian

if [[ $failures -gt 0 ]]; then
  echo "check_packages: $failures check(s) failed"
  exit 1
fi
echo "check_packages: all checks passed ($zip_name, $deb_name)"
