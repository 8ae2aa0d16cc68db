#!/bin/sh
# Builds the fuzz targets (preset `fuzz`: clang with libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer) and runs each for a fixed
# time over a copy of its seed corpus fuzz/corpus/<target>/.
#   scripts/fuzz.sh [SECONDS]    seconds per target (default 60)
# With ORVIK_FUZZ_CHECK_WINDOWS_VOLUMES=OFF in the environment the path
# target skips inputs whose Windows-style volume comes out wrong instead of
# failing on them (see fuzz/CMakeLists.txt).
# Each run's corpus, log and failing inputs (crash-*, leak-*, timeout-*) stay
# in build/fuzz/runs/<target>/; replay a failing input with
#   build/fuzz/fuzz/<target> build/fuzz/runs/<target>/crash-...
set -eu
cd "$(dirname "$0")/.."

seconds="${1:-60}"
case "$seconds" in
  '' | *[!0-9]* | 0)
    echo "usage: scripts/fuzz.sh [SECONDS]" >&2
    exit 2
    ;;
esac
if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz.sh: clang++ is missing: scripts/setup.sh --all installs it" >&2
  exit 1
fi

cmake --preset fuzz -DORVIK_FUZZ_CHECK_WINDOWS_VOLUMES="${ORVIK_FUZZ_CHECK_WINDOWS_VOLUMES:-ON}" >/dev/null
cmake --build --preset fuzz

failed=""
for target in command_line_fuzzer settings_file_fuzzer paths_fuzzer png_chunk_filter_fuzzer inno_setup_version_fuzzer \
    image_signature_fuzzer svg_root_size_fuzzer; do
  run="build/fuzz/runs/$target"
  rm -rf "$run"
  mkdir -p "$run/corpus"
  cp fuzz/corpus/"$target"/* "$run/corpus/"
  if build/fuzz/fuzz/"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$run/" "$run/corpus" >"$run/log" 2>&1; then
    echo "$target: $(grep -E '^Done [0-9]+ runs' "$run/log" || echo done)"
  else
    echo "$target: FAILED, log in $run/log"
    # The broken property with its values, or the sanitizer's summary.
    awk '/^property violated/ { show = 1 } /^==[0-9]+==/ { show = 0 }
         show || /runtime error|^SUMMARY:/' "$run/log" | head -20
    failed="$failed $target"
  fi
done

if [ -n "$failed" ]; then
  echo "Failing fuzz targets:$failed" >&2
  exit 1
fi
