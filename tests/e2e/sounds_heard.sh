#!/usr/bin/env bash
# What a player hears through a real sound server: with the Sound box off, nothing; with it on,
# the start jingle before play begins, one blip for each pellet the score shows eaten, and the
# caught sound for each life the ghosts take (the hero eats a corridor, then stands still). Blips
# one after another alternate between the file's pitch and a tone higher.
source "$(dirname "$0")/sound_lib.sh"
program="$1"
sound_probe="$2"
sounds="$(dirname "$program")"

start_display 1024 768
start_sound_server
start_program_with_sound "$program"
launcher="$(wait_window "Select Program" 15)"

# found SOUND_FILE RECORDING: the moments where the sound begins, one a line.
found() { "$sound_probe" find "$1" "$2" 0.9 | cut -d' ' -f1; }
# The blip's other take, as the program plays it: the same samples a whole tone up.
raised_blip="$e2e_tmp/raised-blip.wav"
sox -t wav "$sounds/Data2.dat" -b 16 "$raised_blip" speed 1.122462 rate 22050

start_recording "$e2e_tmp/off.raw"
game="$(open_game "$launcher")"
click "$game" 110 40  # the Sound box, on by default
sleep 0.3
press "$game" Return
wait_for 10 playing "$game" || fail "the silent game did not start: '$(title_of "$game")'"
steer_until_scoring "$game" Left || fail "the hero ate nothing: '$(title_of "$game")'"
sleep 1
press "$game" Escape
wait_for 10 gone "$game" || fail "Escape did not end the silent game"
stop_recording
peak="$("$sound_probe" peak "$e2e_tmp/off.raw")"
awk -v p="$peak" 'BEGIN { exit !(p < -60) }' || fail "sound off, yet the sink played up to $peak dBFS"

start_recording "$e2e_tmp/on.raw"
start_game_with_sound "$launcher"
wait_for 5 program_on_sound_server || fail "the program is not on the sound server"
steer_until_scoring "$game" Left || fail "the hero ate nothing: '$(title_of "$game")'"
wait_for 40 life_lost "$game" || fail "the ghosts took no life in 40 s: '$(title_of "$game")'"
sleep 2.5  # the caught sound plays out
score="$(score_of "$game")"
lives="$(lives_of "$game")"
press "$game" Escape
wait_for 10 gone "$game" || fail "Escape did not end the game"
stop_recording

mapfile -t jingles < <(found "$sounds/Data1.dat" "$e2e_tmp/on.raw")
mapfile -t plain < <(found "$sounds/Data2.dat" "$e2e_tmp/on.raw")
mapfile -t raised < <(found "$raised_blip" "$e2e_tmp/on.raw")
mapfile -t caught < <(found "$sounds/Data3.dat" "$e2e_tmp/on.raw")
# Every blip in the order heard, each marked with its take: "MOMENT plain" or "MOMENT raised".
mapfile -t takes < <({
  printf '%s plain\n' "${plain[@]}"
  printf '%s raised\n' "${raised[@]}"
} | grep -v '^ ' | sort -n)  # an empty list prints one line without a moment
blips=("${plain[@]}" "${raised[@]}")
echo "score $score, lives $lives: ${#jingles[@]} jingles, ${#plain[@]} + ${#raised[@]} pellet blips" \
  "(plain + raised), ${#caught[@]} caught sounds"
[ "${#jingles[@]}" -ge 1 ] || fail "no start jingle in the recording"
[ "${#takes[@]}" -ge 1 ] && [ "${jingles[0]}" -lt "${takes[0]% *}" ] || fail "the jingle does not come first"
pellets=$((score / 10))
[ "${#blips[@]}" -ge $((pellets - 1)) ] && [ "${#blips[@]}" -le $((pellets + 1)) ] ||
  fail "${#blips[@]} pellet blips for $pellets pellets eaten"
# The hero eats its corridor in one run, after the jingle: the takes alternate from the plain one.
for i in "${!takes[@]}"; do
  want=plain
  [ $((i % 2)) -eq 0 ] || want=raised
  [ "${takes[$i]#* }" = "$want" ] || fail "blip $((i + 1)) of ${#takes[@]} is $(printf '%s, ' "${takes[@]#* }")not alternating"
done
[ "${#caught[@]}" -eq $((3 - lives)) ] || fail "${#caught[@]} caught sounds for $((3 - lives)) lives lost"

close_window "$launcher"
wait_exit 10
echo "PASS"
