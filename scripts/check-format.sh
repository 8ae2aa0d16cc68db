#!/bin/sh
# Checks that the C++ sources (src/, tests/, bench/, fuzz/) are laid out as
# .clang-format says, and lists every file that is not.
#   scripts/check-format.sh         check: status 1 when a file differs
#   scripts/check-format.sh --fix   format those files in place
# Other versions of clang-format lay code out a little differently: the
# check takes Debian 12's, clang-format 14 (CLANG_FORMAT names another
# program).
set -eu
cd "$(dirname "$0")/.."

fix=false
case "${1:-}" in
  "") ;;
  --fix) fix=true ;;
  *)
    echo "usage: scripts/check-format.sh [--fix]" >&2
    exit 2
    ;;
esac

clang_format=${CLANG_FORMAT:-clang-format}
if ! command -v "$clang_format" >/dev/null 2>&1; then
  echo "check-format: $clang_format is missing: scripts/setup.sh installs it" >&2
  exit 2
fi
version=$("$clang_format" --version)
case "$version" in
  *"clang-format version 14."*) ;;
  *)
    echo "check-format: the layout is that of clang-format 14, not of: $version" >&2
    exit 2
    ;;
esac

# Tracked files only: a scratch file of one's own is nobody else's concern.
files=$(git ls-files -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' \
                        'fuzz/*.cpp' 'fuzz/*.h')

if $fix; then
  # shellcheck disable=SC2086
  printf '%s\n' $files | xargs "$clang_format" -i --style=file
  exit 0
fi

# clang-format --dry-run warns at each place it would change; a file is
# named once, with the number of its lines where a change starts.
# shellcheck disable=SC2086
differing=$(printf '%s\n' $files | xargs "$clang_format" --dry-run --style=file 2>&1 |
              sed -n 's/^\([^:]*\):\([0-9]*\):[0-9]*: warning: code should be clang-formatted.*/\1 \2/p' |
              sort -u | awk '{ count[$1]++ } END { for (f in count) printf "  %s: %d\n", f, count[f] }' | sort)
if [ -n "$differing" ]; then
  echo "Files laid out otherwise than .clang-format says (and the lines where a change starts):" >&2
  echo "$differing" >&2
  echo "scripts/check-format.sh --fix formats them; clang-format --style=file FILE | diff FILE - shows one." >&2
  exit 1
fi
