#!/usr/bin/env bash
# --watch of a large-maze recording on an 800 x 600 screen, too small for that maze: the window is
# shown whole, frame and all, inside the screen, the maze in it scaled down smoothly to fit, and
# nothing is printed; the playback runs to its end and the program exits with 0.
source "$(dirname "$0")/launcher_lib.sh"
program="$1"
render="$(dirname "$program")/chomper-render"
records="$e2e_tmp/records"

# The recording: the autopilot plays a few seconds on the large maze of a 1024 x 768 screen.
start_display 1024 768
start_program "$program" --record "$records" --demo
open_from_launcher
help="$(wait_window "Chomper-Valdoro" 15)"
press "$help" Return
form="$(wait_window "ChomperValdoro")"
# optMazeSize(1) lies at (24, 48) in fraMazeSize, which lies at (48, 176).
click "$form" 78 230
press "$form" Return
wait_for 10 playing "$form" || fail "no game after Start: '$(title_of "$form")'"
sleep 4
finish_recorded_demo "$records"

# Watched on a screen of its own, 800 x 600.
rm "$e2e_tmp/displayfd"
start_display 800 600
start_program "$program" --watch "$recording"
watched="$(wait_window "Chomper-Valdoro .*" 15)"
press "$watched" p  # held still for the pictures
sleep 0.5
wait_settled "$watched"
read -r x y w h < <(geometry_of "$watched")
read -r left right top bottom < <(xprop -id "$watched" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
[ $((x - left)) -ge 0 ] && [ $((y - top)) -ge 0 ] && [ $((x + w + right)) -le 800 ] &&
  [ $((y + h + bottom)) -le 600 ] ||
  fail "the window, client $w x $h at $x,$y with frame $left $right $top $bottom, is not inside the screen"

# The maze's own size and picture at the start of the level, to set the window against.
"$render" --scene "$e2e_tmp/scene.png" --maze large --level 1 || fail "chomper-render failed"
read -r mw mh <<<"$(identify -format '%w %h' "$e2e_tmp/scene.png")"
[ "$w" -lt "$mw" ] && [ "$h" -lt "$mh" ] || fail "the client area, $w x $h, is not smaller than the maze, $mw x $mh"
# The whole maze, not a part of it: the client area has the maze's shape, to a pixel.
awk -v w="$w" -v h="$h" -v mw="$mw" -v mh="$mh" 'BEGIN {exit !(w * mh - h * mw <= mh && h * mw - w * mh <= mw)}' ||
  fail "the client area, $w x $h, does not have the shape of the maze, $mw x $mh"

# Scaled smoothly: the picture is the scene made smaller (the actors and a few pellets differ),
# and its blended edges give it many more colours than the maze's own handful.
screenshot "$e2e_tmp/watched.png"
convert "$e2e_tmp/watched.png" -crop "${w}x${h}+${x}+${y}" +repage "$e2e_tmp/client.png"
[ -n "${E2E_SHOTS:-}" ] && mkdir -p "$E2E_SHOTS" && cp "$e2e_tmp/client.png" "$E2E_SHOTS/watch-800x600.png"
convert "$e2e_tmp/scene.png" -resize "${w}x${h}!" "$e2e_tmp/scene-small.png"
error="$( (compare -metric RMSE "$e2e_tmp/client.png" "$e2e_tmp/scene-small.png" null: 2>&1 || true) | sed 's/.*(\(.*\))/\1/')"
awk -v e="$error" 'BEGIN {exit !(e < 0.12)}' || fail "the window does not show the maze scaled down (RMSE $error)"
colours="$(distinct_colours "$e2e_tmp/client.png" "$w" "$h" 0 0)"
[ "$colours" -gt 64 ] || fail "the maze is not scaled smoothly: $colours colours"

press "$watched" p
press "$watched" Escape
wait_for 10 gone "$watched" || fail "Escape did not end the playback"
wait_exit 10
[ ! -s "$e2e_tmp/program.log" ] || fail "the program said: $(cat "$e2e_tmp/program.log")"
echo "PASS"
