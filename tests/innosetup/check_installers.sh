#!/usr/bin/env bash
# Builds real installers from what orvik makes, with the real Inno Setup
# 6.4.1 under Wine, starts them at several DPIs and checks their pixels.
#
#   check_installers.sh WINE-RUN ORVIK WINDOW-PROBE.EXE INNO-DIR OUT PREFIXES RASTER VECTOR WINE-LAYOUT
#
# ORVIK is the native console program, INNO-DIR Inno Setup's bin folder
# (scripts/fetch-innosetup.sh), OUT the folder that keeps the screenshots
# (OUT/<source>-<case>-<dpi>-<page>.png, the page one of start, welcome,
# inner, welcome-unstretched, inner-unstretched) and PREFIXES the folder of
# the test's Wine prefixes, one per DPI, kept for later runs. RASTER and
# VECTOR are the two sources. WINE-LAYOUT is the native program that prints
# what Setup's layout (converter/wizard_layout.h) predicts under Wine.
#
# For each source orvik runs four times, each a case:
#   png      orvik SOURCE               the four PNG files of each kind
#   bmp      orvik -bmp SOURCE          the same as 24-bit BMP
#   inno6.4  orvik -inno 6.4 SOURCE     one 24-bit BMP per Windows scaling
#                                       (100 % to 250 %) and kind
#   inno6.6  orvik -inno 6.6 SOURCE     the same as PNG, for 6.6's areas
# and for RASTER three more:
#   inno6.4modern   orvik -inno 6.4 -wizard-style modern   the BMP set for
#                   the modern style (WizardStyle=modern in its scripts)
#   inno6.4size150  orvik -inno 6.4 -wizard-size 150       the BMP set for
#                   WizardSizePercent=150 (in its scripts)
#   inno6.5.1       orvik -inno 6.5.1                      BMP: PNG comes
#                   with 6.5.2
# The fragment each run prints must be the one for its files, and goes
# unchanged into minimal scripts: the fragment, then a few [Setup] lines of
# ours (DisableWelcomePage=no, or yes for the script that opens on an inner
# page; WizardImageStretch=no in the scripts that show which file Setup
# took) and Hungarian messages from the package's Languages\Hungarian.isl.
# ISCC.exe compiles each script once; then
#   - with PNG images (png at 96 and 144 DPI, inno6.6 at 96), Setup 6.4.1
#     must stop at start with "Bitmap image is not valid." (Inno Setup reads
#     PNG wizard images only from 6.5 on: when a later package reads them,
#     this check fails and says so);
#   - with BMP images (bmp at 96 and 144 DPI, inno6.4 at the DPIs of all
#     seven scalings), the welcome page must show our wizard image and the
#     inner page our small image at the top right of its header, their
#     transparent parts in the page's colour. The file shown is the one
#     Setup's rule picks for the area it fills: the listed file whose pixel
#     area is nearest the area's. The areas are measured on the screen (Wine's
#     Tahoma makes them smaller than on Windows); for RASTER's inno6.4 the
#     unstretched scripts then show that very file at its own size, pixel
#     for pixel (the pick depends on the sizes alone, the same for VECTOR);
#   - for inno6.4modern and inno6.4size150, at the DPIs of all seven
#     scalings, the unstretched welcome page: its area must be, to the pixel,
#     the one Setup's layout predicts from Wine's base units (WINE-LAYOUT),
#     and it must show, pixel for pixel, the file Setup's rule picks for the
#     area the layout says Setup picks for: 6.4 picks before the percent
#     grows the window (and before Wine's window lowers it), and stretches
#     the file to the grown area;
#   - inno6.5.1 starts and shows its pictures at 96 DPI, as bmp does.
# The parts that need no 32-bit program (orvik's runs, its files, the
# scripts) run on every machine; on one that starts no 32-bit programs the
# rest is skipped with exit status 77. An orvik without -inno gets the
# inno cases reported as not run.
set -u
wine_run=$1 orvik=$2 probe=$3 inno=$4 out=$5 prefixes=$6 raster=$7 vector=$8 wine_layout=$9
# The runs below work in folders of their own: every path absolute.
for name in wine_run orvik probe inno out prefixes raster vector wine_layout; do
  printf -v "$name" '%s' "$(readlink -m "${!name}")"
done
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
export ORVIK_WINE_TIMEOUT=300
unset WINEPATH
# Each prefix gets an Xvfb of its own (start_display), named in each command
# that needs it and never exported.
unset DISPLAY

failures=0
pass() { echo "ok   $*"; }
fail() { echo "FAIL $*"; failures=$((failures + 1)); }

all_dpis=(96 120 144 168 192 216 240)
work=$(mktemp -d)
xvfb_pids=()
stop_wine() {
  local dpi
  for dpi in "${all_dpis[@]}"; do
    [[ -d $prefixes/$dpi ]] && ORVIK_WINEPREFIX=$prefixes/$dpi "$wine_run" --stop
  done
  ((${#xvfb_pids[@]} > 0)) && kill "${xvfb_pids[@]}" 2>/dev/null
}
trap 'stop_wine; rm -rf "$work"' EXIT
mkdir -p "$out"

windows_path() { printf 'Z:%s' "$1" | tr / '\\'; }

# ---- what each case's run must write ----
# Windows scalings and the areas Inno Setup's help gives for them (width x
# height of the wizard image, side of the small image), before and from 6.6.
scalings=(100 125 150 175 200 225 250)
wizard_areas_6_0=(164x314 202x386 240x459 290x556 315x604 366x700 416x797)
small_areas_6_0=(58 71 85 103 112 129 147)
wizard_areas_6_6=(202x386 269x515 336x643 403x772 430x824 498x953 534x1022)
small_areas_6_6=(58 77 97 116 124 143 159)
# 6.0-6.5 with WizardStyle=modern (WizardSizePercent=120) and with
# WizardSizePercent=150 on Windows: the window grows by the percent, the
# band of buttons under the picture does not, the picture keeps 164:314 (at
# 250 % with 150 the screen of the help's tables holds the window to 1148).
wizard_areas_modern=(202x386 248x475 295x564 357x683 388x742 450x861 512x980)
wizard_areas_size150=(258x494 318x608 377x722 457x875 496x950 576x1102 538x1031)

case_options() {  # CASE -> orvik's options, one a line
  case $1 in
    bmp) echo -bmp ;;
    inno6.4) printf '%s\n' -inno 6.4 ;;
    inno6.6) printf '%s\n' -inno 6.6 ;;
    inno6.4modern) printf '%s\n' -inno 6.4 -wizard-style modern ;;
    inno6.4size150) printf '%s\n' -inno 6.4 -wizard-size 150 ;;
    inno6.5.1) printf '%s\n' -inno 6.5.1 ;;
  esac
}
case_extension() { case $1 in bmp | inno6.4* | inno6.5.1) echo bmp ;; *) echo png ;; esac; }
# The [Setup] lines of ours a case's scripts add, and the comment orvik's
# fragment opens with for them.
case_directives() {
  case $1 in
    inno6.4modern) echo "  WizardStyle=modern" ;;
    inno6.4size150) echo "  WizardSizePercent=150" ;;
  esac
}
case_comment() {
  case $1 in
    inno6.4modern) echo "  ; a képek ehhez a beállításhoz készültek: WizardStyle=modern, WizardSizePercent=120" ;;
    inno6.4size150) echo "  ; a képek ehhez a beállításhoz készültek: WizardStyle=classic, WizardSizePercent=150" ;;
  esac
}
# The layout's arguments for a case (wine_layout VERSION STYLE PERCENT).
case_layout() {
  case $1 in
    inno6.4modern) echo "6.4 modern 0" ;;
    inno6.4size150) echo "6.4 classic 150" ;;
  esac
}

# list_files FOLDER STEM CASE: FOLDER/wizard.list and FOLDER/small.list, the
# names the fragment must give, in its order, and for the inno cases
# FOLDER/sizes.expected ("name WxH" a line).
list_files() {
  local folder=$1 stem=$2 form=$3 extension i
  extension=$(case_extension "$form")
  : >"$folder/sizes.expected"
  case $form in
    png | bmp)
      printf "$stem-%s.$extension\n" 96 120 144 192 >"$folder/wizard.list"
      printf "$stem-%s.$extension\n" 55 68 80 110 >"$folder/small.list"
      ;;
    inno*)
      printf "$stem-wizard-%s.$extension\n" "${scalings[@]}" >"$folder/wizard.list"
      printf "$stem-small-%s.$extension\n" "${scalings[@]}" >"$folder/small.list"
      local table=6_0 small_table=6_0
      [[ $form == inno6.6 ]] && table=6_6 small_table=6_6
      [[ $form == inno6.4modern ]] && table=modern
      [[ $form == inno6.4size150 ]] && table=size150
      local -n wizard_areas=wizard_areas_$table small_areas=small_areas_$small_table
      for i in "${!scalings[@]}"; do
        echo "$stem-wizard-${scalings[i]}.$extension ${wizard_areas[i]}"
        echo "$stem-small-${scalings[i]}.$extension ${small_areas[i]}x${small_areas[i]}"
      done >"$folder/sizes.expected"
      ;;
  esac
}

# The fragment orvik must print for the files of FOLDER's lists.
expected_fragment() {  # FOLDER STEM CASE
  local kind directive
  printf '  [Setup]\n'
  case_comment "$3"
  printf '  SetupIconFile=%s.ico\n' "$2"
  for kind in wizard small; do
    directive=WizardImageFile
    [[ $kind == small ]] && directive=WizardSmallImageFile
    printf '\n  %s= \\\n' "$directive"
    sed 's/^/    /; $!s/$/, \\/' "$1/$kind.list"
  done
}

# The lines of orvik's report from "  [Setup]" to the end of the fragment:
# the empty line before the notes that may follow it ("Megjegyzés: ...",
# "Tipp: ..."), or the end of the report.
fragment_of() {
  awk '/^  \[Setup\]$/ { on = 1 } on && /^$/ { blank = blank "\n"; next }
       on && /^(Megjegyzés|Tipp): / { exit } on { printf "%s%s\n", blank, $0; blank = "" }' "$1"
}

# Checks the files an inno case wrote against FOLDER/sizes.expected: the
# size, and the form Setup reads (24-bit BMP with a plain header, or PNG of
# 8-bit RGBA).
check_inno_files() {  # FOLDER NAME EXTENSION
  local folder=$1 name=$2 extension=$3 file size actual wrong=0
  while read -r file size; do
    actual=$(identify -format '%wx%h' "$folder/$file" 2>/dev/null)
    if [[ $actual != "$size" ]]; then
      fail "$name: $file is ${actual:-not an image}, Inno Setup's area $size"; wrong=1; continue
    fi
    if [[ $extension == bmp ]]; then
      # "BM", a 40-byte BITMAPINFOHEADER, 24 bits a pixel, no compression.
      local magic header bits compression
      magic=$(head -c 2 "$folder/$file")
      header=$(od -An -tu4 -j14 -N4 "$folder/$file" | tr -d ' ')
      bits=$(od -An -tu2 -j28 -N2 "$folder/$file" | tr -d ' ')
      compression=$(od -An -tu4 -j30 -N4 "$folder/$file" | tr -d ' ')
      if [[ $magic != BM || $header != 40 || $bits != 24 || $compression != 0 ]]; then
        fail "$name: $file is no plain 24-bit BMP (header $header bytes, $bits bits, compression $compression)"; wrong=1
      fi
    else
      local form
      form=$(identify -format '%m %[png:IHDR.bit-depth-orig] %[png:IHDR.color-type-orig]' "$folder/$file")
      if [[ $form != "PNG 8 6" ]]; then
        fail "$name: $file is no PNG of 8-bit RGBA ($form)"; wrong=1
      fi
    fi
  done <"$folder/sizes.expected"
  [[ $wrong -eq 0 ]] && pass "$name: all $(wc -l <"$folder/sizes.expected") images in Inno Setup's sizes, as .$extension Setup reads"
}

# write_script FOLDER NAME WELCOME [STRETCH]: FOLDER/NAME.iss made of the
# fragment in FOLDER/report.txt and our own lines; WELCOME is no (the
# welcome page shows) or yes (Setup opens on the destination page); STRETCH
# no shows the images at their own size. Setup runs as the administrator
# Wine makes every user: with PrivilegesRequired=lowest, {autopf} stops it
# under Wine ("Failed to expand shell folder constant").
write_script() {
  local folder=$1 name=$2 welcome=$3 stretch=${4:-}
  {
    printf '\xef\xbb\xbf'
    fragment_of "$folder/report.txt"
    cat <<ISS
  AppName=Orvik
  AppVersion=0.3.2
  DefaultDirName={autopf}\\Orvik
  Uninstallable=no
  OutputDir=.
  OutputBaseFilename=$name
  DisableWelcomePage=$welcome
ISS
    [[ -n $stretch ]] && echo "  WizardImageStretch=$stretch"
    case_directives "$form"
    cat <<ISS

[Languages]
Name: "hu"; MessagesFile: "compiler:Languages\\Hungarian.isl"
ISS
  } >"$folder/$name.iss"
}

# ---- orvik's runs and their scripts ----
# cases: "<stem>-<case>"; scripts: "<folder> <name>" of every script written.
cases=()
scripts=()
inno_option=yes
unstretched_stem=$(basename "${raster%.*}")
for source in "$raster" "$vector"; do
  stem=$(basename "${source%.*}")
  forms=(png bmp inno6.4 inno6.6)
  [[ $source == "$raster" ]] && forms+=(inno6.4modern inno6.4size150 inno6.5.1)
  for form in "${forms[@]}"; do
    [[ $form == inno* && $inno_option == no ]] && continue
    folder=$work/$stem-$form
    mkdir -p "$folder"
    cp "$source" "$folder/"
    mapfile -t options < <(case_options "$form")
    (cd "$folder" && "$orvik" "${options[@]}" "$(basename "$source")" >report.txt 2>errors.txt)
    status=$?
    if [[ $form == inno* && $status -eq 2 ]] && grep -q 'flag provided but not defined: -inno' "$folder/errors.txt"; then
      echo "NOT RUN: this orvik has no -inno option; the inno6.4 and inno6.6 cases wait for it"
      inno_option=no
      continue
    fi
    if [[ $status -ne 0 ]]; then
      fail "$stem-$form: orvik ${options[*]} failed with status $status:"; cat "$folder/report.txt" "$folder/errors.txt"
      continue
    fi
    list_files "$folder" "$stem" "$form"
    fragment_of "$folder/report.txt" >"$folder/fragment.txt"
    if diff <(expected_fragment "$folder" "$stem" "$form") "$folder/fragment.txt" >"$folder/fragment.diff"; then
      pass "$stem-$form: the fragment names the .$(case_extension "$form") files"
    else
      fail "$stem-$form: the fragment is not the one for its files (expected <, printed >):"; cat "$folder/fragment.diff"
    fi
    [[ $form == inno* ]] && check_inno_files "$folder" "$stem-$form" "$(case_extension "$form")"
    if [[ -n $(case_layout "$form") ]]; then
      # The welcome page alone, unstretched: the file Setup picks, its area.
      "$wine_layout" $(case_layout "$form") >"$folder/layout.txt" ||
        fail "$stem-$form: $wine_layout $(case_layout "$form") failed"
      write_script "$folder" welcome-unstretched no no
      scripts+=("$folder welcome-unstretched")
      cases+=("$stem-$form")
      continue
    fi
    write_script "$folder" welcome no
    scripts+=("$folder welcome")
    if [[ $(case_extension "$form") == bmp ]]; then
      write_script "$folder" inner yes
      scripts+=("$folder inner")
      if [[ $form == inno6.4 && $stem == "$unstretched_stem" ]]; then
        write_script "$folder" welcome-unstretched no no
        write_script "$folder" inner-unstretched yes no
        scripts+=("$folder welcome-unstretched" "$folder inner-unstretched")
      fi
    fi
    # The fragment stands in the script unchanged.
    if [[ -s $folder/fragment.txt &&
          $(sed '1s/^\xef\xbb\xbf//' "$folder/welcome.iss" | head -n "$(wc -l <"$folder/fragment.txt")") == \
          "$(cat "$folder/fragment.txt")" ]]; then
      pass "$stem-$form: the script begins with the fragment as printed"
    else
      fail "$stem-$form: the script does not begin with the fragment"
    fi
    cases+=("$stem-$form")
  done
done

if ! "$repo/scripts/runs-32-bit"; then
  echo "SKIPPED: this machine starts no 32-bit programs, so Wine cannot run Inno Setup's ISCC.exe and Setup"
  [[ $failures -eq 0 ]] && exit 77
  exit 1
fi
if [[ ! -f $inno/ISCC.exe ]]; then
  fail "no ISCC.exe in $inno: run scripts/fetch-innosetup.sh"
  exit 1
fi

# ISCC.exe and Setup are 32-bit programs: Wine's 32-bit loader runs them.
wine32=/usr/lib/wine/wine

# start_display DPI: an Xvfb for the DPI's prefix, its number in
# $work/display-DPI. Its screen holds Setup's window at 240 DPI (1296x883
# under Wine), which wine-run's own 1280x1024 does not.
start_display() {
  local fifo=$work/xvfb-$1.fifo display=
  mkfifo "$fifo" || return 1
  # Xvfb picks a free display and writes its number to fd 3 once it accepts
  # connections.
  Xvfb -displayfd 3 -nolisten tcp -screen 0 1920x1200x24 3>"$fifo" </dev/null >/dev/null 2>&1 &
  local pid=$!
  read -r -t 30 display <"$fifo"
  rm -f "$fifo"
  if [[ -z $display ]] || ! kill -0 "$pid" 2>/dev/null; then
    kill "$pid" 2>/dev/null
    return 1
  fi
  xvfb_pids+=("$pid")
  echo "$display" >"$work/display-$1"
}
# prepare_prefix DPI: the DPI's prefix (made once, kept in PREFIXES) and its
# display; the prefix is made with the display present, as Wine needs.
prepare_prefix() {
  [[ -s $work/display-$1 ]] && return 0
  start_display "$1" &&
    on_prefix "$1" sh "$repo/tests/gui/make_dpi_prefix.sh" "$wine_run" "$prefixes/$1" "$1" >/dev/null
}
# on_prefix DPI COMMAND...: COMMAND with the DPI's prefix and display.
on_prefix() {
  local dpi=$1
  shift
  DISPLAY=:$(cat "$work/display-$dpi") ORVIK_WINEPREFIX=$prefixes/$dpi "$@"
}

# The compiler needs no DPI: it runs in the 96-DPI prefix.
compile() {  # FOLDER NAME
  local log=$1/$2.compile.txt
  if on_prefix 96 env ORVIK_WINE_LOADER=$wine32 "$wine_run" "$inno/ISCC.exe" /Q "$(windows_path "$1/$2.iss")" >"$log" 2>&1 &&
     [[ -f $1/$2.exe ]]; then
    pass "$(basename "$1") $2.iss: compiled"
    return 0
  fi
  fail "$(basename "$1") $2.iss: ISCC.exe failed:"; cat "$log"
  return 1
}

# ---- pixels of a screenshot (0-255 per channel) ----
colour_at() {  # SHOT X Y -> "r g b"
  convert "$1" -format "%[fx:int(255*p{$2,$3}.r+.5)] %[fx:int(255*p{$2,$3}.g+.5)] %[fx:int(255*p{$2,$3}.b+.5)]" info:
}
same_colour() {  # "r g b" "r g b": within 8 per channel
  local a=($1) b=($2) i
  for i in 0 1 2; do
    (( ${a[i]} - ${b[i]} > 8 || ${b[i]} - ${a[i]} > 8 )) && return 1
  done
  return 0
}
# The normalised root-mean-square difference of two images of one size.
rmse() { compare -metric RMSE "$1" "$2" null: 2>&1 | sed -n 's/.*(\(.*\)).*/\1/p'; }
rgb_of() { local c=($1); echo "rgb(${c[0]},${c[1]},${c[2]})"; }

# by_distance FOLDER AREA LIST: the files of FOLDER/LIST as "distance
# name", nearest first: the distance is how far a file's pixel area is from
# AREA. Setup takes the first line's file (the first listed of equals).
by_distance() {
  local file
  while read -r file; do
    echo "$(identify -format '%[fx:abs(w*h-'"$2"')]' "$1/$file") $file"
  done <"$1/$3" | sort -s -n -k1,1
}
# pick_file NAME FOLDER W H LIST: sets `picked` to the file Setup's rule
# picks for an area of WxH, and says so with the next nearest.
pick_file() {
  local ranking
  ranking=$(by_distance "$2" $(($3 * $4)) "$5")
  local first first_distance second second_distance
  { read -r first_distance first; read -r second_distance second; } <<<"$ranking"
  echo "     $1: area ${3}x$4 = $(($3 * $4)) px, nearest $first (off by $first_distance; next $second," \
    "off by $second_distance)"
  picked=$first
}

# check_picture NAME SHOT X Y W H EXPECTED BACKGROUND: the area X,Y WxH of
# SHOT shows EXPECTED (stretched to the area, as Setup does): much nearer
# to it than to an empty area of the page's BACKGROUND ("r g b"), and its
# corners, transparent in our picture, in that background. Both are
# compared blurred, so that an area found a few pixels off still counts.
check_picture() {
  local name=$1 shot=$2 x=$3 y=$4 w=$5 h=$6 expected=$7 background=$8
  convert "$shot" -crop "${w}x${h}+${x}+${y}" +repage "$work/area.png"
  convert "$work/area.png" -blur 0x4 "$work/area-blurred.png"
  convert "$expected" -resize "${w}x${h}!" -blur 0x4 "$work/ours.png"
  convert -size "${w}x${h}" "xc:$(rgb_of "$background")" "$work/empty.png"
  local to_ours to_empty
  to_ours=$(rmse "$work/area-blurred.png" "$work/ours.png")
  to_empty=$(rmse "$work/area-blurred.png" "$work/empty.png")
  if awk -v o="$to_ours" -v e="$to_empty" 'BEGIN { exit !(o != "" && o < 0.15 && 2 * o < e) }'; then
    pass "$name: shows our $(basename "$expected") (difference $to_ours, from an empty area $to_empty)"
  else
    fail "$name: does not show our $(basename "$expected") (difference $to_ours, from an empty area $to_empty)"
  fi
  # Only the corners where our picture, laid on the page's colour, is that
  # colour (a logo may reach into a corner); at least one must be.
  convert "$expected" -background "$(rgb_of "$background")" -flatten -resize "${w}x${h}!" "$work/ours-flat.png"
  local corner colour checked=""
  for corner in "3 3" "$((w - 4)) 3" "3 $((h - 4))" "$((w - 4)) $((h - 4))"; do
    set -- $corner
    same_colour "$(colour_at "$work/ours-flat.png" "$1" "$2")" "$background" || continue
    colour=$(colour_at "$work/area.png" "$1" "$2")
    if ! same_colour "$colour" "$background"; then
      fail "$name: corner $1,$2 of the picture is $colour, the page $background"
      return
    fi
    checked+="${checked:+ }$1,$2"
  done
  if [[ -z $checked ]]; then
    fail "$name: no corner of our $(basename "$expected") is the page's colour: nothing to compare"
    return
  fi
  pass "$name: the picture's transparent corners ($checked) show the page's colour ($background)"
}

# Where Setup may lay an unstretched image of SIZE in an area of AREA
# pixels (one axis): from the area's start (the small image, and any image
# that does not fit), or centred (the wizard image), give or take a pixel for
# an area measured a pixel off.
offsets() {  # AREA SIZE
  echo 0
  (($2 >= $1)) && return
  local centre=$((($1 - $2) / 2)) offset
  for offset in $((centre - 1)) $centre $((centre + 1)); do
    ((offset > 0)) && echo $offset
  done
}

# check_unstretched NAME SHOT X Y W H FOLDER LIST EXPECTED BACKGROUND: the
# area X,Y WxH of SHOT is, pixel for pixel, one of FOLDER/LIST's files at
# its own size laid on the page's BACKGROUND, and that file is EXPECTED.
check_unstretched() {
  local name=$1 shot=$2 x=$3 y=$4 w=$5 h=$6 folder=$7 list=$8 expected=$9 background=${10}
  convert "$shot" -crop "${w}x${h}+${x}+${y}" +repage "$work/area.png"
  # Each file's smallest difference over the places Setup may lay it.
  local file size fw fh ox oy difference
  while read -r file; do
    size=$(identify -format '%w %h' "$folder/$file")
    read -r fw fh <<<"$size"
    for ox in $(offsets "$w" "$fw"); do
      for oy in $(offsets "$h" "$fh"); do
        convert -size "${w}x${h}" "xc:$(rgb_of "$background")" "$folder/$file" -geometry "+$ox+$oy" -composite \
          "$work/laid.png"
        difference=$(rmse "$work/area.png" "$work/laid.png")
        echo "${difference:-1} $file"  # no answer: as far as can be
      done
    done | sort -g | head -n 1
  done <"$folder/$list" | sort -s -g -k1,1 >"$work/unstretched.txt"
  local best best_difference next next_difference
  { read -r best_difference best; read -r next_difference next; } <"$work/unstretched.txt"
  if [[ $best == "$expected" ]] && awk -v d="$best_difference" 'BEGIN { exit !(d < 0.03) }'; then
    pass "$name: shows $expected at its own size, pixel for pixel (difference $best_difference; $next $next_difference)"
  else
    fail "$name: shows not $expected at its own size; nearest is $best (difference $best_difference; $next $next_difference)"
  fi
}

# The place of the first "child CLASS" line of a probe's answer that
# `pick` (an awk condition on x, y, w, h) selects among those of CLASS,
# the largest by area: "x y w h".
child_place() {  # PROBE-OUTPUT CLASS PICK
  awk -v class="$2" '$1 == "child" && $2 == class { x = $3; y = $4; w = $5; h = $6; if ('"$3"' && w * h > best) { best = w * h; place = x " " y " " w " " h } }
                     END { if (place != "") print place }' "$1"
}

# run_setup DPI FOLDER NAME: starts FOLDER/NAME.exe and leaves it running;
# end_setup ends it with every Wine process of the prefix.
run_setup() {
  on_prefix "$1" env ORVIK_WINE_LOADER=$wine32 "$wine_run" "$2/$3.exe" >"$2/$3-$1.setup.txt" 2>&1 &
  setup_pid=$!
}
end_setup() {
  WINEPREFIX=$prefixes/$1 timeout -k 5 30 /usr/lib/wine/wineserver -k 2>/dev/null
  wait "$setup_pid" 2>/dev/null
}
probe_run() {  # DPI ARG...
  local dpi=$1
  shift
  on_prefix "$dpi" "$wine_run" "$probe" "$@" | tr -d '\r'
}

# screenshot DPI SHOT: the DPI's screen into SHOT once it has settled: two
# shots half a second apart that differ in fewer than 100 pixels (a caret
# blinks), at most ten shots; a busy machine may paint late.
screenshot() {
  local dpi=$1 shot=$2 previous=$work/screen-previous.miff current=$work/screen.miff try changed
  on_prefix "$dpi" import -window root "$previous"
  for try in 2 3 4 5 6 7 8 9 10; do
    sleep 0.5
    on_prefix "$dpi" import -window root "$current"
    changed=$(compare -metric AE "$previous" "$current" null: 2>&1)
    [[ $changed =~ ^[0-9]+$ ]] && ((changed < 100)) && break
    if ((try == 10)); then
      echo "     the screen of $(basename "$shot") kept changing ($changed pixels in half a second)"
      break
    fi
    mv "$current" "$previous"
  done
  convert "$current" "$shot"
}

# show_page DPI FOLDER SCRIPT TITLE SHOT: runs the installer, waits for its
# window titled TITLE, keeps the probe's answer in $work/page.txt and the
# screen in SHOT, and ends Setup. When the window does not come, the probe's
# answer says so, followed by any message box Setup shows instead.
show_page() {
  local dpi=$1 folder=$2 script=$3 title=$4 shot=$5
  run_setup "$dpi" "$folder" "$script"
  if ! probe_run "$dpi" wizard "$title" 60 >"$work/page.txt"; then
    probe_run "$dpi" message 2 >>"$work/page.txt"
  fi
  screenshot "$dpi" "$shot"
  end_setup "$dpi"
}

# Setup titles its window with the application's name on the welcome page
# and with its name and version on the others.
welcome_title="Orvik - Telepítő"
inner_title="Orvik, verzió: 0.3.2 - Telepítő"

# check_pages DPI CASE VARIANT: the welcome and the inner page of the case's
# installers (VARIANT "" stretched, as Setup does by default, or
# "-unstretched"), each area measured and the file shown checked against the
# file Setup's rule picks for it.
check_pages() {
  local dpi=$1 case=$2 variant=$3
  local folder=$work/$case name="$case $dpi DPI" shot expected background
  shot=$out/$case-$dpi-welcome$variant.png
  show_page "$dpi" "$folder" "welcome$variant" "$welcome_title" "$shot"
  local page
  page=$(child_place "$work/page.txt" TNewNotebookPage 1)
  if [[ -z $page ]]; then
    fail "$name: no welcome page$variant; the probe saw:"; cat "$work/page.txt"
  else
    # The wizard image fills the height of the page at Setup's 164:314.
    local px py pw ph w
    read -r px py pw ph <<<"$page"
    w=$(((ph * 164 + 157) / 314))
    pick_file "$name wizard image" "$folder" "$w" "$ph" wizard.list
    expected=$picked
    background=$(colour_at "$shot" $((px + pw - 6)) $((py + ph - 6)))
    if [[ -z $variant ]]; then
      check_picture "$name welcome page" "$shot" "$px" "$py" "$w" "$ph" "$folder/$expected" "$background"
    else
      check_unstretched "$name welcome page$variant" "$shot" "$px" "$py" "$w" "$ph" "$folder" wizard.list \
        "$expected" "$background"
    fi
  fi

  # An inner page: the small image is the square at the right of the
  # header (the widest panel at the top of the window).
  shot=$out/$case-$dpi-inner$variant.png
  show_page "$dpi" "$folder" "inner$variant" "$inner_title" "$shot"
  local panel
  panel=$(child_place "$work/page.txt" TPanel "h < w / 3")
  if [[ -z $panel ]]; then
    fail "$name: no header on the inner page$variant; the probe saw:"; cat "$work/page.txt"
  else
    local hx hy hw hh
    read -r hx hy hw hh <<<"$panel"
    pick_file "$name small image" "$folder" "$hh" "$hh" small.list
    expected=$picked
    background=$(colour_at "$shot" $((hx + hw / 2)) $((hy + 3)))
    if [[ -z $variant ]]; then
      check_picture "$name inner page, top right" "$shot" $((hx + hw - hh)) "$hy" "$hh" "$hh" "$folder/$expected" \
        "$background"
    else
      check_unstretched "$name inner page$variant, top right" "$shot" $((hx + hw - hh)) "$hy" "$hh" "$hh" "$folder" \
        small.list "$expected" "$background"
    fi
  fi
}

# check_layout_page DPI CASE: the unstretched welcome page of a case laid out
# by Setup's layout: the page's height is the one the layout predicts for
# Wine (FOLDER/layout.txt), and it shows, pixel for pixel, the file Setup's
# rule picks for the area the layout says Setup picks for.
check_layout_page() {
  local dpi=$1 case=$2
  local folder=$work/$case name="$case $dpi DPI" shot=$out/$case-$dpi-welcome-unstretched.png
  local w h shown small pick_w pick_h
  read -r _ w h shown small pick_w pick_h < <(awk -v dpi="$dpi" '$1 == dpi' "$folder/layout.txt")
  if [[ -z $shown ]]; then
    fail "$name: the layout says nothing for $dpi DPI"; return
  fi
  show_page "$dpi" "$folder" welcome-unstretched "$welcome_title" "$shot"
  local page px py pw ph
  page=$(child_place "$work/page.txt" TNewNotebookPage 1)
  if [[ -z $page ]]; then
    fail "$name: no welcome page; the probe saw:"; cat "$work/page.txt"; return
  fi
  read -r px py pw ph <<<"$page"
  if ((ph == shown)); then
    pass "$name: the wizard image's area is ${w}x$shown, as the layout predicts"
  else
    fail "$name: the wizard image's area is $ph high, the layout predicts $shown"
  fi
  pick_file "$name wizard image" "$folder" "$pick_w" "$pick_h" wizard.list
  local background
  background=$(colour_at "$shot" $((px + pw - 6)) $((py + ph - 6)))
  check_unstretched "$name welcome page-unstretched" "$shot" "$px" "$py" "$w" "$ph" "$folder" wizard.list "$picked" \
    "$background"
}

# check_refused DPI CASE: Setup 6.4.1 stops at start on PNG images.
check_refused() {
  local dpi=$1 case=$2
  local folder=$work/$case
  run_setup "$dpi" "$folder" welcome
  probe_run "$dpi" message 60 >"$work/message.txt"
  screenshot "$dpi" "$out/$case-$dpi-start.png"
  end_setup "$dpi"
  if grep -qx "text Bitmap image is not valid." "$work/message.txt"; then
    pass "$case $dpi DPI: Inno Setup 6.4.1's Setup refuses the PNG images (\"Bitmap image is not valid.\")"
  else
    fail "$case $dpi DPI: Setup did not stop with \"Bitmap image is not valid.\"; a Setup that reads PNG wizard images? It showed:"
    cat "$work/message.txt"
  fi
}

# The DPIs a case runs at.
case_dpis() {
  case ${1##*-} in
    png | bmp) echo 96 144 ;;
    inno6.4 | inno6.4modern | inno6.4size150) echo "${all_dpis[@]}" ;;
    inno6.6 | inno6.5.1) echo 96 ;;
  esac
}

prepare_prefix 96 || { fail "no 96-DPI prefix for the compiler"; exit 1; }
compiled=()
for script in "${scripts[@]}"; do
  read -r folder name <<<"$script"
  compile "$folder" "$name" && compiled+=("$folder/$name")
done
is_compiled() { [[ " ${compiled[*]} " == *" $1 "* ]]; }

for dpi in "${all_dpis[@]}"; do
  prefix_ready=no
  for case in "${cases[@]}"; do
    [[ " $(case_dpis "$case") " == *" $dpi "* ]] || continue
    if [[ $prefix_ready == no ]]; then
      prepare_prefix "$dpi" || { fail "no $dpi-DPI prefix with its display"; break; }
      prefix_ready=yes
    fi
    folder=$work/$case
    case ${case##*-} in
      png | inno6.6)
        is_compiled "$folder/welcome" && check_refused "$dpi" "$case"
        ;;
      inno6.4modern | inno6.4size150)
        is_compiled "$folder/welcome-unstretched" && check_layout_page "$dpi" "$case"
        ;;
      *)
        is_compiled "$folder/welcome" && is_compiled "$folder/inner" && check_pages "$dpi" "$case" ""
        is_compiled "$folder/welcome-unstretched" && is_compiled "$folder/inner-unstretched" &&
          check_pages "$dpi" "$case" -unstretched
        ;;
    esac
  done
done

echo "screenshots: $out"
[[ $failures -eq 0 ]]
