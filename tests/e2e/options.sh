#!/usr/bin/env bash
# The three programs read their command lines alike (-h and --help, a misspelt line named with a
# "Try" line and exit 2); and the window program refuses options that cannot go together, or one
# given twice, with one line and exit 2, before any window or folder is made.
source "$(dirname "$0")/launcher_lib.sh"
program="$1"
bin="$(dirname "$program")"

for tool in chomper-valdoro chomper-replay chomper-render; do
  for help in -h --help; do
    "$bin/$tool" "$help" >"$e2e_tmp/help" 2>&1 || fail "$tool $help failed"
    [ "$(head -n 1 "$e2e_tmp/help")" = "Usage: $tool [OPTION]..." ] || fail "$tool $help: $(head -n 1 "$e2e_tmp/help")"
  done
  for bad in "--bogus|unknown option '--bogus'" "--bogus=1|unknown option '--bogus'" "stray|unexpected argument 'stray'"; do
    status=0
    "$bin/$tool" "${bad%%|*}" >"$e2e_tmp/out" 2>"$e2e_tmp/err" || status=$?
    [ "$status" -eq 2 ] || fail "$tool ${bad%%|*}: exit $status"
    [ "$(cat "$e2e_tmp/err")" = "$tool: ${bad#*|}"$'\n'"Try '$tool --help'." ] || fail "$tool ${bad%%|*}: $(cat "$e2e_tmp/err")"
    [ ! -s "$e2e_tmp/out" ] || fail "$tool ${bad%%|*} wrote to standard output"
  done
done
for missing in "chomper-valdoro --record" "chomper-replay --seed" "chomper-render --scene="; do
  read -r tool option <<<"$missing"
  status=0
  "$bin/$tool" "$option" 2>"$e2e_tmp/err" || status=$?
  [ "$status" -eq 2 ] && grep -qx "$tool: option '${option%=}' needs a value" "$e2e_tmp/err" ||
    fail "$missing: exit $status, $(cat "$e2e_tmp/err")"
done

# A real recording to watch: a demo game, ended by Escape once it has scored.
records="$e2e_tmp/records"
start_display 1024 768
start_program "$program" --record "$records" --demo
start_game
wait_for 20 score_above "$form" 0 || fail "the demo did not score: '$(title_of "$form")'"
finish_recorded_demo "$records"

# refused LINE ARGUMENT...: exit 2 with that one line alone, and nothing made.
made="$e2e_tmp/made"
refused() {
  local line="$1" status=0
  shift
  timeout 20 "$program" "$@" >"$e2e_tmp/out" 2>"$e2e_tmp/err" || status=$?
  [ "$status" -eq 2 ] || fail "$*: exit $status, $(cat "$e2e_tmp/err")"
  [ "$(cat "$e2e_tmp/err")" = "chomper-valdoro: $line" ] || fail "$*: $(cat "$e2e_tmp/err")"
  [ ! -s "$e2e_tmp/out" ] || fail "$*: wrote to standard output"
  [ ! -e "$made" ] && [ ! -e "$made-2" ] || fail "$*: made $(ls -d "$made"*)"
}
refused "--record and --watch do not go together" --record "$made" --watch "$recording"
refused "--record and --watch do not go together" --watch="$recording" --record="$made"
refused "--demo and --watch do not go together" --demo --watch "$recording"
refused "--record is given twice" --record "$made" --record "$made-2"
refused "--watch is given twice" --watch "$recording" --watch "$recording"
refused "--frame-log is given twice" --frame-log "$made" --frame-log "$made-2"
no_window_named "Chomper-Valdoro.*" || fail "a refused line opened a window"
echo "PASS"
