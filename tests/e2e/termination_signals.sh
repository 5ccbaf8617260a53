#!/usr/bin/env bash
# One way out from every state. SIGTERM, SIGINT and SIGHUP end the program with 0 within 2 s,
# whatever stands in front of the game: the start jingle (a play that is waited for), the running
# game (its recording then ends with its end section), the help box before the options panel (no
# panel opens), the name box (the name typed so far is stored, no table box opens), the tutorial
# window (modal over the launcher). A second signal on the way out ends the program at once. A
# window manager's close of the game window with the F1 box up closes it within 1 s; a close of
# the launcher with a game's box up closes the launcher alone, and the game goes on.
source "$(dirname "$0")/sound_lib.sh"
program="$1"
replay="$(dirname "$program")/chomper-replay"
records="$e2e_tmp/records"

start_display 1024 768
start_sound_server
ini="$XDG_CONFIG_HOME/Chomper-Valdoro/Chomper-Valdoro.ini"

now_ms() { date +%s%3N; }

# ends_within MS STATUS [REGEX]: the program ends within MS milliseconds with that exit status,
# and no window whose title matches REGEX whole shows meanwhile.
ends_within() {
  local limit="$1" expected="$2" forbidden="${3:-}" start status=0
  start="$(now_ms)"
  while kill -0 "$program_pid" 2>/dev/null; do
    [ $(($(now_ms) - start)) -le "$limit" ] || fail "$case: still running after $limit ms"
    if [ -n "$forbidden" ] && window_named "$forbidden" >/dev/null; then
      fail "$case: a window '$forbidden' opened on the way out"
    fi
    sleep 0.05
  done
  wait "$program_pid" || status=$?
  [ "$status" -eq "$expected" ] || fail "$case: ended with status $status: $(cat "$e2e_tmp/program.log")"
  echo "$case: ended with $status after $(($(now_ms) - start)) ms"
}

# The help box before the options panel: the program's one box titled so that is not the name box.
open_help_box() {
  launcher="$(wait_window "Select Program" 15)"
  click "$launcher" "${chomper_button[@]}"
  box="$(wait_window "Chomper-Valdoro" 10)"
}

# The name box after the ghosts have taken every life of a game that scored.
open_name_box() {
  rm -f "$ini"
  launcher="$(wait_window "Select Program" 15)"
  start_game_with_sound "$launcher"
  steer_until_scoring "$game" Left || fail "$case: the hero ate nothing: '$(title_of "$game")'"
  wait_for 240 window_named "Chomper-Valdoro" || fail "$case: no name box: '$(title_of "$game")'"
  box="$(wait_window "Chomper-Valdoro" 10)"
  press "$box" A l i c e
}

# The F1 box over a running game.
open_f1_box() {
  launcher="$(wait_window "Select Program" 15)"
  start_game_with_sound "$launcher"
  press "$game" F1
  box="$(wait_window "Chomper-Valdoro" 10)"
}

for case in "TERM during-jingle" "INT during-jingle" "TERM playing" "INT playing" "HUP recorded" \
  "TERM help-box" "TERM name-box" "HUP tutorial" "TERM+INT playing" "close-game f1-box" "close-launcher f1-box" \
  "close-launcher help-box"; do
  read -r way moment <<<"$case"
  rm -rf "$records"
  start_program_with_sound "$program" --record "$records"
  case "$moment" in
    during-jingle | playing | recorded)
      launcher="$(wait_window "Select Program" 15)"
      start_game_with_sound "$launcher"
      wait_for 5 program_on_sound_server || fail "$case: the program is not on the sound server"
      if [ "$moment" = during-jingle ]; then
        sleep 0.5
      else
        steer_until_scoring "$game" Left || fail "$case: the hero ate nothing: '$(title_of "$game")'"
      fi
      ;;
    help-box) open_help_box ;;
    tutorial)
      launcher="$(wait_window "Select Program" 15)"
      click "$launcher" "${tutorial_button[@]}"
      wait_window "Form1" 10 >/dev/null
      ;;
    name-box) open_name_box ;;
    f1-box) open_f1_box ;;
  esac

  case "$way" in
    TERM+INT)
      # Both signals arrive together once the program runs again: the second one ends it at once,
      # as SIGTERM or SIGINT ends a program that does not catch them.
      kill -STOP "$program_pid"
      kill -TERM "$program_pid"
      kill -INT "$program_pid"
      kill -CONT "$program_pid"
      start="$(now_ms)"
      wait_for 2 eval '! kill -0 "$program_pid"' || fail "$case: still running"
      status=0
      wait "$program_pid" || status=$?
      [ "$status" -eq 130 ] || [ "$status" -eq 143 ] || fail "$case: ended with status $status"
      echo "$case: killed by the second signal (status $status) within $(($(now_ms) - start)) ms"
      ;;
    close-game)
      start="$(now_ms)"
      close_window "$game"
      wait_for 1 gone "$game" || fail "$case: the game window stayed"
      echo "$case: game window gone after $(($(now_ms) - start)) ms"
      program_alive || fail "$case: the program ended with the game window"
      gone "$box" || fail "$case: the F1 box stayed"
      close_window "$launcher"
      wait_exit 5
      ;;
    close-launcher)
      close_window "$launcher"
      wait_for 1 gone "$launcher" || fail "$case: the launcher stayed"
      # The game goes on once its box is answered, and the program ends with its window.
      press "$box" Return
      wait_for 5 gone "$box" || fail "$case: the box stayed"
      if [ "$moment" = help-box ]; then
        game="$(wait_window "ChomperValdoro")"
        press "$game" Return
        wait_for 10 playing "$game" || fail "$case: no game after Start: '$(title_of "$game")'"
      fi
      playing "$game" || fail "$case: the game is gone: '$(title_of "$game")'"
      steer_until_scoring "$game" Right || fail "$case: the game went on without playing"
      end_game "$game"
      wait_exit 5
      echo "$case: the game went on and the program ended with it"
      ;;
    *)
      kill -s "$way" "$program_pid"
      case "$moment" in
        help-box) ends_within 2000 0 "ChomperValdoro" ;;
        name-box) ends_within 2000 0 "Top 10 Scores" ;;
        *) ends_within 2000 0 ;;
      esac
      ;;
  esac

  case "$moment" in
    name-box)
      grep -qx "Name%201=Alice" "$ini" || fail "$case: the name was not stored: $(cat "$ini")"
      ;;
    recorded)
      shopt -s nullglob
      files=("$records"/*.chrec)
      [ "${#files[@]}" -eq 1 ] || fail "$case: recordings: $(ls "$records")"
      "$replay" --recording "${files[0]}" >"$e2e_tmp/replayed.jsonl" 2>"$e2e_tmp/replayed.err" ||
        fail "$case: the recording does not replay: $(cat "$e2e_tmp/replayed.err")"
      ;;
  esac
done
echo "PASS"
