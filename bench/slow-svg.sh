#!/bin/bash
# The document made to be slow: one blur filter used by COUNT rectangles
# (default 30000, about 2.3 MB) on a SIDE x SIDE page (default 512):
#
#   bench/slow-svg.sh [ORVIK] [COUNT] [SIDE]
#
# Prints rsvg-convert's peak resident size (VmHWM) for drawings of 16 px to
# 2044 px a side (the working image's bound), sampled every 0.1 s and each
# ended after 10 s (the peak is reached once the document is read and the
# drawing's surfaces are made, well before its end), and, with ORVIK, the whole run's wall time and peak resident size
# (`/usr/bin/time`), its echoed rsvg-convert commands and its last line.
# Everything lives in a scratch folder that is removed at the end.
set -euo pipefail

orvik=${1:+$(realpath "$1")}
count=${2:-30000}
side=${3:-512}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

python3 - "$count" "$side" >"$scratch/slow.svg" <<'PY'
import random, sys
count, side = int(sys.argv[1]), int(sys.argv[2])
random.seed(1)
print(f'<svg xmlns="http://www.w3.org/2000/svg" width="{side}" height="{side}" viewBox="0 0 {side} {side}">')
print('<defs><filter id="b" x="-50%" y="-50%" width="200%" height="200%">'
      '<feGaussianBlur stdDeviation="4"/></filter></defs>')
for _ in range(count):
    x, y = random.randint(0, side - 12), random.randint(0, side - 12)
    print(f'<rect x="{x}" y="{y}" width="12" height="12" fill="#{random.randint(0, 0xffffff):06x}" filter="url(#b)"/>')
print('</svg>')
PY
echo "document: $(stat -c %s "$scratch/slow.svg") bytes, $count rectangles, ${side}x$side"

# As orvik starts it (converter::SvgRendererContext).
export GLIBC_TUNABLES=${GLIBC_TUNABLES:-glibc.malloc.hugetlb=1:glibc.malloc.arena_max=4}
for px in 16 128 256 512 1024 1256 2044; do
  rsvg-convert -w "$px" -h "$px" --keep-aspect-ratio --output "$scratch/drawing.png" "$scratch/slow.svg" &
  pid=$!
  peak=""
  for _ in $(seq 1 100); do
    sleep 0.1
    kill -0 "$pid" 2>/dev/null || break
    peak=$(awk '/VmHWM/ { print $2 }' "/proc/$pid/status" 2>/dev/null || echo "$peak")
  done
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "rsvg-convert at ${px} px: ${peak:-not sampled} kB peak (at least)"
done

if [[ -n "$orvik" ]]; then
  mkdir "$scratch/run"
  cp "$scratch/slow.svg" "$scratch/run/"
  (cd "$scratch/run" && /usr/bin/time -f '%e s, %M kB peak' -o "$scratch/time.txt" "$orvik" -v slow.svg \
    >"$scratch/report.txt" 2>&1 || true)
  grep 'Parancs: rsvg-convert' "$scratch/report.txt" || true
  grep -E '^(Hiba|Összesen)' "$scratch/report.txt" || true
  echo "whole run: $(cat "$scratch/time.txt")"
fi
