#!/usr/bin/env bash
# Sounds one after another on the program's own stream on a sound server (SOUND_SERVER, as in
# sound_lib.sh): a new sound stops the one playing at once, and a waited sound is heard to its end
# and waited for as long, even when the next sound follows at once.
source "$(dirname "$0")/sound_lib.sh"
player="$1"
sound_probe="$2"

start_sound_server
start_recording "$e2e_tmp/sink.raw"
# Sweeps, so that each part of a sound is told from the others.
sweep() { sox -n -r "$sound_rate" -b 16 -c 1 "$e2e_tmp/$1.wav" synth "$2" sine "$3" fade 0.005 "$2" 0.005 vol 0.5; }
sweep long 3 300-3000
sweep short 0.4 2000-1000
sweep waited 1 500-2500
sox "$e2e_tmp/long.wav" "$e2e_tmp/long-later.wav" trim 1.5 0.25
sox "$e2e_tmp/waited.wav" "$e2e_tmp/waited-end.wav" trim 0.745 0.25

env -u SDL_AUDIODRIVER "$player" background "$e2e_tmp/long.wav" pause 500 wait "$e2e_tmp/short.wav" \
  pause 1000 wait "$e2e_tmp/waited.wav" background "$e2e_tmp/short.wav" pause 1500 >"$e2e_tmp/waits" ||
  fail "the sounds did not play"
stop_recording

# found NAME: the moments (microseconds) where the sound begins in the recording, one a line.
found() { "$sound_probe" find "$e2e_tmp/$1.wav" "$e2e_tmp/sink.raw" 0.9 | cut -d' ' -f1; }
mapfile -t long < <(found long)
mapfile -t later < <(found long-later)
mapfile -t short < <(found short)
mapfile -t waited_end < <(found waited-end)
mapfile -t waits <"$e2e_tmp/waits"
echo "long at ${long[*]}, its later part at ${later[*]:-nowhere}; short at ${short[*]};" \
  "the waited sound's end at ${waited_end[*]}; waits of ${waits[*]} ms"

[ "${#long[@]}" -eq 1 ] && [ "${#short[@]}" -eq 2 ] && [ "${#waited_end[@]}" -eq 1 ] ||
  fail "not every sound was heard once"
[ $((short[0] - long[0])) -lt 700000 ] || fail "the short sound waited for the long one"
[ "${#later[@]}" -eq 0 ] || fail "the long sound played on after the short one"
after_end=$((short[1] - waited_end[0]))
[ "$after_end" -ge 240000 ] && [ "$after_end" -lt 400000 ] ||
  fail "the sound after the waited one began $((after_end / 1000)) ms after the last 250 ms of it"
[ "${waits[1]}" -ge 1000 ] && [ "${waits[1]}" -lt 1500 ] || fail "a 1 s sound was waited for ${waits[1]} ms"
echo "PASS"
