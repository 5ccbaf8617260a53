#!/usr/bin/env bash
# Benchmark, not a test: games steered by scripted arrow keys under Xvfb, one after the other
# until at least 500 frame periods are logged. Reports how far each frame period lands from its
# nominal length, median and 99th percentile, beside the goals. Given a second build, plays it at
# the same time on a display of its own and prints both.
# Usage: bench/e2e/frame_timing.sh [PROGRAM [BEFORE_PROGRAM]] (PROGRAM: build/bin/chomper-valdoro)
# FRAMES (default 600) sets how many frame periods each side plays at least.
source "$(dirname "$0")/side_by_side_lib.sh"
root="$(cd "$(dirname "$0")/../.." && pwd)"
frames_wanted="${FRAMES:-600}"
start_sides "${1:-$root/build/bin/chomper-valdoro}" "${2:-}"

# errors SIDE: the error of every frame period the side has logged, in ms, sorted. Periods are
# successive frame starts at one frame rate; longer gaps (the pause after a lost life, the start
# of the next run or game) are not frames and are left out. An older build starts its log anew
# with every game, so the finished games' logs are kept beside it.
errors() {
  local log
  for log in "$e2e_tmp/$1"/game*.log "${side_frames[$1]}"; do [ ! -f "$log" ] || cat "$log"; done | awk '
    function period(fps, tick,   exact, whole, rest) {
      exact = 1000 / fps; whole = int(exact); rest = exact - whole
      if (rest > 0.5 || (rest == 0.5 && ((tick + whole) % 2 == 1))) whole++
      return whole
    }
    NR > 1 && $3 == fps && $3 > 0 {
      error = ($2 - us) / 1000 - period(fps, tick)
      if (error < 3 * period(fps, tick)) print error
    }
    { tick = $1; us = $2; fps = $3 }
  ' | sort -g
}
frame_periods() { errors "$1" | wc -l; }

declare -A game games
open_game() {
  local launcher help
  launcher="$(on "$1" wait_window "Select Program" 15)"
  on "$1" click "$launcher" "${chomper_button[@]}"
  help="$(on "$1" wait_window "Chomper-Valdoro" 15)"
  on "$1" press "$help" Return
  game[$1]="$(on "$1" wait_window ChomperValdoro 10)"
  on "$1" press "${game[$1]}" Return
  on "$1" wait_for 10 playing "${game[$1]}" || fail "$1: the game did not start"
  games[$1]=$((${games[$1]:-0} + 1))
}
# Playing with the focus: a box (caught for the last time: the high-score name) ends the game.
still_playing() { on "$1" playing "${game[$1]}" && [ "$(on "$1" xdotool getactivewindow)" = "${game[$1]}" ]; }
# The game window closes, so that its frame log is complete (it is written through a buffer).
end_game() {
  local deadline=$((SECONDS + 15))
  until on "$1" gone "${game[$1]}"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "$1: the game window stays open"
    on "$1" xdotool key Escape  # to the game, or to a box over it
    sleep 0.5
  done
  sleep 1
  mv "${side_frames[$1]}" "$e2e_tmp/$1/game${games[$1]}.log"
}

on_every_side open_game
keys=(Left Up Right Down)
deadline=$((SECONDS + 600))
while [ "$SECONDS" -lt "$deadline" ]; do
  steered=()
  for side in "${sides[@]}"; do
    # Only finished games are counted here: the running one's log may still be buffered.
    [ "$(frame_periods "$side")" -lt "$frames_wanted" ] || continue
    if still_playing "$side"; then
      steered+=("$side")
    else
      end_game "$side"
      if [ "$(frame_periods "$side")" -lt "$frames_wanted" ]; then
        open_game "$side"
        steered+=("$side")
      fi
    fi
  done
  [ "${#steered[@]}" -gt 0 ] || break
  for side in "${steered[@]}"; do on "$side" xdotool keydown "${keys[RANDOM % 4]}"; done
  sleep 0.15
  for side in "${steered[@]}"; do on "$side" xdotool keyup Left Up Right Down; done
  sleep 0.6
done
for side in "${sides[@]}"; do on "$side" gone "${game[$side]}" || end_game "$side"; done

# pick FILE Q: the Q-quantile of the sorted values in FILE.
pick() { awk -v q="$2" -v n="$(wc -l <"$1")" 'NR == int((n - 1) * q) + 1 { printf "%.3f", $1; exit }' "$1"; }
declare -A row
for side in "${sides[@]}"; do
  errors "$side" >"$e2e_tmp/$side/errors"
  row[games,$side]="${games[$side]}"
  row[frames,$side]="$(wc -l <"$e2e_tmp/$side/errors")"
  row[median,$side]="$(pick "$e2e_tmp/$side/errors" 0.5)"
  row[p99,$side]="$(pick "$e2e_tmp/$side/errors" 0.99)"
  row[max,$side]="$(pick "$e2e_tmp/$side/errors" 1)"
done
line() {
  printf '%-18s' "$1"
  for side in "${sides[@]}"; do printf '  %-10s' "${row[$2,$side]}"; done
  printf '  %s\n' "$3"
}
printf '%-18s' ""
for side in "${sides[@]}"; do printf '  %-10s' "$side"; done
printf '  %s\n' "goal"
line "games" games ""
line "frame periods" frames ">= 500"
line "error median, ms" median "<= 0.3"
line "error p99, ms" p99 "<= 1.0"
line "error max, ms" max ""
