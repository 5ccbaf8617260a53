#!/usr/bin/env bash
# Benchmark, not a test: how long the program takes from its start to the launcher on screen
# (median of several runs), and its peak resident memory over a whole session with one game.
# Usage: bench/e2e/startup_memory.sh [build/bin/chomper-valdoro] [runs, default 11]
source "$(dirname "$0")/../../tests/e2e/launcher_lib.sh"
root="$(cd "$(dirname "$0")/../.." && pwd)"
program="${1:-$root/build/bin/chomper-valdoro}"
runs="${2:-11}"
[ -x "$program" ] || fail "no program at $program (build first)"

start_display 1024 768

# Start-up: process start to the launcher's window mapped with its title.
times=()
for ((run = 1; run <= runs; run++)); do
  t0="$(date +%s%N)"
  start_program "$program"
  # Polled every 5 ms: xdotool's own --sync waits half a second between its looks.
  deadline=$((SECONDS + 10))
  until xdotool search --onlyvisible --name "^Select Program\$" >/dev/null 2>&1; do
    [ "$SECONDS" -lt "$deadline" ] || fail "no launcher"
    sleep 0.005
  done
  t1="$(date +%s%N)"
  times+=($(((t1 - t0) / 1000000)))
  close_window "$(window_named "Select Program")"
  wait_exit 10
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "start-up to launcher on screen: median ${sorted[$((runs / 2))]} ms, min ${sorted[0]} ms, max ${sorted[$((runs - 1))]} ms over $runs runs"

# Peak memory: the launcher, one game of about ten seconds with the hero steered, then closed.
SDL_AUDIODRIVER=dummy /usr/bin/time -v -o "$e2e_tmp/time.txt" "$program" >"$e2e_tmp/program.log" 2>&1 &
program_pid=$!
e2e_pids+=("$program_pid")
launcher="$(wait_window "Select Program" 15)"
game="$(open_game "$launcher")"
press "$game" Return
wait_for 10 playing "$game" || fail "the game did not start"
sleep 2.5
for key in Left Up Right Down Left Up; do
  hold "$game" "$key"
  sleep 1
done
press "$game" Escape
wait_for 10 gone "$game" || fail "Escape did not end the game"
close_window "$launcher"
wait_exit 10
echo "peak resident memory over a session with one game: $(awk -F': ' '/Maximum resident set size/{print $2}' "$e2e_tmp/time.txt") KiB"
