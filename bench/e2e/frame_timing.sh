#!/usr/bin/env bash
# Benchmark, not a test: one game steered by scripted arrow keys under Xvfb. Reports how far each
# frame period lands from its nominal length (median and 99th percentile), and the processor time
# and main-thread wake-ups per second of play, each beside its goal. Given a second build, plays it
# at the same time on a display of its own and prints both.
# Usage: bench/e2e/frame_timing.sh [PROGRAM [BEFORE_PROGRAM]] (PROGRAM: build/bin/chomper-valdoro)
# PLAY_SECONDS (default 50) sets the length of the play; 500 frame periods take some 36 s.
source "$(dirname "$0")/side_by_side_lib.sh"
root="$(cd "$(dirname "$0")/../.." && pwd)"
play_seconds="${PLAY_SECONDS:-50}"
start_sides "${1:-$root/build/bin/chomper-valdoro}" "${2:-}"

declare -A game started ended
open_game_window() {
  local launcher help
  launcher="$(on "$1" wait_window "Select Program" 15)"
  on "$1" click "$launcher" "${chomper_button[@]}"
  help="$(on "$1" wait_window "Chomper-Valdoro" 15)"
  on "$1" press "$help" Return
  game[$1]="$(on "$1" wait_window ChomperValdoro 10)"
  on "$1" press "${game[$1]}" Return
}
wait_playing() { on "$1" wait_for 10 playing "${game[$1]}" || fail "$1: the game did not start"; }
# Playing with the focus: a box (caught for the last time: the high-score name) ends the play.
still_playing() { on "$1" playing "${game[$1]}" && [ "$(on "$1" xdotool getactivewindow)" = "${game[$1]}" ]; }
begin_play() { mark "$1"; started[$1]="${mark_us[$1]}"; }
end_play() { results[$1]="$(use "$1")"; ended[$1]="$(monotonic_us)"; }

on_every_side open_game_window
on_every_side wait_playing
sleep 3  # past the start pause
on_every_side begin_play
declare -A results
keys=(Left Up Right Down)
key_events=0
end=$((SECONDS + play_seconds))
while [ "$SECONDS" -lt "$end" ]; do
  playing_sides=()
  for side in "${sides[@]}"; do
    [ -z "${ended[$side]:-}" ] || continue
    if still_playing "$side"; then playing_sides+=("$side"); else end_play "$side"; fi
  done
  [ "${#playing_sides[@]}" -gt 0 ] || break
  for side in "${playing_sides[@]}"; do on "$side" xdotool keydown "${keys[RANDOM % 4]}"; done
  sleep 0.15
  for side in "${playing_sides[@]}"; do on "$side" xdotool keyup Left Up Right Down; done
  key_events=$((key_events + 2))
  sleep 0.6
done
for side in "${sides[@]}"; do [ -n "${ended[$side]:-}" ] || end_play "$side"; done
# The game window closes, so that its frame log is complete (an older build buffers it).
end_game() {
  local deadline=$((SECONDS + 15))
  until on "$1" gone "${game[$1]}"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "$1: the game window stays open"
    on "$1" xdotool key Escape  # to the game, or to a box over it
    sleep 0.5
  done
}
on_every_side end_game
sleep 1

# errors SIDE: the error of every frame period of the play, in ms, sorted. Periods are successive
# frame starts at one frame rate; longer gaps (the pause after a lost life, the start of the next
# run) are not frames and are left out.
errors() {
  awk -v from="${started[$1]}" -v to="${ended[$1]}" '
    function period(fps, tick,   exact, whole, rest) {
      exact = 1000 / fps; whole = int(exact); rest = exact - whole
      if (rest > 0.5 || (rest == 0.5 && ((tick + whole) % 2 == 1))) whole++
      return whole
    }
    $2 >= from && $2 <= to && NR > 1 && $3 == fps && $3 > 0 && us >= from {
      error = ($2 - us) / 1000 - period(fps, tick)
      if (error < 3 * period(fps, tick)) print error
    }
    { tick = $1; us = $2; fps = $3 }
  ' "${side_frames[$1]}" | sort -g
}
# pick FILE Q: the Q-quantile of the sorted values in FILE.
pick() { awk -v q="$2" -v n="$(wc -l <"$1")" 'NR == int((n - 1) * q) + 1 { printf "%.3f", $1; exit }' "$1"; }

printf '%-22s' ""
for side in "${sides[@]}"; do printf '  %-14s' "$side"; done
printf '  %s\n' "goal"
declare -A row
for side in "${sides[@]}"; do
  errors "$side" >"$e2e_tmp/$side/errors"
  read -r percent wakeups seconds_played <<<"${results[$side]}"
  row[frames,$side]="$(wc -l <"$e2e_tmp/$side/errors")"
  row[seconds,$side]="$seconds_played"
  row[median,$side]="$(pick "$e2e_tmp/$side/errors" 0.5)"
  row[p99,$side]="$(pick "$e2e_tmp/$side/errors" 0.99)"
  row[max,$side]="$(pick "$e2e_tmp/$side/errors" 1)"
  row[cpu,$side]="$percent"
  row[wakeups,$side]="$wakeups"
done
goal_wakeups="$(awk -v k=$key_events -v s="$play_seconds" 'BEGIN {printf "%.0f", 2 * 14 + k / s}')"
line() {
  printf '%-22s' "$1"
  for side in "${sides[@]}"; do printf '  %-14s' "${row[$2,$side]}"; done
  printf '  %s\n' "$3"
}
line "seconds of play" seconds ""
line "frame periods" frames ">= 500"
line "error median, ms" median "<= 0.3"
line "error p99, ms" p99 "<= 1.0"
line "error max, ms" max ""
line "% of a core" cpu "<= 1.0"
line "wake-ups per second" wakeups "about $goal_wakeups (2 x 14 fps + key events)"
for side in "${sides[@]}"; do
  [ "${row[frames,$side]}" -ge 500 ] || echo "note: $side has fewer than 500 frame periods; play longer (PLAY_SECONDS)"
done
