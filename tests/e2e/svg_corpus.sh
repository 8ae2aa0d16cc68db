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
# The icon's 48, 32 and 16 px entries, drawn at their own size, are held
# against rsvg-convert's own drawing for that entry: within 1 px of the
# picture's long side where librsvg draws (rsvg-convert on Linux, the
# Windows ImageMagick under Wine), within 2 px for ImageMagick 6's renderer;
# where librsvg draws, the 256 px entry too, within 1 px.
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
/usr/share/icons/hicolor/scalable/apps/gvim.svg
"
# What each brings: <use> and gradients (baloo, from breeze-icon-theme), a
# mask (rocs), CSS classes in a <style> (system-file-manager), Inkscape's
# gradients (Tango's calculator, tango-icon-theme), gzip-compressed SVG
# (ImageMagick's own icon, imagemagick-6.q16), a size in pt (Vim's logo,
# vim-common: 282pt, which librsvg reads as 376 px and Debian's
# ImageMagick 6 as 282).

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

# The long side of the box of an image's pixels at least half opaque.
picture_side() {
  convert "$1" -alpha extract -threshold 50% -format '%@' info: | sed 's/+.*//' | awk -Fx '{ print ($1 > $2 ? $1 : $2) }'
}

# How far the 256, 48, 32 and 16 px entries of an icon are from rsvg-convert's
# own drawing for that entry, in pixels of the picture's long side: the
# document drawn into the box that gives it the large entries' composition
# (its trimmed picture and the default 13-unit margin on each side filling
# the square), as orvik's rsvg-convert path draws it. Prints four numbers.
entry_distances() {
  rsvg-convert --output "$scratch/natural.png" "$2"
  set -- "$1" $(convert "$scratch/natural.png" -format '%w %h %@' info: | sed 's/x/ /; s/+/ /; s/+.*//')
  width=$2 height=$3 picture=$(($4 > $5 ? $4 : $5))
  index=0
  for side in 256 48 32 16; do
    box_width=$(awk -v w="$width" -v s="$side" -v p="$picture" 'BEGIN { print int(w * s / (p + 26)) }')
    box_height=$(awk -v h="$height" -v s="$side" -v p="$picture" 'BEGIN { print int(h * s / (p + 26)) }')
    rsvg-convert --width "$box_width" --height "$box_height" --keep-aspect-ratio --output "$scratch/entry.png" "$source"
    got=$(picture_side "$1[$index]")
    want=$(picture_side "$scratch/entry.png")
    printf '%s ' $((got > want ? got - want : want - got))
    index=$((index == 0 ? 3 : index + 1))
  done
}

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
    echo "$name $icon $wizard $(entry_distances "$scratch/work/out/$base.ico" "$source")"
  done
}

check_drawn_right() {
  convert_corpus "$@" >"$scratch/results.txt"
  cat "$scratch/results.txt"
  while read -r name icon wizard d256 d48 d32 d16; do
    under_bound "$icon" || fail "$name: the 256 px icon differs from librsvg's drawing by $icon (bound $bound)"
    under_bound "$wizard" || fail "$name: the 192 DPI wizard image differs from librsvg's drawing by $wizard (bound $bound)"
    check_entries "$name" 1 "$d48" "$d32" "$d16"
    # The large entries' composition: the default margin laid at the
    # document's own size as librsvg reads it (gvim.svg's 282pt: 376 px).
    [ "$d256" -le 1 ] || fail "$name: the 256 px entry's picture is $d256 px off librsvg's composition (at most 1)"
  done <"$scratch/results.txt"
}

# The small entries' pictures within `$2` px of rsvg-convert's.
check_entries() {
  name=$1 leeway=$2
  shift 2
  for side in 48 32 16; do
    [ "$1" -le "$leeway" ] || fail "$name: the $side px entry's picture is $1 px off rsvg-convert's (at most $leeway)"
    shift
  done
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
    while read -r name icon wizard d256 d48 d32 d16; do
      under_bound "$icon" || wrong=$((wrong + 1))
      # ImageMagick 6's own renderer draws some shapes other than librsvg
      # (the reason for the bound above): its small entries, drawn at a
      # fractional density, come within 2 px (a whole density drew the
      # 16 px entry at half its size). Its large pictures are held only by
      # the bound above: the shapes it draws wrong (rocs' mask) change their
      # box.
      check_entries "$name" 2 "$d48" "$d32" "$d16"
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
