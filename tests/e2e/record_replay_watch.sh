#!/usr/bin/env bash
# A game recorded by the window (--record): held arrows, a pause, F1, a minimise, Escape. The
# recording plays back headless to exactly the window's last caption and its footer, and
# --watch shows it again in a window that ends with the same caption and closes itself, its title
# saying while the recorded game stood paused, had the help box open or was minimised; P holds
# the playback up, Escape ends it.
source "$(dirname "$0")/launcher_lib.sh"
program="$1"
replay="$(dirname "$program")/chomper-replay"
records="$e2e_tmp/records"

start_display 1024 768
start_program "$program" --record "$records"
start_game

steer_until_scoring "$form" Left || fail "the score did not rise: '$(title_of "$form")'"
hold "$form" Down 0.6
hold "$form" Right 0.6
press "$form" p
sleep 0.5
press "$form" p
press "$form" F1
box="$(wait_window "Chomper-Valdoro" 5)"
sleep 0.3
press "$box" Return
wait_for 5 no_window_named "Chomper-Valdoro" || fail "the help box stayed open"
hold "$form" Up 0.6
xdotool windowminimize "$form"
wait_for 5 unmapped "$form" || fail "the window did not minimise"
sleep 0.5
wmctrl -i -a "$form"
hold "$form" Left 0.6
# Paused, the caption stands as the game's last; Escape then ends it without another frame.
press "$form" p
sleep 0.5
last_caption="$(title_of "$form")"
press "$form" Escape
# A hero caught on the way (a loaded machine steers late) ends in the high-score check: its name
# box and table are answered, and the game still ends as quit.
answered_until_gone() {
  local box
  for box in "$(window_named "Chomper-Valdoro")" "$(window_named "Top 10 Scores")"; do
    [ -z "$box" ] || press "$box" Return
  done
  gone "$form"
}
wait_for 10 answered_until_gone || fail "the game window stayed open"
close_window "$launcher"
wait_exit 10

shopt -s nullglob
files=("$records"/game-*-score-*.chrec)
[ "${#files[@]}" -eq 1 ] || fail "recordings: $(ls "$records"); the program said: $(cat "$e2e_tmp/program.log")"
file="${files[0]}"
score="$(sed -n 's/.*Score: //p' <<<"$last_caption" | tr -d ,)"
[[ "$file" == *"-score-$score.chrec" ]] || fail "$file is not named by the score $score"

# Headless: the same game to the end the footer gives, with the window's last caption.
"$replay" --recording "$file" >"$e2e_tmp/trace.jsonl" 2>"$e2e_tmp/replay.err" ||
  fail "chomper-replay --recording exited $?: $(cat "$e2e_tmp/replay.err")"
lives="$(sed -n 's/.*Lives: \([0-9]*\).*/\1/p' <<<"$last_caption")"
level="$(sed -n 's/.*Level \([0-9]\) of 5.*/\1/p' <<<"$last_caption")"
status="$(grep '"ev":"status"' "$e2e_tmp/trace.jsonl" | tail -n 1)"
[[ "$status" == *"\"lives\":$lives,\"level\":$level,\"score\":$score,"* ]] ||
  fail "the last status played back, $status, is not the caption '$last_caption'"
end="$(tail -n 1 "$e2e_tmp/trace.jsonl")"
[[ "$end" =~ ^\{\"ev\":\"end\",\"ms\":[0-9]+,\"result\":\"quit\",\"level\":$level,\"lives\":$lives,\"score\":$score\}$ ]] ||
  fail "end line $end"
for ev in '"ev":"help"' '"key":"P"' '"key":"Escape"' '"vk":37,"down":true' '"vk":40,"down":true'; do
  grep -q "$ev" "$e2e_tmp/trace.jsonl" || fail "the trace lacks $ev"
done

# Watched: a game window of its own, the recorded captions, closed at the end.
settings="$XDG_CONFIG_HOME/Chomper-Valdoro/Chomper-Valdoro.ini"
settings_before="$(cat "$settings" 2>/dev/null || true)"
# watch [PAUSE_SECONDS]: plays the recording back to its end, the viewer pausing it that long
# once the game shows; sets seen (the window's last caption), titles (every caption it had, one a
# line) and took (ms from the program's start to the window's end). The captions are those the
# server was told, in order, as a spy on the window's name saw them: the last one may stand for a
# moment only before the window closes, too short for looking at the title now and then.
ended() { ! kill -0 "$1" 2>/dev/null; }
watch() {
  local started deadline=$((SECONDS + 60)) spy names="$e2e_tmp/watched-names.log"
  started="$(date +%s%N)"
  start_program "$program" --watch "$file"
  watched="$(wait_window "ChomperValdoro|Chomper-Valdoro .*" 10)"
  xprop -spy -id "$watched" _NET_WM_NAME >"$names" 2>&1 &
  spy=$!
  e2e_pids+=("$spy")
  wait_for 10 playing "$watched" || fail "the playback shows no game: '$(title_of "$watched")'"
  if [ -n "${1:-}" ]; then
    press "$watched" p
    sleep "$1"
    press "$watched" p
  fi
  while ! gone "$watched"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the playback did not end: '$(title_of "$watched")'"
    sleep 0.05
  done
  took=$((($(date +%s%N) - started) / 1000000))
  wait_exit 10
  # The window is destroyed with the program, which ends the spy.
  wait_for 5 ended "$spy" || kill "$spy"
  titles="$(sed -n 's/^_NET_WM_NAME([A-Z0-9_]*) = "\(.*\)"$/\1/p' "$names")"
  seen="$(tail -n 1 <<<"$titles")"
}
watch
[ "$seen" = "$last_caption" ] || fail "the playback ended on '$seen', not '$last_caption'"
[ "$(cat "$settings" 2>/dev/null || true)" = "$settings_before" ] || fail "watching wrote settings"
# The recorded pause, help box and minimise each named after the caption while they last.
for stand in "paused when recorded" "help box open when recorded" "minimised when recorded"; do
  grep -qE "^Chomper-Valdoro .*Score: [0-9,]+   \($stand\)\$" <<<"$titles" ||
    fail "no title said '$stand'; the titles were: $(sort -u <<<"$titles")"
done
unpaused=$took
# At the recorded speed: as long as the recorded game, its start pause and its own pause included.
end_ms="$(sed -n 's/.*"ev":"end","ms":\([0-9]*\).*/\1/p' "$e2e_tmp/trace.jsonl")"
[ "$unpaused" -ge "$end_ms" ] && [ "$unpaused" -le $((end_ms + 8000)) ] ||
  fail "the playback took $unpaused ms, the recorded game $end_ms ms"
watch 4
[ "$seen" = "$last_caption" ] || fail "the paused playback ended on '$seen', not '$last_caption'"
[ "$took" -ge $((unpaused + 3000)) ] || fail "a 4 s pause made the playback last $took ms, against $unpaused ms"

# Escape ends a playback early.
start_program "$program" --watch "$file"
watched="$(wait_window "ChomperValdoro|Chomper-Valdoro .*" 10)"
wait_for 10 playing "$watched" || fail "the playback shows no game: '$(title_of "$watched")'"
press "$watched" Escape
wait_exit 10

echo "PASS"
