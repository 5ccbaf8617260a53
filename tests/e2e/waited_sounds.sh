#!/usr/bin/env bash
# A waited sound (the start jingle) holds the game still, not its window: the close box pressed
# 0.3 s after Start ends the game at once, as a close ends it at any other moment, and the
# program goes on with its launcher.
source "$(dirname "$0")/launcher_lib.sh"
program="$1"

start_display 1024 768
start_program "$program"
launcher="$(wait_window "Select Program" 15)"
ms_since() { echo $(( ($(date +%s%N) - $1) / 1000000 )); }

game="$(open_game "$launcher")"
press "$game" Return  # the Sound box is on: the start jingle plays (SDL's dummy driver keeps its time)
wait_for 10 playing "$game" || fail "the game did not start"
sleep 0.3
close_window "$game"
closed=$(date +%s%N)
# Timed out further than the limit, so that a failure tells how late the window went.
until gone "$game" || [ "$(ms_since "$closed")" -gt 5000 ]; do sleep 0.01; done
gone_ms="$(ms_since "$closed")"
echo "closed during the start sound: gone after $gone_ms ms"
[ "$gone_ms" -le 300 ] || fail "the window stayed $gone_ms ms after its close box"

# Nothing of the ended game is left behind: a new one plays through its start sound.
program_alive || fail "the program ended with the game"
game="$(open_game "$launcher")"
press "$game" Return
wait_for 10 playing "$game" || fail "the second game did not start"
steer_until_scoring "$game" Left || fail "the second game does not run: '$(title_of "$game")'"
close_window "$game"
wait_for 5 gone "$game" || fail "the second game's window stays"
close_window "$launcher"
wait_exit 10
echo "PASS"
