#!/usr/bin/env bash
# A game with sound off in which the hero eats a few pellets (one arrow: it runs to a wall and
# stops), then stands still until the ghosts have taken all three lives. The score enters the
# empty table: the name box, the table box, the settings file; F3 in a new game lists it.
source "$(dirname "$0")/launcher_lib.sh"
program="$1"

start_display 1024 768
start_program "$program"
launcher="$(wait_window "Select Program" 15)"
game="$(open_game "$launcher")"

# "Sound" at (48, 32), 73 x 17 in the panel, its box on the right.
click "$game" 110 40
sleep 0.3
press "$game" Return
wait_for 10 playing "$game" || fail "the game did not start: '$(title_of "$game")'"
steer_until_scoring "$game" Left || fail "the hero ate nothing: '$(title_of "$game")'"
shot game

# The ghosts take the three lives; the name box follows the last one.
last_score=0
name_box=""
deadline=$((SECONDS + 240))
while [ -z "$name_box" ]; do
  [ "$SECONDS" -lt "$deadline" ] || fail "no name box within 240 s: '$(title_of "$game")'"
  s="$(score_of "$game")" && [ -n "$s" ] && last_score="$s"
  name_box="$(window_named "Chomper-Valdoro" || true)"
  sleep 0.2
done
[ "$last_score" -gt 0 ] || fail "the score was 0"
shot_window name-box "$name_box"
press "$name_box" t e s t e r space o n e Return
table="$(wait_window "Top 10 Scores" 10)"
press "$table" Return
wait_for 10 gone "$game" || fail "the game window stayed after the table"

ini="$XDG_CONFIG_HOME/Chomper-Valdoro/Chomper-Valdoro.ini"
[ -f "$ini" ] || fail "no settings file at $ini"
grep -qx "Score%201=$last_score" "$ini" || fail "rank 1 is not $last_score: $(cat "$ini")"
grep -qx "Name%201=tester one" "$ini" || fail "rank 1 is not 'tester one': $(cat "$ini")"
grep -qx "Score%202=0" "$ini" || fail "rank 2 is not empty: $(cat "$ini")"

# A new game lists the table on F3.
game="$(open_game "$launcher")"
press "$game" Return
wait_for 10 playing "$game" || fail "the second game did not start"
press "$game" F3
table="$(wait_window "Top 10 Scores" 10)"
shot_window f3-table "$table"
press "$table" Return
wait_for 5 no_window_named "Top 10 Scores" || fail "the table box stayed open"
press "$game" Escape
wait_for 10 gone "$game" || fail "Escape did not end the game"
close_window "$launcher"
wait_exit 10
echo "PASS (score $last_score)"
