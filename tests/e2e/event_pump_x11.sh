#!/usr/bin/env bash
# A frame's wait on a real X server with a window manager: tests/services/EventPumpX11Test.cpp
# on a display of its own.
source "$(dirname "$0")/lib.sh"
test_program="$1"

start_display 640 480
"$test_program" || fail "the frame's wait on X11"
echo "PASS"
