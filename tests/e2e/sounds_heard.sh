#!/usr/bin/env bash
# What a player hears through a real sound server: with the Sound box off, nothing; with it on,
# the start jingle before play begins, one blip for each pellet the score shows eaten, and the
# caught sound for each life the ghosts take (the hero eats a corridor, then stands still).
source "$(dirname "$0")/sound_lib.sh"
program="$1"
sound_probe="$2"
sounds="$(dirname "$program")"

start_display 1024 768
start_sound_server
start_program_with_sound "$program"
launcher="$(wait_window "Select Program" 15)"

# found SOUND RECORDING: the moments where the sound begins, one a line.
found() { "$sound_probe" find "$sounds/$1" "$2" 0.9 | cut -d' ' -f1; }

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

mapfile -t jingles < <(found Data1.dat "$e2e_tmp/on.raw")
mapfile -t blips < <(found Data2.dat "$e2e_tmp/on.raw")
mapfile -t caught < <(found Data3.dat "$e2e_tmp/on.raw")
echo "score $score, lives $lives: ${#jingles[@]} jingles, ${#blips[@]} pellet blips, ${#caught[@]} caught sounds"
[ "${#jingles[@]}" -ge 1 ] || fail "no start jingle in the recording"
[ "${#blips[@]}" -ge 1 ] && [ "${jingles[0]}" -lt "${blips[0]}" ] || fail "the jingle does not come first"
pellets=$((score / 10))
[ "${#blips[@]}" -ge $((pellets - 1)) ] && [ "${#blips[@]}" -le $((pellets + 1)) ] ||
  fail "${#blips[@]} pellet blips for $pellets pellets eaten"
[ "${#caught[@]}" -eq $((3 - lives)) ] || fail "${#caught[@]} caught sounds for $((3 - lives)) lives lost"

close_window "$launcher"
wait_exit 10
echo "PASS"
