#!/usr/bin/env bash
# Benchmark, not a test: processor use and main-thread wake-ups of the program on the launcher, in
# the tutorial, on the game's options panel, while playing (steered by scripted arrow keys), paused
# and minimised, each beside the goal it is held to. Given a second build, runs it at the same time
# on a display of its own and prints both.
# Usage: bench/e2e/processor_use.sh [PROGRAM [BEFORE_PROGRAM]] (PROGRAM: build/bin/chomper-valdoro)
# SECONDS_PER_STATE (default 15) sets how long each state is measured.
source "$(dirname "$0")/side_by_side_lib.sh"
root="$(cd "$(dirname "$0")/../.." && pwd)"
seconds="${SECONDS_PER_STATE:-15}"
start_sides "${1:-$root/build/bin/chomper-valdoro}" "${2:-}"

declare -A form results events
# measure STATE GOAL_PERCENT GOAL_WAKEUPS: every side's use over the measuring time.
measure() {
  local side
  on_every_side mark
  sleep "$seconds"
  for side in "${sides[@]}"; do results[$1,$side]="$(use "$side")"; done
  results[$1,goal]="$2 $3"
}

open_launcher() { launcher="$(on "$1" wait_window "Select Program" 15)"; form[$1,launcher]="$launcher"; }
open_tutorial() { on "$1" click "${form[$1,launcher]}" "${tutorial_button[@]}"; form[$1,tutor]="$(on "$1" wait_window Form1 15)"; }
close_tutorial() { on "$1" close_window "${form[$1,tutor]}"; on "$1" wait_for 10 no_window_named Form1 || fail "$1: the tutorial stays"; }
open_panel() {
  local help
  on "$1" click "${form[$1,launcher]}" "${chomper_button[@]}"
  help="$(on "$1" wait_window "Chomper-Valdoro" 15)"
  on "$1" press "$help" Return
  form[$1,game]="$(on "$1" wait_window ChomperValdoro 10)"
}
start_game() { on "$1" press "${form[$1,game]}" Return; }
wait_playing() { on "$1" wait_for 10 playing "${form[$1,game]}" || fail "$1: the game did not start"; }
press_game() { on "$2" press "${form[$2,game]}" "$1"; }
minimise() { on "$1" xdotool windowminimize --sync "${form[$1,game]}"; }
still_playing() { on "$1" playing "${form[$1,game]}" && [ "$(on "$1" xdotool getactivewindow)" = "${form[$1,game]}" ]; }

on_every_side open_launcher
sleep 2
measure launcher 0.05 0
on_every_side open_tutorial
sleep 2
measure tutorial 0.05 0
on_every_side close_tutorial
on_every_side open_panel
sleep 2
measure panel 0.05 0

on_every_side start_game
on_every_side wait_playing
sleep 3  # past the start pause
keys=(Left Up Right Down)
on_every_side mark
end=$((SECONDS + 2 * seconds))
key_events=0
while [ "$SECONDS" -lt "$end" ]; do
  for side in "${sides[@]}"; do on "$side" xdotool keydown "${keys[RANDOM % 4]}"; done
  sleep 0.15
  for side in "${sides[@]}"; do on "$side" xdotool keyup Left Up Right Down; done
  key_events=$((key_events + 2))
  sleep 0.6
done
for side in "${sides[@]}"; do
  results[playing,$side]="$(use "$side")"
  still_playing "$side" || results[playing,$side]+=" (the game ended meanwhile)"
done
# Twice the frame rate (a wake at the deadline, one more for the frame's own work) plus the key
# presses and releases; the frame rate is 14 on the first level.
results[playing,goal]="1.0 $(awk -v k=$key_events -v s="$seconds" 'BEGIN {printf "%.0f", 2 * 14 + k / (2 * s)}')"

# A game lost meanwhile (its boxes up, then closed) is followed by a new one.
play_on() {
  local deadline=$((SECONDS + 15))
  still_playing "$1" && return 0
  until on "$1" gone "${form[$1,game]}"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "$1: the game window stays open"
    on "$1" xdotool key Escape  # to the box over the game
    sleep 0.5
  done
  open_panel "$1"
  start_game "$1"
  wait_playing "$1"
  sleep 3  # past the start pause
}
on_every_side play_on
on_every_side press_game p
sleep 1
measure paused 0.05 0
on_every_side press_game p
on_every_side minimise
sleep 1
measure minimised 0.05 0

printf '%-10s' "state"
for side in "${sides[@]}"; do printf '  %-36s' "$side: % core (main thread), wake-ups/s"; done
printf '  %s\n' "goal: % core, wake-ups/s"
for state in launcher tutorial panel playing paused minimised; do
  printf '%-10s' "$state"
  for side in "${sides[@]}"; do
    read -r percent wakeups _ main rest <<<"${results[$state,$side]}"
    printf '  %-36s' "$(printf '%6.3f %% (%6.3f %%) %7.1f /s %s' "$percent" "$main" "$wakeups" "$rest")"
  done
  read -r percent wakeups <<<"${results[$state,goal]}"
  printf '  <= %s %%, about %s /s\n' "$percent" "$wakeups"
done
echo "each state measured for $seconds s (playing for twice that); % core counts every thread of the"
echo "program, wake-ups are its main thread's voluntary context switches"
