#!/usr/bin/env bash
# The game view's frames on a real X server, at the desktop scales 100 %, 150 % and 200 %, and
# on a server that shares no memory (the frames then go in the requests themselves):
# tests/gamewindow/ClientViewX11Test.cpp on a display of its own for each.
source "$(dirname "$0")/lib.sh"
test_program="$1"

while read -r dpi server; do
  echo "-- Xft.dpi $dpi, $server"
  rm -f "$e2e_tmp/displayfd"
  if [ "$server" = unshared ]; then start_display 640 480 -extension MIT-SHM; else start_display 640 480; fi
  echo "Xft.dpi: $dpi" | xrdb -merge
  "$test_program" || fail "the view at Xft.dpi $dpi, $server"
done <<'CASES'
96 shared
144 shared
192 shared
96 unshared
144 unshared
CASES
echo "PASS"
