#!/usr/bin/env bash
# A screen 799 pixels wide: the help box, then "Too Small!", and the program ends with no game.
source "$(dirname "$0")/launcher_lib.sh"
program="$1"

start_display 799 600
start_program "$program"
open_from_launcher
answer_help_box
box="$(wait_window "Too Small!")"
no_window_named "ChomperValdoro" || fail "the game window showed on a narrow screen"
press "$box" Return
close_window "$launcher"
wait_exit 10
echo "PASS"
