#!/bin/sh
# Makes (once) a Wine prefix whose display DPI is DPI: Wine reads it from
# HKCU\Control Panel\Desktop, value LogPixels, when its server starts.
#   make_dpi_prefix.sh WINE-RUN PREFIX DPI
set -eu
wine_run=$1 prefix=$2 dpi=$3
export ORVIK_WINEPREFIX="$prefix"
if [ "$(cat "$prefix/.orvik/dpi" 2>/dev/null)" = "$dpi" ]; then
  echo "prefix $prefix is at $dpi DPI"
  exit 0
fi
"$wine_run" --init
"$wine_run" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f
# The server reads the value when it starts: end it now.
WINEPREFIX="$prefix" timeout -k 5 30 /usr/lib/wine/wineserver -k || true
echo "$dpi" >"$prefix/.orvik/dpi"
echo "prefix $prefix made at $dpi DPI"
