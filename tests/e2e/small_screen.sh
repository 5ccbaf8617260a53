#!/usr/bin/env bash
# A screen exactly 800 pixels wide: the panel offers only the small maze (the Large caption is
# greyed out, the Small one is not); a click on Start starts a game, and closing its window
# politely while it is minimised ends the game.
source "$(dirname "$0")/launcher_lib.sh"
program="$1"

start_display 800 600
start_program "$program"
open_options_panel
focus "$form"
screenshot "$e2e_tmp/panel.png"
read -r cx cy < <(client_origin "$form")
# optMazeSize(0) and (1) lie at (24, 24) and (24, 48) in fraMazeSize, which lies at (48, 176);
# their captions start after the round button.
small_dark="$(dark_pixels "$e2e_tmp/panel.png" 260 13 $((cx + 92)) $((cy + 200)))"
large_dark="$(dark_pixels "$e2e_tmp/panel.png" 260 13 $((cx + 92)) $((cy + 224)))"
[ "$small_dark" -gt 40 ] || fail "the Small caption is not drawn ($small_dark dark pixels)"
[ "$large_dark" -lt 5 ] || fail "the Large caption is not greyed out ($large_dark dark pixels)"

# Start (pbOK at 176, 328, 81 x 25) by a click this time.
xdotool mousemove $((cx + 216)) $((cy + 340)) click 1
caption_running() { [[ "$(xdotool getwindowname "$form")" == "Chomper-Valdoro "* ]]; }
wait_for 10 caption_running || fail "the game did not start (the panel was at $cx $cy, is at $(geometry_of "$form"))"
steer_until_scoring "$form" Left || fail "the game does not run: '$(title_of "$form")'"
# Closed from the taskbar while minimised: the game must not keep waiting for a restore.
xdotool windowminimize "$form"
wait_for 5 unmapped "$form" || fail "the window did not minimise"
hidden() { xprop -id "$form" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN; }
wait_for 5 hidden || fail "the window manager did not mark the window hidden"
wmctrl -i -c "$form"
wait_for 10 gone "$form" || fail "the game window stayed after its close"
close_window "$launcher"
wait_exit 10
echo "PASS"
