#!/usr/bin/env bash
# A game whose program is killed mid-game leaves a recording of the frames written so far:
# chomper-replay plays them and says it is cut short, and so does --watch, which plays it as far
# as it goes, then ends with the same line and exit code.
source "$(dirname "$0")/launcher_lib.sh"
program="$1"
replay="$(dirname "$program")/chomper-replay"
records="$e2e_tmp/records"

start_display 1024 768
start_program "$program" --record "$records"
start_game
steer_until_scoring "$form" Left || fail "the score did not rise: '$(title_of "$form")'"
shopt -s nullglob
files=("$records"/game-*.chrec)
[ "${#files[@]}" -eq 1 ] || fail "recordings of the game: $(ls "$records")"
# Killed once a chunk of frames is on the disk (later if the hero is caught meanwhile).
chunk_written() { [ "$(stat -c %s "${files[0]}")" -gt 200 ]; }
wait_for 30 chunk_written || fail "nothing was written of the game but its start"
kill -KILL "$program_pid"
wait "$program_pid" 2>/dev/null || true
[ -f "${files[0]}" ] || fail "killed game's files: $(ls "$records")"
status=0
"$replay" --recording "${files[0]}" >"$e2e_tmp/killed.jsonl" 2>"$e2e_tmp/killed.err" || status=$?
[ "$status" -eq 2 ] || fail "a killed game's recording gave exit code $status"
grep -qE "^chomper-replay: .*: truncated: the recording ends after frame ([6-9][0-9]|[1-9][0-9]{2,}), without its footer$" \
  "$e2e_tmp/killed.err" || fail "killed game: $(cat "$e2e_tmp/killed.err")"
# Watched, it plays as far as it goes and closes, then says it was cut short, as chomper-replay does.
start_program "$program" --watch "${files[0]}"
watched="$(wait_window "Chomper-Valdoro .*" 10)"
[ ! -s "$e2e_tmp/program.log" ] || fail "said before the playback: $(cat "$e2e_tmp/program.log")"
wait_for 30 gone "$watched" || fail "the playback did not end: '$(title_of "$watched")'"
wait_for 10 eval '! program_alive' || fail "the program is still running"
status=0
wait "$program_pid" || status=$?
[ "$status" -eq 2 ] || fail "watching the killed game's recording ended with $status: $(cat "$e2e_tmp/program.log")"
[ "$(sed 's/^chomper-valdoro: //' "$e2e_tmp/program.log")" = "$(sed 's/^chomper-replay: //' "$e2e_tmp/killed.err")" ] ||
  fail "--watch said '$(cat "$e2e_tmp/program.log")', chomper-replay '$(cat "$e2e_tmp/killed.err")'"
echo "PASS"
