#!/usr/bin/env bash
# Builds real installers from what orvik makes, with the real Inno Setup
# 6.4.1 under Wine, starts them at 96 and 144 DPI and checks their pixels.
#
#   check_installers.sh WINE-RUN ORVIK WINDOW-PROBE.EXE INNO-DIR OUT PREFIXES RASTER VECTOR
#
# ORVIK is the native console program, INNO-DIR Inno Setup's bin folder
# (scripts/fetch-innosetup.sh), OUT the folder that keeps the screenshots
# (OUT/<source>-<png|bmp>-<dpi>-<page>.png) and PREFIXES the folder of the
# test's Wine prefixes, one per DPI. RASTER and VECTOR are the two sources.
#
# For each source, orvik runs with and without -bmp, and the fragment it
# prints goes unchanged into a minimal script: the fragment, then a few
# [Setup] lines of ours (DisableWelcomePage=no, or yes for the script that
# opens on an inner page) and Hungarian messages from the package's
# Languages\Hungarian.isl. ISCC.exe compiles each script; then
#   - with PNG images, Setup 6.4.1 must stop at start with "Bitmap image is
#     not valid." (Inno Setup reads PNG wizard images only from 6.5 on: when
#     a later package reads them, this check fails and says so);
#   - with BMP images, the welcome page must show our wizard image, its
#     transparent parts in the page's colour, and the inner page our small
#     image at the top right of its header.
# The parts that need no 32-bit program (orvik's runs, the scripts) run on
# every machine; on one that starts no 32-bit programs the rest is skipped
# with exit status 77.
set -u
wine_run=$1 orvik=$2 probe=$3 inno=$4 out=$5 prefixes=$6 raster=$7 vector=$8
# The runs below work in folders of their own: every path absolute.
for name in wine_run orvik probe inno out prefixes raster vector; do
  printf -v "$name" '%s' "$(readlink -m "${!name}")"
done
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
export ORVIK_WINE_TIMEOUT=300
unset WINEPATH

failures=0
pass() { echo "ok   $*"; }
fail() { echo "FAIL $*"; failures=$((failures + 1)); }

work=$(mktemp -d)
stop_wine() {
  local dpi
  for dpi in 96 144; do
    [[ -d $prefixes/$dpi ]] && ORVIK_WINEPREFIX=$prefixes/$dpi "$wine_run" --stop
  done
}
trap 'stop_wine; rm -rf "$work"' EXIT
mkdir -p "$out"

windows_path() { printf 'Z:%s' "$1" | tr / '\\'; }

# The lines of orvik's report from "  [Setup]" to the end of the fragment:
# the empty line before the note on PNG, or the end of the report.
fragment_of() {
  awk '/^  \[Setup\]$/ { on = 1 } on && /^$/ { blank = blank "\n"; next }
       on && /^Megjegyzés: / { exit } on { printf "%s%s\n", blank, $0; blank = "" }' "$1"
}

# write_script FOLDER NAME WELCOME: FOLDER/NAME.iss made of the fragment in
# FOLDER/report.txt and our own lines; WELCOME is no (the welcome page
# shows) or yes (Setup opens on the destination page).
write_script() {
  local folder=$1 name=$2 welcome=$3
  {
    printf '\xef\xbb\xbf'
    fragment_of "$folder/report.txt"
    cat <<ISS
  AppName=Orvik
  AppVersion=0.3.2
  DefaultDirName={autopf}\\Orvik
  PrivilegesRequired=lowest
  Uninstallable=no
  OutputDir=.
  OutputBaseFilename=$name
  DisableWelcomePage=$welcome

[Languages]
Name: "hu"; MessagesFile: "compiler:Languages\\Hungarian.isl"
ISS
  } >"$folder/$name.iss"
}

# The sources' runs and their scripts: <source>-png and <source>-bmp.
cases=()
for source in "$raster" "$vector"; do
  stem=$(basename "${source%.*}")
  for form in png bmp; do
    folder=$work/$stem-$form
    mkdir -p "$folder"
    cp "$source" "$folder/"
    option=()
    [[ $form == bmp ]] && option=(-bmp)
    if ! (cd "$folder" && "$orvik" "${option[@]}" "$(basename "$source")" >report.txt); then
      fail "$stem-$form: orvik failed"; cat "$folder/report.txt"; continue
    fi
    fragment_of "$folder/report.txt" >"$folder/fragment.txt"
    extension=$form
    if grep -q "^    $stem-96\\.$extension, \\\\\$" "$folder/fragment.txt" &&
       grep -q "^    $stem-110\\.$extension\$" "$folder/fragment.txt"; then
      pass "$stem-$form: the fragment names the .$extension files"
    else
      fail "$stem-$form: the fragment does not name the .$extension files:"; cat "$folder/fragment.txt"
    fi
    write_script "$folder" welcome no
    write_script "$folder" inner yes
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

# The compiler needs no display and no DPI: it runs in the 96-DPI prefix.
compile() {  # FOLDER NAME
  local log=$1/$2.compile.txt
  if ORVIK_WINEPREFIX=$prefixes/96 ORVIK_WINE_LOADER=$wine32 "$wine_run" "$inno/ISCC.exe" /Q "$(windows_path "$1/$2.iss")" >"$log" 2>&1 &&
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
  local rgb=($background)
  convert -size "${w}x${h}" "xc:rgb(${rgb[0]},${rgb[1]},${rgb[2]})" "$work/empty.png"
  local to_ours to_empty
  to_ours=$(rmse "$work/area-blurred.png" "$work/ours.png")
  to_empty=$(rmse "$work/area-blurred.png" "$work/empty.png")
  if awk -v o="$to_ours" -v e="$to_empty" 'BEGIN { exit !(o != "" && o < 0.15 && 2 * o < e) }'; then
    pass "$name: shows our picture (difference $to_ours, from an empty area $to_empty)"
  else
    fail "$name: does not show our picture (difference $to_ours, from an empty area $to_empty)"
  fi
  local corner colour
  for corner in "3 3" "$((w - 4)) 3" "3 $((h - 4))" "$((w - 4)) $((h - 4))"; do
    set -- $corner
    colour=$(colour_at "$work/area.png" "$1" "$2")
    if ! same_colour "$colour" "$background"; then
      fail "$name: corner $1,$2 of the picture is $colour, the page $background"
      return
    fi
  done
  pass "$name: the picture's transparent corners show the page's colour ($background)"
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
  ORVIK_WINEPREFIX=$prefixes/$1 ORVIK_WINE_LOADER=$wine32 "$wine_run" "$2/$3.exe" >"$2/$3-$1.setup.txt" 2>&1 &
}
end_setup() {
  WINEPREFIX=$prefixes/$1 timeout -k 5 30 /usr/lib/wine/wineserver -k 2>/dev/null
  wait 2>/dev/null
}

title="Orvik - Telepítő"
for dpi in 96 144; do
  sh "$repo/tests/gui/make_dpi_prefix.sh" "$wine_run" "$prefixes/$dpi" "$dpi" >/dev/null || { fail "no $dpi-DPI prefix"; continue; }
  DISPLAY=:$(cat "$prefixes/$dpi/.orvik/xvfb.display") || { fail "no display for the $dpi-DPI prefix"; continue; }
  export DISPLAY
  probe_run() { ORVIK_WINEPREFIX=$prefixes/$dpi "$wine_run" "$probe" "$@" | tr -d '\r'; }

  for case in "${cases[@]}"; do
    folder=$work/$case
    stem=${case%-*} form=${case##*-}
    if [[ $dpi == 96 ]]; then
      compile "$folder" welcome || continue
      compile "$folder" inner || continue
    fi
    [[ -f $folder/welcome.exe && -f $folder/inner.exe ]] || continue
    name="$case $dpi DPI"

    if [[ $form == png ]]; then
      run_setup "$dpi" "$folder" welcome
      probe_run message 60 >"$work/message.txt"
      import -window root "$out/$case-$dpi-start.png"
      end_setup "$dpi"
      if grep -qx "text Bitmap image is not valid." "$work/message.txt"; then
        pass "$name: Inno Setup 6.4.1's Setup refuses the PNG images (\"Bitmap image is not valid.\")"
      else
        fail "$name: Setup did not stop with \"Bitmap image is not valid.\"; a Setup that reads PNG wizard images? It showed:"
        cat "$work/message.txt"
      fi
      continue
    fi

    # The welcome page: the wizard image fills the left of the page, 164:314.
    run_setup "$dpi" "$folder" welcome
    probe_run wizard "$title" 60 >"$work/welcome.txt"
    import -window root "$out/$case-$dpi-welcome.png"
    end_setup "$dpi"
    page=$(child_place "$work/welcome.txt" TNewNotebookPage 1)
    if [[ -z $page ]]; then
      fail "$name: no welcome page; the probe saw:"; cat "$work/welcome.txt"
    else
      read -r px py pw ph <<<"$page"
      background=$(colour_at "$out/$case-$dpi-welcome.png" $((px + pw - 6)) $((py + ph - 6)))
      check_picture "$name welcome page" "$out/$case-$dpi-welcome.png" "$px" "$py" \
        $(((ph * 164 + 157) / 314)) "$ph" "$folder/$stem-$([[ $dpi == 96 ]] && echo 96 || echo 144).bmp" "$background"
    fi

    # An inner page: the small image is the square at the right of the
    # header (the widest panel at the top of the window).
    run_setup "$dpi" "$folder" inner
    probe_run wizard "$title" 60 >"$work/inner.txt"
    import -window root "$out/$case-$dpi-inner.png"
    end_setup "$dpi"
    panel=$(child_place "$work/inner.txt" TPanel "h < w / 3")
    if [[ -z $panel ]]; then
      fail "$name: no header on the inner page; the probe saw:"; cat "$work/inner.txt"
    else
      read -r hx hy hw hh <<<"$panel"
      background=$(colour_at "$out/$case-$dpi-inner.png" $((hx + hw / 2)) $((hy + 3)))
      check_picture "$name inner page, top right" "$out/$case-$dpi-inner.png" $((hx + hw - hh)) "$hy" "$hh" "$hh" \
        "$folder/$stem-$([[ $dpi == 96 ]] && echo 55 || echo 80).bmp" "$background"
    fi
  done
done

echo "screenshots: $out"
[[ $failures -eq 0 ]]
