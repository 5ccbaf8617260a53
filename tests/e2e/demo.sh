#!/usr/bin/env bash
# --demo: after Start the autopilot plays on its own, no key pressed, until a key ends the game
# and its window; the launcher stays, and no name is asked for.
source "$(dirname "$0")/launcher_lib.sh"
program="$1"

start_display 1024 768
start_program "$program" --demo
start_game
wait_for 20 score_above "$form" 50 || fail "the autopilot did not score: '$(title_of "$form")'"
screenshot "$e2e_tmp/demo.png"
[ -n "${DEMO_SHOT:-}" ] && cp "$e2e_tmp/demo.png" "$DEMO_SHOT"
press "$form" space
wait_for 5 gone "$form" || fail "a key did not end the demo: '$(title_of "$form")'"
window_named "Select Program" >/dev/null || fail "the launcher went with the demo"
no_window_named "Chomper-Valdoro" || fail "a box opened at the demo's end"
close_window "$launcher"
wait_exit 10
echo "PASS"
