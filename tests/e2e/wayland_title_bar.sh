#!/usr/bin/env bash
# The title bar the program draws itself on a Wayland compositor that draws none, used as a player
# uses it: Weston runs in a window of Xvfb (its X11 backend), so clicks and keys reach it. A drag on
# the launcher's bar moves the launcher; the help box's bar shows the box's title and the buttons
# the box has on X11; its close button closes it as on X11, so the options panel follows; the game
# window's close button closes the game window, the launcher's minimise button takes the launcher
# off the screen, and the program ends with 0 on SIGTERM.
source "$(dirname "$0")/launcher_lib.sh"
source "$(dirname "$0")/wayland_lib.sh"
program="$1"
background="#204060"

# On X11: the launcher's outer width, the help box's width and the buttons it asks the window
# manager for, and the options panel's width.
start_display 1280 1024
start_program "$program"
open_from_launcher
read -r left right _ < <(xprop -id "$launcher" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
read -r w _ < <(client_size "$launcher")
launcher_w=$((w + left + right))
help="$(wait_window "Chomper-Valdoro" 15)"
help_buttons="$(x11_buttons "$help")"
read -r help_w _ < <(client_size "$help")
press "$help" Return
read -r panel_w _ < <(client_size "$(wait_window "ChomperValdoro")")
echo "on X11: a launcher $launcher_w wide, a help box $help_w wide asking for $help_buttons, a panel $panel_w wide"
kill "$program_pid"
wait_exit 10

# Weston, its screen a window of the X display.
start_weston --backend=x11-backend.so --use-pixman --width=1024 --height=768
weston_window() { wmctrl -l | awk '/Weston Compositor/ { print $1; exit }' | grep .; }
wait_for 10 weston_window || fail "no window of weston's on the X display"
weston="$(weston_window)"
wait_settled "$weston"

# The compositor follows the pointer from the moment it enters its window, and draws it itself.
xdotool mousemove 0 0 sleep 0.2 mousemove --window "$weston" 1023 767

# shot NAME: the compositor's screen, with the pointer parked in its bottom right corner first
# and that corner, where the pointer is drawn, painted over.
shot() {
  xdotool mousemove --window "$weston" 1023 767
  sleep 0.3
  import -silent -window "$weston" png:- |
    convert - -fill "$background" -draw "rectangle 1000,744 1023,767" "$e2e_tmp/$1.png"
  if [ -n "${E2E_SHOTS:-}" ]; then mkdir -p "$E2E_SHOTS" && cp "$e2e_tmp/$1.png" "$E2E_SHOTS/"; fi
}
# active_bar NAME: "WIDTH HEIGHT X Y" of the active window's title bar in shot NAME: the one band
# of the toolkit's highlight colour, which the program's bar of the active window is filled with.
highlight="srgb(48,140,198)"
active_bar() {
  convert "$e2e_tmp/$1.png" -fill black +opaque "$highlight" -fill white -opaque "$highlight" -trim \
    -format '%w %h %X %Y\n' info: | sed 's/+//g'
}
# bar_seen NAME WIDTH: a shot NAME shows an active window's bar of that width; sets box_*, top.
bar_seen() {
  shot "$1"
  read -r box_w top box_x box_y < <(active_bar "$1")
  [ "$box_w" = "$2" ] && [ "$top" -ge 16 ]
}
# click_at X Y: a click at that point of the compositor's screen.
click_at() { xdotool mousemove --window "$weston" "$1" "$2" sleep 0.2 click 1; }
# click_button INDEX_FROM_RIGHT: a click on that button of the active bar (0: the rightmost).
click_button() {
  local side=$((top - 8))
  click_at $((box_x + box_w - 6 - side / 2 - $1 * (side + 4))) $((box_y + top / 2))
}
# background_only NAME: shot NAME shows the background alone.
background_only() {
  shot "$1"
  [ "$(convert "$e2e_tmp/$1.png" -fill white -opaque "$background" -fill black +opaque white -format '%[fx:mean]' info:)" = 1 ]
}

QT_QPA_PLATFORM=wayland SDL_AUDIODRIVER=dummy "$program" >"$e2e_tmp/program.log" 2>&1 &
program_pid=$!
e2e_pids+=("$program_pid")

# A drag on the launcher's bar, beside its caption, moves the launcher by as much.
wait_for 15 bar_seen launcher "$launcher_w" || fail "no active launcher bar $launcher_w wide on the screen: '$box_w ${top:-} $box_x $box_y'"
from_x=$((box_x + 60))
from_y=$((box_y + top / 2))
before="$box_x $box_y"
xdotool mousemove --window "$weston" "$from_x" "$from_y" sleep 0.2 mousedown 1
for step in 1 2 3 4 5; do xdotool mousemove --window "$weston" $((from_x + 24 * step)) $((from_y + 16 * step)) sleep 0.05; done
xdotool mouseup 1
moved() { bar_seen moved "$launcher_w" && [ "$box_x $box_y" = "$(awk '{ print $1 + 120, $2 + 80 }' <<<"$before")" ]; }
wait_for 5 moved || fail "the launcher's bar at $before is at $box_x $box_y after a drag by 120, 80"
echo "launcher: dragged by its bar from $before to $box_x $box_y"
launcher_bar="$box_w $top $box_x $box_y"

# Chompmaster: the help box, its bar with its title and its buttons as on X11.
click_at $((box_x + chomper_button[0])) $((box_y + top + chomper_button[1]))
wait_for 10 bar_seen help "$help_w" || fail "no help box's bar $help_w wide: '$box_w $top $box_x $box_y'"
same_buttons help "$help_buttons" "help box"
mapfile -t runs < <(title_runs help)
[ "${#runs[@]}" -ge 3 ] || fail "the help box's bar shows no title: ${runs[*]}"
# Its close button closes it as the window manager's does on X11: the options panel follows.
click_button 0
wait_for 10 bar_seen panel "$panel_w" || fail "no options panel after the help box's close button: '$box_w $top $box_x $box_y'"
echo "help box: closed by its close button, the options panel shows"

# Start, then the game window's close button: the game window goes, the launcher stays.
# Keys go to the compositor's window, which holds the X focus, and on to the panel, its active window.
xdotool key Return
game_bar() { bar_seen game 768; }
wait_for 10 game_bar || fail "no game window's bar 768 wide after Start: '$box_w $top $box_x $box_y'"
click_button 0
launcher_alone() {
  shot alone
  [ "$(convert "$e2e_tmp/alone.png" -fill white -opaque "$background" -fill black +opaque white -trim \
    -format '%w %h %X %Y' info: | sed 's/+//g' | awk '{ print $1, $3, $4 }')" = "$(awk '{ print $1, $3, $4 }' <<<"$launcher_bar")" ]
}
wait_for 10 launcher_alone || fail "the game window's close button left more than the launcher on the screen"
kill -0 "$program_pid" || fail "the program ended with the game window"
echo "game window: closed by its close button, the launcher stays"

# The launcher's minimise button takes it off the screen; the program goes on until SIGTERM.
read -r box_w top box_x box_y <<<"$launcher_bar"
click_button 2
wait_for 10 background_only minimised || fail "the launcher stayed on the screen after its minimise button"
kill -0 "$program_pid" || fail "the program ended with the launcher minimised"
echo "launcher: minimised by its minimise button"
kill "$program_pid"
wait_exit 5
if grep -i "error\|warning" "$e2e_tmp/program.log"; then fail "the program complained on Wayland"; fi
echo "PASS"
