#!/usr/bin/env bash
# Benchmark, not a test: the program's resident memory over many game windows in one run. Each
# window is opened from the launcher, the autopilot plays in it for a few seconds (--demo), a key
# ends the game and the window closes. Prints the resident size after the first game and after
# the last, and the growth between. Given a second build, runs it at the same time on a display
# of its own and prints both.
# Usage: bench/e2e/game_memory.sh [PROGRAM [BEFORE_PROGRAM]] (PROGRAM: build/bin/chomper-valdoro)
# GAMES (default 100) sets how many windows, SECONDS_PER_GAME (default 3) how long each plays.
source "$(dirname "$0")/side_by_side_lib.sh"
root="$(cd "$(dirname "$0")/../.." && pwd)"
games="${GAMES:-100}"
seconds="${SECONDS_PER_GAME:-3}"
[ -z "${2:-}" ] || start_side before "$2" --demo
start_side after "${1:-$root/build/bin/chomper-valdoro}" --demo

declare -A launcher game first_kb last_kb
resident_kb() { awk '/^VmRSS:/ {print $2}' "/proc/${side_pid[$1]}/status"; }
find_launcher() { launcher[$1]="$(on "$1" wait_window "Select Program" 15)"; }
open_and_start() {
  game[$1]="$(on "$1" open_game "${launcher[$1]}")"
  on "$1" press "${game[$1]}" Return
  on "$1" wait_for 10 playing "${game[$1]}" || fail "$1: the game did not start"
}
end_and_close() {
  on "$1" press "${game[$1]}" Escape
  on "$1" wait_for 10 gone "${game[$1]}" || fail "$1: Escape did not end the demo"
}

on_every_side find_launcher
for ((n = 1; n <= games; n++)); do
  on_every_side open_and_start
  sleep "$seconds"
  on_every_side end_and_close
  sleep 0.5  # the window's deferred deletion done
  if [ "$n" -eq 1 ]; then
    for side in "${sides[@]}"; do first_kb[$side]="$(resident_kb "$side")"; done
  fi
done
for side in "${sides[@]}"; do last_kb[$side]="$(resident_kb "$side")"; done

for side in "${sides[@]}"; do
  awk -v side="$side" -v a="${first_kb[$side]}" -v b="${last_kb[$side]}" -v n="$games" 'BEGIN {
    printf "%-7s resident after game 1: %6.1f MB, after game %d: %6.1f MB, growth %+6.2f MB (%+.1f KB a game)\n",
      side, a / 1024, n, b / 1024, (b - a) / 1024, (b - a) / (n - 1) }'
done
echo "goal: at most 2 MB of growth over 100 game windows"
