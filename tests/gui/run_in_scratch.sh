#!/bin/sh
# Runs a Windows test program from a copy in a fresh scratch folder, so that
# whatever the program keeps beside its executable (orvik.json) lands there
# and nowhere else; the folder goes when the run ends.
#   run_in_scratch.sh WINE-RUN PROGRAM.EXE [ARG...]
# The program finds the folder's Windows path in ORVIK_TEST_SCRATCH.
set -u
wine_run=$1 program=$2
shift 2
scratch=$(mktemp -d)
trap 'chmod -R u+w "$scratch"; rm -rf "$scratch"' EXIT
cp "$program" "$scratch/" || exit 1
ORVIK_TEST_SCRATCH="Z:$(printf '%s' "$scratch" | tr / '\\')"
export ORVIK_TEST_SCRATCH
"$wine_run" "$scratch/$(basename "$program")" "$@"
