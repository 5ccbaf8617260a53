#!/usr/bin/env bash
# Benchmark, not a test: from the frame that eats a pellet to the onset of its blip in what the
# sound server plays, over at least 100 pellets of games steered at random on a PulseAudio daemon
# of its own (tests/e2e/sound_lib.sh). The frame comes from the frame log, the pellet from the
# score in the window's caption (seen as it changes, a millisecond after its frame starts), the
# onset from the null sink's recording; all three on the one steady clock. The null sink mixes up
# to its configured latency ahead of the moment a sound card would sound it, so that latency is
# added to every onset (an upper bound of the error it leaves).
# Usage: bench/e2e/sound_latency.sh [build/bin/chomper-valdoro] [build/bin/chomper-sound-probe]
source "$(dirname "$0")/../../tests/e2e/sound_lib.sh"
root="$(cd "$(dirname "$0")/../.." && pwd)"
program="${1:-$root/build/bin/chomper-valdoro}"
sound_probe="${2:-$root/build/bin/chomper-sound-probe}"
[ -x "$program" ] && [ -x "$sound_probe" ] || fail "no program or probe at $program, $sound_probe (build first)"
wanted=130

start_display 1024 768
start_sound_server
start_recording "$e2e_tmp/sink.raw"
frames="$e2e_tmp/frames.log"
# Builds from before --frame-log read the file's name from the environment.
CHOMPER_FRAME_LOG="$frames" start_program_with_sound "$program" --frame-log "$frames"
launcher="$(wait_window "Select Program" 15)"

pellets_seen() { cat "$e2e_tmp"/captions.* 2>/dev/null | grep -c . || true; }
keys=(Left Up Right Down)
deadline=$((SECONDS + 240))
for ((round = 1; $(pellets_seen) < wanted; round++)); do
  [ "$SECONDS" -lt "$deadline" ] || fail "only $(pellets_seen) caption changes in 240 s"
  start_game_with_sound "$launcher"
  stdbuf -oL xprop -spy -id "$game" _NET_WM_NAME | "$sound_probe" stamp >"$e2e_tmp/captions.$round" &
  e2e_pids+=($!)
  # Played until the second life goes; Escape ends the game, and the high-score boxes are passed.
  until [ "$(lives_of "$game")" -lt 2 ] || [ $(($(pellets_seen))) -ge $((wanted + 20)) ]; do
    [ "$SECONDS" -lt "$deadline" ] || break
    xdotool keydown "${keys[RANDOM % 4]}"
    sleep 0.15
    xdotool keyup Left Up Right Down
    sleep 0.6
  done
  end_game "$game"
done
sink_latency_us="$(pactl list sinks | sed -n 's/.*configured \([0-9]*\) usec.*/\1/p' | head -n 1)"
stop_recording
# Blips one after another alternate with a take a whole tone up, as the program plays it.
raised_blip="$e2e_tmp/raised-blip.wav"
sox -t wav "$(dirname "$program")/Data2.dat" -b 16 "$raised_blip" speed 1.122462 rate 22050
for blip in "$(dirname "$program")/Data2.dat" "$raised_blip"; do
  "$sound_probe" find "$blip" "$e2e_tmp/sink.raw" 0.9
done >"$e2e_tmp/blips"

echo "sink latency:  ${sink_latency_us} us, added to every onset"
python3 - "$sink_latency_us" "$frames" "$e2e_tmp/blips" "$e2e_tmp"/captions.* <<'PY'
import re, statistics, sys
sink_latency = int(sys.argv[1])
frames = sorted(int(line.split()[1]) for line in open(sys.argv[2]))
blips = sorted(float(line.split()[0]) + sink_latency for line in open(sys.argv[3]))
from_caption = 0
eaten = []  # the start of each frame in which the score rose by one pellet's 10 points
for path in sys.argv[4:]:
    score = None
    for line in open(path):
        found = re.search(r'Score: ([0-9,]+)', line)
        if not found:
            continue
        now, new = int(line.split()[0]), int(found.group(1).replace(',', ''))
        if score is not None and new - score == 10:
            # A build without the append-mode frame log keeps only its last game's frames; the
            # caption, a millisecond after its frame's start, stands in for the others.
            starts = [f for f in frames if now - 100000 <= f <= now]
            eaten.append(max(starts) if starts else now)
            from_caption += not starts
        score = new
eaten.sort()
latencies, missed = [], 0
for i, frame in enumerate(eaten):
    until = eaten[i + 1] if i + 1 < len(eaten) else float('inf')
    onset = next((b for b in blips if frame <= b < until), None)
    if onset is None:
        missed += 1
    else:
        latencies.append((onset - frame) / 1000)
latencies.sort()
if not latencies:
    sys.exit("no pellet heard")
p95 = latencies[int(0.95 * (len(latencies) - 1))]
print(f"pellets:       {len(eaten)} eaten, {len(latencies)} heard, {missed} without a blip"
      + (f", {from_caption} timed by the caption" if from_caption else ""))
print(f"latency:       median {statistics.median(latencies):.1f} ms (goal <= 30), "
      f"p95 {p95:.1f} ms (goal <= 50), min {latencies[0]:.1f}, max {latencies[-1]:.1f} ms")
if len(latencies) < 100:
    sys.exit("note: fewer than 100 pellets heard")
PY
