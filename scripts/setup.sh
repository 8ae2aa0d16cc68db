#!/bin/sh
# Installs what building and testing Orvik needs on Debian 12 (run as root).
# Packages already present are skipped, so a second run is quick.
#   scripts/setup.sh          the native build: compiler, CMake, GoogleTest, ImageMagick
#   scripts/setup.sh --all    also the Windows cross build, Wine, clang
#                             with libFuzzer for scripts/fuzz.sh,
#                             clang-format for scripts/check-format.sh, what
#                             tests/packaging/check_packages.sh uses, and
#                             for the installer test Wine's 32-bit part
#                             (wine32:i386, on a machine that starts 32-bit
#                             programs) and a real-world SVG
#   scripts/setup.sh --package  the native and the Windows cross build, and
#                             what CPack needs for the Debian package
set -eu

# librsvg2-bin: rsvg-convert draws SVG sources (Debian's ImageMagick draws
# most real-world SVGs wrong with its own renderer).
packages="g++ cmake ninja-build libgtest-dev nlohmann-json3-dev imagemagick libmagickcore-6.q16-6-extra librsvg2-bin"
# CPack's Debian package: dpkg-shlibdeps (dpkg-dev) works out the library
# dependencies of the programs that file names ELF.
packaging="g++-mingw-w64-x86-64 dpkg-dev file"
if [ "${1:-}" = "--package" ]; then
  packages="$packages $packaging"
fi
if [ "${1:-}" = "--all" ]; then
  # fonts-dejavu-core: under Wine the settings dialog draws its ✓ and ✗ in DejaVu Sans.
  packages="$packages g++-mingw-w64-x86-64 wine wine64 xvfb icoutils xdotool fonts-dejavu-core"
  # Debian 12's clang keeps libFuzzer and the sanitizer runtimes apart.
  packages="$packages clang libclang-rt-14-dev"
  # The layout check of the C++ sources (scripts/check-format.sh), clang-format 14.
  packages="$packages clang-format"
  # Real-world SVGs for tests/e2e/svg_corpus.sh: icons of Debian's icon themes.
  packages="$packages breeze-icon-theme tango-icon-theme"
  # Building the packages, and checking them: unzip, lintian, man.
  packages="$packages $packaging unzip lintian man-db"
  # The installer test's vector source: Vim's logo, as vim-common installs it
  # (/usr/share/icons/hicolor/scalable/apps/gvim.svg).
  packages="$packages vim-common"
  # An ICO source with art of its own at each size: IDLE's icon
  # (/usr/lib/python3.11/idlelib/Icons/idle.ico).
  packages="$packages idle-python3.11"
  # Node.js with npm and Python 3 often come from elsewhere: take Debian's
  # only when there are none.
  command -v npm >/dev/null 2>&1 || packages="$packages nodejs npm"
  command -v python3 >/dev/null 2>&1 || packages="$packages python3"
fi

missing=""
for package in $packages; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $package"
  fi
done

# Another install may hold dpkg's lock for a while: wait for it.
apt_get() { apt-get -o DPkg::Lock::Timeout=600 "$@"; }

if [ -n "$missing" ]; then
  echo "Telepítés:$missing"
  apt_get update -qq
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive apt_get install -y -qq $missing >/dev/null
fi

# Inno Setup's compiler and Setup are 32-bit Windows programs: Wine runs them
# with its 32-bit part, which only a machine that starts 32-bit programs can
# use (tests/innosetup/check_installers.sh is skipped on any other).
if [ "${1:-}" = "--all" ] &&
   ! dpkg-query -W -f='${Status}' wine32:i386 2>/dev/null | grep -q "install ok installed"; then
  if "$(dirname "$0")/runs-32-bit"; then
    echo "Telepítés: wine32:i386"
    dpkg --add-architecture i386
    apt_get update -qq
    DEBIAN_FRONTEND=noninteractive apt_get install -y -qq wine32:i386 >/dev/null
  else
    echo "Ez a gép nem indít 32 bites programokat: a wine32:i386 nem kell, az Inno Setup teszt kimarad."
  fi
fi
