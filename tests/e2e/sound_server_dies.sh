#!/usr/bin/env bash
# The sound server dies in the middle of a game: the game goes on silently, the sounds it waits
# for (the caught sound, the restart jingle) hold it no longer than they would have sounded, and
# the program ends as usual.
source "$(dirname "$0")/sound_lib.sh"
program="$1"

play_with_sound "$program"

kill -KILL "$sound_server_pid"
wait "$sound_server_pid" 2>/dev/null || true
# The hero runs on along its corridor of seven pellets, blips and all.
wait_for 4 score_above "$game" 40 || fail "the game stalled without its sound server: '$(title_of "$game")'"

wait_for 40 life_lost "$game" || fail "the ghosts took no life in 40 s: '$(title_of "$game")'"
# The caught sound (1.8 s) and the restart jingle (2 s) are waited for, then the hero can score
# again: to the right of its start cell lie pellets it has not eaten.
caught_at=$SECONDS
score="$(score_of "$game")"
until score_above "$game" "$score"; do
  [ $((SECONDS - caught_at)) -lt 8 ] || fail "the game did not go on after the lost life: '$(title_of "$game")'"
  hold "$game" Right
done
echo "playing again $((SECONDS - caught_at)) s after the lost life"

program_alive || fail "the program ended: $(cat "$e2e_tmp/program.log")"
press "$game" Escape
wait_for 10 gone "$game" || fail "Escape did not end the game"
close_window "$launcher"
wait_exit 10
echo "PASS"
