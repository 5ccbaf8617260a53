#!/usr/bin/env bash
# SIGTERM and SIGINT end the program cleanly once it has played sound on a real sound server:
# during the start jingle (a play that is waited for) and while the game runs after it.
source "$(dirname "$0")/sound_lib.sh"
program="$1"

start_display 1024 768
start_sound_server

for case in "TERM during-jingle" "INT during-jingle" "TERM playing" "INT playing"; do
  read -r signal moment <<<"$case"
  start_program_with_sound "$program"
  launcher="$(wait_window "Select Program" 15)"
  start_game_with_sound "$launcher"
  wait_for 5 program_on_sound_server || fail "$case: the program is not on the sound server"
  if [ "$moment" = playing ]; then
    steer_until_scoring "$game" Left || fail "$case: the hero ate nothing: '$(title_of "$game")'"
  else
    sleep 0.5
  fi
  kill -s "$signal" "$program_pid"
  wait_exit 5
  echo "$case: ended"
done
echo "PASS"
