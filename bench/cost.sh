#!/bin/bash
# The cost of a run's pictures, side by side in one run of this script:
#
#   bench/cost.sh ORVIK [ORVIK_BEFORE]
#
#   (1) a vector run (gvim.svg, every output): its CPU time (user and
#       system, orvik's and every child's it waited for) with ORVIK against
#       ORVIK_BEFORE, a build of an earlier tree (target: at most 0.8, a
#       fifth down); skipped without ORVIK_BEFORE;
#   (2) a `-inno 6.6` run against a default run of the same source with
#       ORVIK, wall time (target: at most 1.6), for gvim.svg and for a PNG
#       logo drawn from it.
#
# Each side runs ORVIK_BENCH_RUNS times (default 10), taking turns; the
# figures are medians. Sources and outputs live in a scratch folder that is
# removed at the end. The machine should be otherwise idle.
set -euo pipefail

orvik=$(realpath "$1")
before=${2:+$(realpath "$2")}
runs=${ORVIK_BENCH_RUNS:-10}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cp /usr/share/icons/hicolor/scalable/apps/gvim.svg "$scratch/gvim.svg"
rsvg-convert -w 1024 -h 1024 --keep-aspect-ratio -o "$scratch/logo.png" "$scratch/gvim.svg"

# One run in a fresh output folder: prints "wall cpu" in seconds, to the
# millisecond (bash's own `time`: the wall clock, and the user and system
# time of orvik and every child it waited for, from getrusage).
measure() {
  local out="$scratch/out"
  rm -rf "$out"
  mkdir "$out"
  local TIMEFORMAT='%3R %3U %3S'
  { time "$@" -output "$out" >/dev/null 2>&1; } 2>"$scratch/time.txt"
  awk '{ printf "%.3f %.3f\n", $1, $2 + $3 }' "$scratch/time.txt"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

# Runs the two commands given as two strings, taking turns; prints the
# medians: "wall_a cpu_a wall_b cpu_b".
compare() {
  local a=$1 b=$2
  : >"$scratch/a.txt"
  : >"$scratch/b.txt"
  for ((i = 0; i < runs; i++)); do
    if ((i % 2 == 0)); then
      measure $a >>"$scratch/a.txt"
      measure $b >>"$scratch/b.txt"
    else
      measure $b >>"$scratch/b.txt"
      measure $a >>"$scratch/a.txt"
    fi
  done
  echo "$(cut -d' ' -f1 "$scratch/a.txt" | median) $(cut -d' ' -f2 "$scratch/a.txt" | median)" \
    "$(cut -d' ' -f1 "$scratch/b.txt" | median) $(cut -d' ' -f2 "$scratch/b.txt" | median)"
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }

# The median of the per-round ratios of the last compare (run i of a
# against run i of b, which ran back to back), of column $1 (1: wall, 2:
# CPU): it shrugs off load that changes over the loop.
pair_ratio() {
  paste -d' ' "$scratch/a.txt" "$scratch/b.txt" | awk -v c="$1" '{ print $c / $(c + 2) }' | median |
    awk '{ printf "%.3f", $1 }'
}

echo "Futások oldalanként: $runs; nproc $(nproc); terhelés: $(cut -d' ' -f1-3 /proc/loadavg)"
cd "$scratch"
if [[ -n $before ]]; then
  read -r wall_new cpu_new wall_old cpu_old < <(compare "$orvik gvim.svg" "$before gvim.svg")
  echo "(1) gvim.svg, CPU: most $cpu_new s, előtte $cpu_old s, arány $(ratio "$cpu_new" "$cpu_old")," \
    "párosával $(pair_ratio 2) (cél <= 0.8); fali idő: $wall_new s / $wall_old s"
fi
for source in gvim.svg logo.png; do
  read -r wall_inno cpu_inno wall_plain cpu_plain < <(compare "$orvik -inno 6.6 $source" "$orvik $source")
  echo "(2) $source, fali idő: -inno 6.6 $wall_inno s, alap $wall_plain s, arány $(ratio "$wall_inno" "$wall_plain")," \
    "párosával $(pair_ratio 1) (cél <= 1.6); CPU: $cpu_inno s / $cpu_plain s"
done
