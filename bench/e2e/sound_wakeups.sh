#!/usr/bin/env bash
# Benchmark, not a test: how often the program's threads wake in silence once a game has played
# sound on a PulseAudio daemon of its own (tests/e2e/sound_lib.sh): a paused game, then the
# launcher after the game. Wake-ups are voluntary context switches, from /proc/PID/task/*/status.
# Then what a second of sound costs on the same server (build/bin/sound_cost_bench, beside the
# program): on the program's own stream, and on SDL's stream for comparison.
# Usage: bench/e2e/sound_wakeups.sh [build/bin/chomper-valdoro] [seconds per phase, default 10]
source "$(dirname "$0")/../../tests/e2e/sound_lib.sh"
root="$(cd "$(dirname "$0")/../.." && pwd)"
program="${1:-$root/build/bin/chomper-valdoro}"
seconds="${2:-10}"
[ -x "$program" ] || fail "no program at $program (build first)"

# thread_wakes: "NAME COUNT" for every thread of the program.
thread_wakes() {
  local task
  for task in /proc/"$program_pid"/task/*; do
    awk '/^Name:/{name=$2} /^voluntary_ctxt_switches:/{print name, $2}' "$task/status" 2>/dev/null
  done
}

# measure PHASE: wake-ups per second of each kind of thread over the phase's seconds.
measure() {
  thread_wakes >"$e2e_tmp/before"
  sleep "$seconds"
  thread_wakes >"$e2e_tmp/after"
  awk -v s="$seconds" -v phase="$1" '
    NR == FNR { before[FNR] = $2; next }
    { wakes[$1] += $2 - before[FNR] }
    END { for (name in wakes) printf "%-22s %-16s %7.1f wake-ups/s\n", phase, name, wakes[name] / s }
  ' "$e2e_tmp/before" "$e2e_tmp/after" | sort
}

play_with_sound "$program"
sleep 2  # the corridor eaten, its last blip played
press "$game" p
sleep 1
measure "paused game"
end_game "$game"
sleep 1
measure "launcher after a game"

cost_bench="$(dirname "$program")/sound_cost_bench"
[ -x "$cost_bench" ] || fail "no $cost_bench (build first)"
"$cost_bench" "$(dirname "$program")" "$seconds" | sed 's/^/own stream   /'
SDL_AUDIODRIVER=pulseaudio "$cost_bench" "$(dirname "$program")" "$seconds" | sed 's/^/SDL stream   /'
