#!/usr/bin/env bash
# Two games and two high scores: the second game runs inside the first one's event pumping and
# ends first, with the launcher closed meanwhile; then the first game resumes and ends. Both
# names and scores are in the table, and the program ends with the last window.
source "$(dirname "$0")/launcher_lib.sh"
program="$1"

start_display 1024 768
start_program "$program"
launcher="$(wait_window "Select Program" 15)"
first="$(open_game "$launcher")"
second="$(open_game "$launcher")"
# Sound off in both ("Sound" at (48, 32) in the panel), so that a lost life pauses without sound.
click "$first" 110 40
click "$second" 110 40

press "$first" Return
wait_for 10 playing "$first" || fail "the first game did not start"
steer_until_scoring "$first" Left || fail "the first hero ate nothing"
press "$second" Return
wait_for 10 playing "$second" || fail "the second game did not start"
steer_until_scoring "$second" Left || fail "the second hero ate nothing"
close_window "$launcher"
wait_for 10 gone "$launcher" || fail "the launcher did not close"

# answer_name_box GAME NAME: waits until the game's name box shows, answers it and the table;
# prints the game's last score.
answer_name_box() {
  local game="$1" name="$2" last=0 s box="" deadline=$((SECONDS + 240))
  while [ -z "$box" ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "no name box for $name within 240 s: '$(title_of "$game")'"
    s="$(score_of "$game")" && [ -n "$s" ] && last="$s"
    box="$(window_named "Chomper-Valdoro" || true)"
    sleep 0.2
  done
  press "$box" $(echo "$name" | sed 's/./& /g') Return
  press "$(wait_window "Top 10 Scores" 10)" Return
  wait_for 10 gone "$game" || fail "the window of $name stayed after the table"
  echo "$last"
}

second_score="$(answer_name_box "$second" second)"
program_alive || fail "the program ended with the second game"
first_score="$(answer_name_box "$first" first)"
wait_exit 10

ini="$XDG_CONFIG_HOME/Chomper-Valdoro/Chomper-Valdoro.ini"
ranks="$(awk -F= '/^Score%20/{sub("Score%20", "", $1); s[$1]=$2} /^Name%20/{sub("Name%20", "", $1); n[$1]=$2}
  END{for (i = 1; i <= 3; i++) print i, s[i], n[i]}' "$ini")"
# The first score went in last: below an equal one, above a lower one.
if [ "$first_score" -gt "$second_score" ]; then
  expected="$(printf '1 %s first\n2 %s second\n3 0 ' "$first_score" "$second_score")"
else
  expected="$(printf '1 %s second\n2 %s first\n3 0 ' "$second_score" "$first_score")"
fi
[ "$ranks" = "$expected" ] || fail "table: $ranks; expected: $expected"
echo "PASS (first $first_score, second $second_score)"
