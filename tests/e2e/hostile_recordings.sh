#!/usr/bin/env bash
# Recordings that cannot be played, given to --watch: a file that inflates, a named pipe without
# a writer, a folder. Each is refused at once with exit 2 and the line chomper-replay prints for
# it, before any window opens. Then a game recorded under a file-size limit: the limit is a failed
# write, told once, and the file is named as incomplete, not by a score it does not hold.
source "$(dirname "$0")/launcher_lib.sh"
program="$1"
replay="$(dirname "$program")/chomper-replay"

start_display 1024 768

# refused FILE: --watch FILE ends with 2 (not stopped after 10 s, nor for want of the memory that
# ulimit leaves it), saying what chomper-replay says, and no window showed.
refused() {
  local file="$1" status=0 replay_status=0
  "$replay" --recording "$file" >/dev/null 2>"$e2e_tmp/replay.err" || replay_status=$?
  [ "$replay_status" -eq 2 ] || fail "chomper-replay gave $replay_status for $file: $(cat "$e2e_tmp/replay.err")"
  (ulimit -v 4000000; exec timeout 10 env SDL_AUDIODRIVER=dummy "$program" --watch "$file") \
    >"$e2e_tmp/watch.log" 2>&1 || status=$?
  [ "$status" -eq 2 ] || fail "--watch $file ended with $status: $(cat "$e2e_tmp/watch.log")"
  [ "$(sed 's/^chomper-valdoro: //' "$e2e_tmp/watch.log")" = "$(sed 's/^chomper-replay: //' "$e2e_tmp/replay.err")" ] ||
    fail "--watch said '$(cat "$e2e_tmp/watch.log")', chomper-replay '$(cat "$e2e_tmp/replay.err")'"
  no_window_named "Chomper-Valdoro.*" || fail "--watch $file opened a window"
}
python3 "$(dirname "$0")/hostile_recording.py" "$e2e_tmp/inflating.chrec" 16
refused "$e2e_tmp/inflating.chrec"
mkfifo "$e2e_tmp/pipe.chrec"
refused "$e2e_tmp/pipe.chrec"
mkdir "$e2e_tmp/folder.chrec"
refused "$e2e_tmp/folder.chrec"

# Under a 1 KB file-size limit, which the first chunk of frames passes: the program goes on, and
# ends with 0 when its windows close.
records="$e2e_tmp/records"
(ulimit -f 1; exec env SDL_AUDIODRIVER=dummy "$program" --record "$records") >"$e2e_tmp/program.log" 2>&1 &
program_pid=$!
e2e_pids+=("$program_pid")
start_game
steer_until_scoring "$form" Left || fail "the score did not rise: '$(title_of "$form")'"
told() { grep -q "cannot write the recording" "$e2e_tmp/program.log"; }
wait_for 20 told || fail "nothing was said of the limit: $(cat "$e2e_tmp/program.log")"
press "$form" Escape
wait_for 10 gone "$form" || fail "the game window stayed open"
close_window "$launcher"
wait_exit 10
shopt -s nullglob
files=("$records"/*.chrec)
[ "${#files[@]}" -eq 1 ] && [[ "${files[0]}" == *-incomplete.chrec ]] || fail "recordings: $(ls "$records")"
[ "$(grep -c . "$e2e_tmp/program.log")" -eq 1 ] || fail "said more than once: $(cat "$e2e_tmp/program.log")"
grep -qx "cannot write the recording .* (File too large): what was written is kept as ${files[0]}" \
  "$e2e_tmp/program.log" || fail "said: $(cat "$e2e_tmp/program.log")"
status=0
"$replay" --recording "${files[0]}" >/dev/null 2>"$e2e_tmp/replay.err" || status=$?
[ "$status" -eq 2 ] || fail "the incomplete recording gave $status: $(cat "$e2e_tmp/replay.err")"
echo "PASS"
