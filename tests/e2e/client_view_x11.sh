#!/usr/bin/env bash
# The game view's frames on a real X server, at the desktop scales 100 %, 150 % and 200 %:
# tests/gamewindow/ClientViewX11Test.cpp on a display of its own for each.
source "$(dirname "$0")/lib.sh"
test_program="$1"

for dpi in 96 144 192; do
  echo "-- Xft.dpi $dpi"
  rm -f "$e2e_tmp/displayfd"
  start_display 640 480
  echo "Xft.dpi: $dpi" | xrdb -merge
  "$test_program" || fail "the view at Xft.dpi $dpi"
done
echo "PASS"
