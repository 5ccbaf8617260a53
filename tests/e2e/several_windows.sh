#!/usr/bin/env bash
# Several windows at once: two game windows with their panels, a second game started while the
# first runs (it runs inside the first game's event pumping), then the launcher and both game
# windows closed in several orders while the second game runs. The program never crashes, stays
# while any window is open and ends, with status 0, once the last one has closed.
source "$(dirname "$0")/launcher_lib.sh"
program="$1"

start_display 1024 768

# run_order NAME...: a fresh program, two games running, then the windows closed in that order.
run_order() {
  start_program "$program"
  local launcher g1 g2
  launcher="$(wait_window "Select Program" 15)"
  g1="$(open_game "$launcher")"
  g2="$(open_game "$launcher")"
  count_is ChomperValdoro 2 || fail "two Chompmaster clicks did not give two panels"

  press "$g1" Return
  wait_for 10 playing "$g1" || fail "the first game did not start: '$(title_of "$g1")'"
  steer_until_scoring "$g1" Left || fail "the first game does not run: '$(title_of "$g1")'"
  press "$g2" Return
  wait_for 10 playing "$g2" || fail "the second game did not start: '$(title_of "$g2")'"
  steer_until_scoring "$g2" Left || fail "the second game does not run: '$(title_of "$g2")'"
  shot "two-games"

  local name wid last="${!#}"
  for name in "$@"; do
    case "$name" in
      launcher) wid="$launcher" ;;
      first) wid="$g1" ;;
      second) wid="$g2" ;;
    esac
    close_window "$wid"
    wait_for 10 gone "$wid" || fail "order $*: the $name window did not close"
    if [ "$name" != "$last" ]; then
      sleep 0.5
      program_alive || fail "order $*: the program ended when the $name window closed"
    fi
  done
  wait_exit 15
  echo "order $*: ended cleanly"
}

run_order first launcher second
run_order launcher second first
run_order second first launcher
run_order launcher first second
run_order first second launcher
run_order second launcher first
echo "PASS"
