#!/bin/sh
# Takes the screenshots a Windows test program asks for (it cannot start
# Linux's import itself): whenever REQUESTS/shot-request appears, the whole
# Xvfb screen is saved as SHOTS/<name in the request>.png and the request
# removed. Runs until it is ended.
#   screenshot_watcher.sh REQUESTS SHOTS
requests=$1
shots=$2
while :; do
  if [ -f "$requests/shot-request" ]; then
    name=$(cat "$requests/shot-request")
    import -window root "$shots/$name.png"
    echo "screenshot: $shots/$name.png"
    rm -f "$requests/shot-request"
  fi
  sleep 0.2
done
