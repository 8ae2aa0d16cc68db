#!/bin/sh
# Real-world SVGs from Debian's packages, converted by orvik and held against
# rsvg-convert's own render of each file.
#
#   svg_corpus.sh native ORVIK           the Linux build: rsvg-convert on PATH
#                                        draws, Debian's ImageMagick 6 does the
#                                        rest; then, once, the same files with
#                                        rsvg-convert off PATH
#   svg_corpus.sh wine WINE-RUN ORVIK.EXE  the Windows build under Wine, with
#                                        the Windows ImageMagick on WINEPATH
#                                        (it draws SVG with librsvg itself)
#
# For each file the 256 px entry of the application icon and the 192 DPI
# wizard image are cropped to their picture (the box of the pixels at least
# half opaque: faint pixels at the edge come and go with the scale), and
# rsvg-convert's render of the file, cropped alike, is fitted into the same
# box. Both are laid on black and on
# white, and the larger normalised RMSE of the two must stay under $bound.
# Measured: 0.024 to 0.052 when rsvg-convert drew the picture on Linux, up
# to 0.089 when the Windows ImageMagick's older librsvg (2.40) drew it under
# Wine, and 0.37 to 0.65 for ImageMagick 6's own renderer, which this check
# must not let through.
set -eu

bound=0.12
corpus="
/usr/share/icons/breeze/apps/48/baloo.svg
/usr/share/icons/breeze/apps/48/rocs.svg
/usr/share/icons/breeze/apps/48/system-file-manager.svg
/usr/share/icons/Tango/scalable/apps/accessories-calculator.svg
/usr/share/icons/hicolor/scalable/apps/display-im6.q16.svgz
"
# What each brings: <use> and gradients (baloo, from breeze-icon-theme), a
# mask (rocs), CSS classes in a <style> (system-file-manager), Inkscape's
# gradients (Tango's calculator, tango-icon-theme), gzip-compressed SVG
# (ImageMagick's own icon, imagemagick-6.q16).

mode=$1
shift
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# The larger normalised RMSE of two pictures of one size, laid on black and
# on white.
difference() {
  worst=0
  for background in black white; do
    convert "$1" -background $background -flatten "$scratch/a.png"
    convert "$2" -background $background -flatten "$scratch/b.png"
    rmse=$(compare -metric RMSE "$scratch/a.png" "$scratch/b.png" null: 2>&1 | sed 's/.*(\(.*\))/\1/') || true
    worst=$(awk -v a="$worst" -v b="$rmse" 'BEGIN { print (b > a ? b : a) }')
  done
  echo "$worst"
}

# Crops `image` to the box of its pixels at least half opaque.
crop_to_picture() {
  box=$(convert "$1" -alpha extract -threshold 50% -format '%@' info:)
  convert "$1" -crop "$box" +repage "$2"
}

# The picture of an output against the reference render fitted into its box.
content_difference() {
  crop_to_picture "$1" "$scratch/ours.png"
  crop_to_picture "$2" "$scratch/theirs.png"
  box=$(identify -format '%wx%h' "$scratch/ours.png")
  convert "$scratch/theirs.png" -resize "$box!" "$scratch/theirs.png"
  difference "$scratch/ours.png" "$scratch/theirs.png"
}

under_bound() { awk -v d="$1" -v b="$bound" 'BEGIN { exit !(d < b) }'; }

# Converts every file of the corpus in the scratch folder with the command
# given (with $orvik_path as its PATH when set); prints "name icon wizard"
# differences, one file a line.
orvik_path=
convert_corpus() {
  for source in $corpus; do
    [ -f "$source" ] || { fail "$source is not installed"; continue; }
    name=$(basename "$source")
    base=${name%.*}
    rm -rf "$scratch/work"
    mkdir -p "$scratch/work"
    cp "$source" "$scratch/work/$name"
    rsvg-convert --width 1024 --height 1024 --keep-aspect-ratio --output "$scratch/reference.png" "$source"
    if ! (cd "$scratch/work" && if [ -n "$orvik_path" ]; then PATH=$orvik_path; fi &&
          "$@" -output out "$name" >"$scratch/report.txt" 2>&1); then
      fail "$name: orvik failed"
      cat "$scratch/report.txt"
      continue
    fi
    cp "$scratch/report.txt" "$scratch/report-$base.txt"
    icon=$(content_difference "$scratch/work/out/$base.ico[0]" "$scratch/reference.png")
    wizard=$(content_difference "$scratch/work/out/$base-192.png" "$scratch/reference.png")
    echo "$name $icon $wizard"
  done
}

check_drawn_right() {
  convert_corpus "$@" >"$scratch/results.txt"
  cat "$scratch/results.txt"
  while read -r name icon wizard; do
    under_bound "$icon" || fail "$name: the 256 px icon differs from librsvg's drawing by $icon (bound $bound)"
    under_bound "$wizard" || fail "$name: the 192 DPI wizard image differs from librsvg's drawing by $wizard (bound $bound)"
  done <"$scratch/results.txt"
}

warning="Figyelem: az ImageMagick saját SVG-rajzolója sok SVG-t hibásan rajzol meg, és az rsvg-convert nem található; Debianon telepítsd a librsvg2-bin csomagot, máshol tedd az rsvg-convert programot a PATH-ba."

case $mode in
  native)
    orvik=$(realpath "$1")
    echo "rsvg-convert on PATH:"
    check_drawn_right "$orvik"
    for report in "$scratch"/report-*.txt; do
      if grep -q "Figyelem: az ImageMagick" "$report"; then fail "$report: a warning though rsvg-convert draws"; fi
    done

    # Without rsvg-convert, Debian's ImageMagick draws the files itself: the
    # run says so once and completes, and the check above tells its
    # drawings apart.
    echo "rsvg-convert off PATH (ImageMagick 6 draws):"
    mkdir "$scratch/bin"
    ln -s /usr/bin/convert "$scratch/bin/convert"
    orvik_path=$scratch/bin
    convert_corpus "$orvik" >"$scratch/results.txt"
    cat "$scratch/results.txt"
    wrong=0
    while read -r name icon wizard; do
      under_bound "$icon" || wrong=$((wrong + 1))
      report="$scratch/report-${name%.*}.txt"
      [ "$(grep -c -x -F "$warning" "$report")" = 1 ] || fail "$name: the warning is not there exactly once"
      grep -q "^Összesen 10 fájl létrehozva.$" "$report" || fail "$name: the run without rsvg-convert did not complete"
    done <"$scratch/results.txt"
    [ "$wrong" -ge 4 ] || fail "only $wrong of ImageMagick 6's own drawings exceed the bound: the check does not bite"
    ;;
  wine)
    wine_run=$(realpath "$1")
    orvik=$2
    check_drawn_right "$wine_run" "$orvik"
    for report in "$scratch"/report-*.txt; do
      if grep -q "Figyelem: az ImageMagick" "$report"; then fail "$report: a warning though ImageMagick draws with librsvg"; fi
    done
    ;;
  *)
    echo "usage: svg_corpus.sh native ORVIK | wine WINE-RUN ORVIK.EXE" >&2
    exit 2
    ;;
esac

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "every drawing of the corpus within $bound of librsvg's"
