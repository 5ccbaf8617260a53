#!/usr/bin/env bash
# Benchmark, not a test: one game under Xvfb steered by scripted arrow keys. Reports the processor
# time the program uses per second of play and how far each frame period lands from its deadline.
# Usage: bench/e2e/frame_timing.sh [build/bin/chomper-valdoro] [seconds of play, default 45]
source "$(dirname "$0")/../../tests/e2e/launcher_lib.sh"
root="$(cd "$(dirname "$0")/../.." && pwd)"
program="${1:-$root/build/bin/chomper-valdoro}"
play_seconds="${2:-45}"
[ -x "$program" ] || fail "no program at $program (build first)"

frame_log="$e2e_tmp/frames.log"
start_display 1024 768
start_program "$program" --frame-log "$frame_log"
open_from_launcher

help="$(wait_window "Chomper-Valdoro" 15)"
press "$help" Return
form="$(wait_window "ChomperValdoro")"
press "$form" Return
running() { [[ "$(xdotool getwindowname "$form" 2>/dev/null)" == "Chomper-Valdoro "* ]]; }
wait_for 10 running || fail "the game did not start"
sleep 3  # past the start pause

ticks_per_second="$(getconf CLK_TCK)"
cpu_ticks() { awk '{print $14 + $15}' "/proc/$program_pid/stat"; }
start_ticks="$(cpu_ticks)"
start_ns="$(date +%s%N)"

keys=(Left Up Right Down)
end=$((SECONDS + play_seconds))
while [ "$SECONDS" -lt "$end" ] && running; do
  # A box (caught for the last time: the high-score name) ends the measured play.
  [ "$(xdotool getactivewindow 2>/dev/null)" = "$form" ] || break
  xdotool keydown "${keys[RANDOM % 4]}"
  sleep 0.15
  xdotool keyup Left Up Right Down
  sleep 0.6
done

end_ticks="$(cpu_ticks)"
end_ns="$(date +%s%N)"

# Frame periods: successive frame starts at one frame rate; longer gaps (the pause after a lost
# life, the start of the next run) are not frames and are left out.
awk '
  function deadline(fps, tick,   exact, whole, rest) {
    exact = 1000 / fps; whole = int(exact); rest = exact - whole
    if (rest > 0.5 || (rest == 0.5 && ((tick + whole) % 2 == 1))) whole++
    return whole
  }
  NR > 1 && $3 == fps && $3 > 0 {
    period = deadline(fps, tick)
    error = ($2 - us) / 1000 - period
    if (error < 3 * period) print error
  }
  { tick = $1; us = $2; fps = $3 }
' "$frame_log" | sort -g >"$e2e_tmp/errors"

frames="$(wc -l <"$e2e_tmp/errors")"
pick() { awk -v q="$1" -v n="$frames" 'NR == int((n - 1) * q) + 1 { printf "%.3f", $1; exit }' "$e2e_tmp/errors"; }
cpu_seconds="$(awk -v t=$((end_ticks - start_ticks)) -v hz="$ticks_per_second" 'BEGIN{print t / hz}')"
wall_seconds="$(awk -v ns=$((end_ns - start_ns)) 'BEGIN{print ns / 1e9}')"

echo "play:            $wall_seconds s, $frames frame periods"
awk -v c="$cpu_seconds" -v w="$wall_seconds" 'BEGIN{printf "processor time:  %.3f s, %.2f %% of one core\n", c, 100 * c / w}'
echo "period error:    min $(pick 0) ms, median $(pick 0.5) ms, p99 $(pick 0.99) ms, max $(pick 1) ms"
[ "$frames" -ge 500 ] || echo "note: fewer than 500 frame periods; play longer (second argument)"
xdotool key Escape >/dev/null 2>&1 || true
