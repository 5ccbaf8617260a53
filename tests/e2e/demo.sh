#!/usr/bin/env bash
# --demo: after Start the autopilot plays on its own, no key pressed; a key other than an arrow
# does what it does in a game (P pauses, and resumes); an arrow hands the game over: the autopilot
# lets go, the game goes on and the player's arrows steer and score; Escape ends the game and its
# window; the launcher stays, and no name is asked for.
source "$(dirname "$0")/launcher_lib.sh"
program="$1"

start_display 1024 768
start_program "$program" --demo
start_game
wait_for 20 score_above "$form" 50 || fail "the autopilot did not score: '$(title_of "$form")'"
screenshot "$e2e_tmp/demo.png"
[ -n "${DEMO_SHOT:-}" ] && cp "$e2e_tmp/demo.png" "$DEMO_SHOT"

# score_still WINDOW SECONDS: the score does not change for that long.
score_still() {
  local before
  before="$(score_of "$1")"
  sleep "$2"
  [ "$(score_of "$1")" = "$before" ]
}

press "$form" p
wait_for 5 score_still "$form" 1.5 || fail "P did not pause the demo: '$(title_of "$form")'"
gone "$form" && fail "P ended the demo"
paused_score="$(score_of "$form")"
press "$form" p
wait_for 10 score_above "$form" "$paused_score" || fail "the autopilot did not play on after the pause"

# The hero runs on to a wall and stands there: nobody holds an arrow any more.
press "$form" Right
wait_for 20 score_still "$form" 5 || fail "the autopilot still steers after an arrow: '$(title_of "$form")'"
playing "$form" || fail "the handed-over game ended: '$(title_of "$form")'"
handed_score="$(score_of "$form")"
screenshot "$e2e_tmp/handed-over.png"
[ -n "${E2E_SHOTS:-}" ] && mkdir -p "$E2E_SHOTS" && cp "$e2e_tmp/handed-over.png" "$E2E_SHOTS/"

# The player's arrows steer it to more pellets.
steered() {
  local key
  for key in Up Left Down Right; do
    hold "$form" "$key" 1
    score_above "$form" "$handed_score" && return 0
  done
  return 1
}
wait_for 40 steered || fail "the player's arrows did not score: '$(title_of "$form")'"

press "$form" Escape
wait_for 5 gone "$form" || fail "Escape did not end the demo: '$(title_of "$form")'"
window_named "Select Program" >/dev/null || fail "the launcher went with the demo"
no_window_named "Chomper-Valdoro" || fail "a box opened at the demo's end"
close_window "$launcher"
wait_exit 10
echo "PASS"
