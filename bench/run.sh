#!/usr/bin/env bash
# Measures orvik's whole run against the bare ImageMagick commands: for a PNG,
# a large SVG and a small (favicon-style) SVG source of its own it times (a)
# orvik converting the source with default options against (b) a plain sh
# script that runs the very argument vectors orvik runs, one after another,
# (c) the same script with the ten output commands started side by side, and
# (d) the bare commands as orvik ran them before it probed its source (no
# probe, no density, the margin as given), taking turns; then it measures
# orvik's own peak resident memory and runs the micro-benchmarks. See
# bench/README.md.
#
# Settings (environment):
#   ORVIK_BENCH_RUNS       timed runs of each side per source (default 30, at least 10)
#   ORVIK_BENCH_BUILD_DIR  build folder (default build/bench-release)
#   ORVIK_BENCH_JOBS       parallel build jobs (default 2)
#   ORVIK_BENCH_ONLY       "scale": only the table of one picture at two sizes
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
build=${ORVIK_BENCH_BUILD_DIR:-$repo/build/bench-release}
[[ $build == /* ]] || build=$PWD/$build
runs=${ORVIK_BENCH_RUNS:-30}
jobs=${ORVIK_BENCH_JOBS:-2}
target_ratio=0.8
target_rss_kb=$((8 * 1024))

fail() {
  echo "bench: $*" >&2
  exit 1
}

if ! [[ $runs =~ ^[0-9]+$ ]] || ((runs < 10)); then fail "az ORVIK_BENCH_RUNS értéke legalább 10 legyen"; fi

install_missing() {
  "$repo/scripts/setup.sh"
  if ! dpkg-query -W -f='${Status}' libbenchmark-dev 2>/dev/null | grep -q "install ok installed"; then
    echo "Telepítés: libbenchmark-dev"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq libbenchmark-dev >/dev/null
  fi
}

build_all() {
  cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DORVIK_BUILD_TESTS=OFF -DORVIK_BUILD_BENCH=ON >/dev/null
  cmake --build "$build" -j "$jobs" --target orvik orvik_bench orvik_peak_rss >/dev/null
}

# The ImageMagick program that draws the sample PNG.
magick_program() {
  if command -v magick >/dev/null; then echo magick; else echo convert; fi
}

make_png() {  # about 1000x1000, the picture inside a wide white border
  "$(magick_program)" -size 1000x1000 xc:white \
    -fill '#1f6fb2' -draw 'roundrectangle 180,220 820,780 60,60' \
    -fill '#f2b705' -draw 'circle 500,500 500,330' "$1"
}

make_small_svg() {  # a favicon-style drawing of 32 units: rendered sharp at a density of about 600
  cat >"$1" <<'EOF'
<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32">
  <rect x="3" y="5" width="26" height="22" rx="4" fill="#1f6fb2"/>
  <circle cx="16" cy="16" r="7" fill="#f2b705"/>
</svg>
EOF
}

make_large_png() {  # a 4096 px logo of a brand kit, and the same picture at 1024 px
  local side=$1 file=$2 k
  k=$((side / 8))
  "$(magick_program)" -size "${side}x${side}" xc:none \
    -fill '#1f6fb2' -draw "roundrectangle $((k + k / 2)),$((k * 2)) $((side - k - k / 2)),$((side - k * 2)) $k,$k" \
    -fill '#f2b705' -draw "circle $((side / 2)),$((side / 2)) $((side / 2)),$((side / 2 - k * 2))" "$file"
}

make_sized_svg() {  # the picture as a document of `side` units
  local side=$1 file=$2
  cat >"$file" <<EOF
<svg xmlns="http://www.w3.org/2000/svg" width="$side" height="$side" viewBox="0 0 1000 1000">
  <rect x="180" y="220" width="640" height="560" rx="60" fill="#1f6fb2"/>
  <circle cx="500" cy="500" r="170" fill="#f2b705"/>
</svg>
EOF
}

make_svg() {  # the same picture as a vector drawing on a white page
  cat >"$1" <<'EOF'
<svg xmlns="http://www.w3.org/2000/svg" width="1000" height="1000" viewBox="0 0 1000 1000">
  <rect width="1000" height="1000" fill="#ffffff"/>
  <rect x="180" y="220" width="640" height="560" rx="60" fill="#1f6fb2"/>
  <circle cx="500" cy="500" r="170" fill="#f2b705"/>
  <path d="M390 560 L500 390 L610 560 Z" fill="#ffffff"/>
</svg>
EOF
}

# Writes the plain script of side (b) from the echo lines of `orvik -v`: the
# version query, every image step's argument vector (the probes, which write
# no file, and rsvg-convert's drawings of an SVG source among them), the
# intermediate files' removal. orvik works in a folder of its own that it
# removes at the end; the script works beside the source instead: its paths
# lose the folder, the source is linked in under the name orvik gives it and
# each output is written in its place. An icon whose small entries are drawn
# each at its own size is joined from its parts by one more command, as orvik
# joins them itself; a part's drawing and its padding run as one line. The
# outputs the run must leave behind (the files its report names) go to
# "$script.outputs".
write_plain_script() {
  local verbose=$1 script=$2 source=$3 program line staged='' word quoted written pending='' part kind
  local -a words intermediates=() icon_parts=() favicon_parts=()
  program=$(sed -n 's/^  Parancs: \([^ ]*\) .*/\1/p' "$verbose" | grep -v '^rsvg-convert$' | head -n 1)
  [[ -n $program ]] || fail "az orvik -v nem írt ki parancsot"
  staged=$(sed -n 's/^  Parancs: //p' "$verbose" | tr ' ' '\n' | { grep -o 'work-source\.[a-z0-9]*$' || true; } | head -n 1)
  # The report names an icon's file with its folder and a bitmap by its name
  # alone; the output folder is the source's own, where the script runs.
  sed -n -e 's/^  Létrehozva: //p' -e 's/^  [0-9]*x[0-9]* @ .*: //p' "$verbose" | sed 's#.*/##' >"$script.outputs"
  {
    echo '#!/bin/sh'
    echo "# The commands of one orvik run, in its order, with the same argument vectors,"
    echo "# under the environment orvik gives its children (converter/resource_limits.cpp,"
    echo "# platform/huge_pages-posix.cpp)."
    echo "export MAGICK_WIDTH_LIMIT=16384 MAGICK_HEIGHT_LIMIT=16384 MAGICK_AREA_LIMIT=134217728"
    echo "export MAGICK_MEMORY_LIMIT=1GiB MAGICK_MAP_LIMIT=2GiB MAGICK_DISK_LIMIT=4GiB MAGICK_TIME_LIMIT=300"
    echo "export GLIBC_TUNABLES=glibc.malloc.hugetlb=1"
    echo "'$program' -version >/dev/null 2>&1 || exit 1"
    [[ -z $staged ]] || echo "ln -sf -- '$source' '$staged' || exit 1"
    while IFS= read -r line; do
      read -ra words <<<"$line"
      quoted=''
      for word in "${words[@]}"; do quoted+="'$word' "; done
      written=${words[-1]}
      [[ ${words[0]} != rsvg-convert ]] || written=${words[-2]}
      case ${written##*/} in
        info: | format) ;;
        icon-*.ico) icon_parts+=("$written") intermediates+=("$written") ;;
        favicon-*.ico) favicon_parts+=("$written") intermediates+=("$written") ;;
        *) grep -qxF -- "${written##*/}" "$script.outputs" || intermediates+=("$written") ;;
      esac
      # A small entry's drawing waits for its padding, to run with it.
      if [[ ${words[0]} == rsvg-convert && $written == *icon-[0-9]*.png ]]; then
        pending="$quoted&& "
        continue
      fi
      echo "$pending${quoted}|| exit 1"
      pending=''
    done < <(sed -n 's/^  Parancs: //p' "$verbose" | sed -E 's#(\./)?\.orvik-[A-Za-z0-9]{6}/##g')
    # The joins come after every part is made ("# join": the side-by-side
    # script runs them once it has waited for the parts).
    for kind in icon favicon; do
      local -n parts=${kind}_parts
      ((${#parts[@]})) || continue
      part=$(grep -E "$([[ $kind == favicon ]] && echo 'favicon\.ico$' || echo '\.ico$')" "$script.outputs" |
        { [[ $kind == favicon ]] && cat || grep -v 'favicon\.ico$'; } | head -n 1)
      quoted=''
      for word in "${parts[@]}"; do quoted+="'$word' "; done
      echo "'$program' ${quoted}'$part' || exit 1 # join"
      unset -n parts
    done
    for part in "${intermediates[@]}" ${staged:+"$staged"}; do echo "rm -f -- '$part'"; done
  } >"$script"
}

# The side-by-side form of a plain script: the version query and the trim
# as they are, then every output command started at once and each waited
# for, then the joins and the removal.
write_side_by_side_script() {
  local plain=$1 script=$2 line outputs=0
  {
    echo '#!/bin/sh'
    echo "# The commands of one orvik run, the output steps started side by side."
    echo 'pids='
    while IFS= read -r line; do
      if ((outputs)) && [[ $line == *" || exit 1" ]]; then
        echo "( ${line% || exit 1} ) & pids=\"\$pids \$!\""
      else
        echo "$line"
      fi
      [[ $line != *"'-trim'"* ]] || outputs=1
    done < <(sed -n '3,$p' "$plain" | grep -v -e '^rm -f' -e ' # join$')
    echo 'for pid in $pids; do wait "$pid" || exit 1; done'
    grep ' # join$' "$plain" || true
    grep '^rm -f' "$plain" || true
  } >"$script"
}

# Side (d) from the plain script: what orvik ran before it probed its source.
# The probes go, and so does a density; the trim's margin is the default 13.
write_before_script() {
  local plain=$1 script=$2
  {
    echo '#!/bin/sh'
    echo "# The commands of one orvik run as they were before the probes."
    sed -n '3,$p' "$plain" | grep -v -e "'info:' || exit 1\$" -e "'format' || exit 1\$" |
      sed -e "s/'-density' '[0-9]*' //" -e "/'-trim'/s/'-border' '[-0-9]*'/'-border' '13'/"
  } >"$script"
}

check_outputs() {  # every output is there and the intermediate file is gone
  local list=$1 file
  [[ $(wc -l <"$list") -eq 10 ]] || fail "az orvik $(wc -l <"$list") kimeneti lépést futtatott, nem 10-et"
  while IFS= read -r file; do [[ -s $file ]] || fail "$2 után hiányzik: $file"; done <"$list"
  ! ls ./*-processed.* ./*-svg-temp.* ./work-* ./.orvik-* >/dev/null 2>&1 || fail "$2 után megmaradt a köztes fájl"
}

# Runs "$@" with its output discarded; REPLY gets the wall time in microseconds.
time_run() {
  local t0 t1
  t0=${EPOCHREALTIME//[.,]/}
  "$@" >/dev/null 2>&1 || fail "sikertelen: $*"
  t1=${EPOCHREALTIME//[.,]/}
  REPLY=$((t1 - t0))
}

median() { LC_ALL=C sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

# Peak resident memory of the orvik process alone (and, for comparison,
# what wait4()/usr/bin/time report: the largest of orvik and its children),
# the largest of three runs, in kB.
measure_memory() {
  local report=$1 name=$2 self=0 with_children=0 i line
  for i in 1 2 3; do
    "$build/bench/orvik_peak_rss" "$report" "$orvik" "$name" >/dev/null || fail "az orvik hibával állt le az orvik_peak_rss alatt"
    line=$(<"$report")
    [[ $line =~ self_kb=([0-9]+)\ with_children_kb=([0-9]+) ]] || fail "nincs VmHWM az orvikról: $line"
    ((BASH_REMATCH[1] > self)) && self=${BASH_REMATCH[1]}
    ((BASH_REMATCH[2] > with_children)) && with_children=${BASH_REMATCH[2]}
  done
  echo "$self $with_children"
}

# One source: (a), (b), (c) and (d) taking turns (a b c d, b c d a, ...)
# after a warm-up run of each, which also checks what they leave behind.
compare_source() {
  local source_path=$1 label=$2 dir name plain side before i a_med b_med c_med d_med pair_med memory self_kb
  local children_kb
  dir=$(dirname "$source_path")
  name=$(basename "$source_path")
  plain=$dir/plain.sh
  side=$dir/side-by-side.sh
  before=$dir/before.sh
  cd "$dir"
  "$orvik" -v "$name" >"$dir/verbose.txt" || fail "sikertelen: orvik -v $name"
  write_plain_script "$dir/verbose.txt" "$plain" "$name"
  write_side_by_side_script "$plain" "$side"
  if grep -q "^'rsvg-convert'" "$plain"; then
    # Before rsvg-convert drew SVG sources, ImageMagick did: the commands of
    # a run without it on PATH, less the format list and the probes.
    PATH=$im_only_path "$orvik" -v "$name" >"$dir/verbose-im.txt" || fail "sikertelen: orvik -v $name rsvg-convert nélkül"
    write_plain_script "$dir/verbose-im.txt" "$dir/plain-im.sh" "$name"
    write_before_script "$dir/plain-im.sh" "$before"
  else
    write_before_script "$plain" "$before"
  fi
  check_outputs "$plain.outputs" "az orvik"
  time_run sh "$plain"
  check_outputs "$plain.outputs" "a sima szkript"
  time_run sh "$side"
  check_outputs "$plain.outputs" "a párhuzamos szkript"
  time_run sh "$before"
  check_outputs "$plain.outputs" "a korábbi parancsok szkriptje"
  time_run "$orvik" "$name"

  : >"$dir/a.us"
  : >"$dir/b.us"
  : >"$dir/c.us"
  : >"$dir/d.us"
  local -a sides=(a b c d)
  local k s
  for ((i = 0; i < runs; i++)); do
    for ((k = 0; k < 4; k++)); do
      s=${sides[(i + k) % 4]}
      case $s in
        a) time_run "$orvik" "$name" ;;
        b) time_run sh "$plain" ;;
        c) time_run sh "$side" ;;
        d) time_run sh "$before" ;;
      esac
      echo "$REPLY" >>"$dir/$s.us"
    done
  done
  check_outputs "$plain.outputs" "az utolsó futás"
  a_med=$(median <"$dir/a.us")
  b_med=$(median <"$dir/b.us")
  c_med=$(median <"$dir/c.us")
  d_med=$(median <"$dir/d.us")
  # Run i of (a) and run i of (b) ran close together: their ratio is immune
  # to load that changes slowly over the whole loop.
  pair_med=$(paste "$dir/a.us" "$dir/b.us" | awk '{print $1 / $2}' | median)
  memory=$(measure_memory "$dir/rss.txt" "$name")
  read -r self_kb children_kb <<<"$memory"
  cd "$repo"

  awk -v src="$label" -v a="$a_med" -v b="$b_med" -v c="$c_med" -v d="$d_med" -v pair="$pair_med" \
    -v self="$self_kb" -v kids="$children_kb" -v tr="$target_ratio" -v tm="$target_rss_kb" 'BEGIN {
      ratio = a / b
      printf "| %s | %.1f | %.1f | %.1f | %.1f | %.3f %s | %.3f | %.3f | %.3f | %.1f %s | %.1f |\n", src, a / 1000,
        b / 1000, c / 1000, d / 1000, ratio, (ratio <= tr ? "ok" : "NEM TELJESÜL"), pair, c / b, b / d,
        self / 1024, (self <= tm ? "ok" : "NEM TELJESÜL"), kids / 1024
    }' >>"$summary"
}

# Two sources of one picture at two sizes: (a) of each, taking turns, the
# ratio of their medians, and the peak memory of each whole run (the largest
# child included). Prints a row of the scale table.
compare_scale() {
  local small=$1 large=$2 label=$3 target=$4 i s_med l_med s_mem l_mem
  : >"$scratch/s.us"
  : >"$scratch/l.us"
  cd "$(dirname "$small")"
  time_run "$orvik" "$(basename "$small")"
  cd "$(dirname "$large")"
  time_run "$orvik" "$(basename "$large")"
  for ((i = 0; i < runs; i++)); do
    cd "$(dirname "$small")"
    time_run "$orvik" "$(basename "$small")"
    echo "$REPLY" >>"$scratch/s.us"
    cd "$(dirname "$large")"
    time_run "$orvik" "$(basename "$large")"
    echo "$REPLY" >>"$scratch/l.us"
  done
  s_med=$(median <"$scratch/s.us")
  l_med=$(median <"$scratch/l.us")
  cd "$(dirname "$small")"
  read -r _ s_mem <<<"$(measure_memory "$scratch/rss.txt" "$(basename "$small")")"
  cd "$(dirname "$large")"
  read -r _ l_mem <<<"$(measure_memory "$scratch/rss.txt" "$(basename "$large")")"
  cd "$repo"
  awk -v src="$label" -v s="$s_med" -v l="$l_med" -v sm="$s_mem" -v lm="$l_mem" -v t="$target" 'BEGIN {
      ratio = l / s
      printf "| %s | %.1f | %.1f | %.2f %s | %.1f | %.1f |\n", src, s / 1000, l / 1000, ratio,
        (ratio <= t ? "ok" : "NEM TELJESÜL"), sm / 1024, lm / 1024
    }'
}

install_missing
echo "Fordítás: $build"
build_all
orvik=$build/orvik
program=$(command -v magick || command -v convert || true)
[[ -n $program ]] || fail "nincs ImageMagick a PATH-on (magick vagy convert)"

scratch=$(mktemp -d "${TMPDIR:-/tmp}/orvik-bench.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
[[ $scratch =~ ^[A-Za-z0-9/._-]+$ ]] || fail "a(z) $scratch ideiglenes mappa nevében olyan karakter van, amelyet a parancsok kiírása nem ad vissza hűen"
mkdir "$scratch/png" "$scratch/svg" "$scratch/small-svg" "$scratch/im-only" \
  "$scratch/png-1024" "$scratch/png-4096" "$scratch/svg-106" "$scratch/svg-8000"
# A PATH with ImageMagick and without rsvg-convert, for side (d).
ln -s "$program" "$scratch/im-only/$(basename "$program")"
im_only_path=$scratch/im-only
make_png "$scratch/png/logo.png"
make_svg "$scratch/svg/logo.svg"
make_small_svg "$scratch/small-svg/logo.svg"
make_large_png 1024 "$scratch/png-1024/logo.png"
make_large_png 4096 "$scratch/png-4096/logo.png"
make_sized_svg 106 "$scratch/svg-106/logo.svg"
make_sized_svg 8000 "$scratch/svg-8000/logo.svg"
summary=$scratch/summary.md

echo "Dátum: $(date)"
echo "Magok (nproc): $(nproc); terhelés előtte: $(cut -d' ' -f1-3 /proc/loadavg)"
kind="program"
[[ $(head -c 2 "$program") != '#!' ]] || kind="szkript: $(head -n 1 "$program")"
echo "ImageMagick: $program ($kind)"
echo "Futások oldalanként és forrásonként: $runs"
echo

{
  echo "| forrás | (a) orvik medián ms | (b) sima sh egymás után, medián ms | (c) sima sh egymás mellett, medián ms | (d) a korábbi parancsok sima sh-ban, medián ms | a/b arány (cél <= $target_ratio) | páronkénti a/b medián | c/b arány | b/d arány | az orvik saját csúcs-RSS-e MB (cél <= 8) | gyerekeivel együtt (/usr/bin/time szerint) MB |"
  echo "|---|---|---|---|---|---|---|---|---|---|---|"
} >"$summary"
if [[ ${ORVIK_BENCH_ONLY:-} != scale ]]; then
  compare_source "$scratch/png/logo.png" "logo.png"
  compare_source "$scratch/svg/logo.svg" "logo.svg"
  compare_source "$scratch/small-svg/logo.svg" "logo.svg, 32 egység"
fi
cat "$summary"
echo
echo "A munka a kimeneteket követi: ugyanaz a kép két méretben, (a) felváltva"
echo "| forrás | kicsi, medián ms | nagy, medián ms | nagy/kicsi (cél) | kicsi csúcs MB (gyerekekkel) | nagy csúcs MB (gyerekekkel) |"
echo "|---|---|---|---|---|---|"
compare_scale "$scratch/png-1024/logo.png" "$scratch/png-4096/logo.png" "PNG 1024 / 4096 px (cél <= 3.0)" 3.0
compare_scale "$scratch/svg-106/logo.svg" "$scratch/svg-8000/logo.svg" "SVG 106 / 8000 egység (cél <= 2.0)" 2.0
echo
echo "Terhelés utána: $(cut -d' ' -f1-3 /proc/loadavg)"
echo

echo "Mikro-benchmarkok (hamis magick):"
"$build/bench/orvik_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
