#!/usr/bin/env bash
# The road of one game on a 1024 x 768 screen: help box, options panel, Start by Enter, the first
# maze with its caption, an arrow that scores, P to pause and resume, F1 for help, Escape to end.
source "$(dirname "$0")/launcher_lib.sh"
program="$1"

gap="                         "  # 25 blanks
caption_regex="Chomper-Valdoro $gap"'Lives: [0-9]+'"$gap"'Level [0-9] of 5'"$gap"'Score: [0-9,]+'

start_display 1024 768
start_program "$program"
open_options_panel
# The client area is exactly the options panel, 6495 x 5535 twips.
panel_size_is() { [ "$(client_size "$form")" = "433 369" ]; }
wait_for 5 panel_size_is || fail "options panel client area $(client_size "$form"), not 433 369"

press "$form" Return
expected="Chomper-Valdoro ${gap}Lives: 3${gap}Level 1 of 5${gap}Score: 0"
caption() { xdotool getwindowname "$form"; }
caption_is_start() { [ "$(caption)" = "$expected" ]; }
wait_for 10 caption_is_start || fail "caption after Start: '$(caption)'"

# The maze fills the client area from its top left: 24 x 18 cells of 32 pixels.
read -r cx cy < <(client_origin "$form")
read -r width height < <(client_size "$form")
[ "$width" = 768 ] && [ "$height" = 576 ] || fail "client area ${width} x ${height}, not 768 x 576"
maze_drawn() {
  screenshot "$e2e_tmp/game.png"
  [ "$(distinct_colours "$e2e_tmp/game.png" 768 576 "$cx" "$cy")" -gt 8 ]
}
wait_for 10 maze_drawn ||
  fail "the maze shows only $(distinct_colours "$e2e_tmp/game.png" 768 576 "$cx" "$cy") colours"
wall_colours="$(distinct_colours "$e2e_tmp/game.png" 32 32 "$cx" "$cy")"
[ "$wall_colours" -gt 1 ] || fail "the top-left wall cell is flat"

score() { score_of "$form"; }
still_caption() { [[ "$(caption)" =~ ^$caption_regex$ ]]; }

# Left from the start cell runs along a corridor of seven pellets, once the start pause is over.
steer_until_scoring "$form" Left || fail "the score did not rise: '$(caption)'"
press "$form" p
# Paused once the score stands still; then it must stay so.
score_stands() {
  local before
  before="$(score)"
  sleep 0.5
  [ "$(score)" = "$before" ]
}
wait_for 10 score_stands || fail "the score kept moving after P: '$(caption)'"
paused_score="$(score)"
sleep 1
[ "$(score)" = "$paused_score" ] || fail "the score moved while paused: $paused_score then $(score)"
press "$form" p
wait_for 5 score_above "$form" "$paused_score" || fail "the game did not resume: '$(caption)'"
still_caption || fail "caption lost its form: '$(caption)'"

press "$form" F1
help="$(wait_window "Chomper-Valdoro" 5)"
press "$help" Return
wait_for 5 no_window_named "Chomper-Valdoro" || fail "the help box stayed open"

# A drag on the border snaps back to the maze; a window moved, minimised and restored is centred.
wmctrl -i -r "$form" -e 0,-1,-1,500,400
size_is_maze() { [ "$(client_size "$form")" = "768 576" ]; }
wait_for 5 size_is_maze || fail "the size did not snap back: $(client_size "$form")"
wmctrl -i -r "$form" -e 0,10,10,-1,-1
moved() { [ "$(client_origin "$form")" != "$cx $cy" ]; }
wait_for 5 moved || fail "the window could not be moved"
xdotool windowminimize "$form"
wait_for 5 unmapped "$form" || fail "the window did not minimise"
wmctrl -i -a "$form"
centred() { [ "$(client_origin "$form")" = "$cx $cy" ]; }
wait_for 5 centred || fail "restored at $(client_origin "$form"), not centred at $cx $cy"

press "$form" Escape
close_window "$launcher"
wait_exit 10
echo "PASS"
