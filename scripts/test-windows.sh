#!/bin/sh
# The Windows build: cross-built with MinGW-w64, its tests run under Wine with
# the real ImageMagick 7 for Windows (a test tool only, fetched from npm).
set -eu
cd "$(dirname "$0")/.."

trap 'scripts/wine-run --stop' EXIT
scripts/fetch-imagemagick-windows.sh
scripts/fetch-innosetup.sh
cmake --preset windows
cmake --build --preset windows

# Wine now and then fails to create a process ("Internal error" from
# CreateProcess), about once in three full runs, more often under load. The
# test binaries that failed run again, up to two more times, only while every
# failure of the run shows that fault (scripts/wine_faults_only.py); each rerun
# is announced with the tests it runs. A failure of any other kind fails here
# at once. Failed tests keep their whole output, so that the fault's text is
# not cut away.
report="$PWD/build/windows/Testing/windows-tests.xml"
ctest_run() {
  ctest --preset windows --test-output-size-failed 16000000 --output-junit "$report" "$@"
}
rm -f "$report"
if ctest_run; then exit 0; fi
for rerun in 1 2; do
  if ! python3 scripts/wine_faults_only.py "$report"; then
    echo "test-windows: a test failed; no rerun" >&2
    exit 1
  fi
  echo "test-windows: rerun $rerun of 2 of the tests Wine failed to start a process for" >&2
  rm -f "$report"
  if ctest_run --rerun-failed; then
    echo "test-windows: passed on rerun $rerun" >&2
    exit 0
  fi
done
python3 scripts/wine_faults_only.py "$report" || true
echo "test-windows: still failing after 2 reruns" >&2
exit 1
