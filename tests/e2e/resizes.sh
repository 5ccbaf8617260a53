#!/usr/bin/env bash
# Every change of size or state during a game is answered: real drags of the frame's corner grips,
# a move with a resize in one request, maximise, fullscreen, and a restore from minimised each end
# within 1 s with the client area at the maze's size, the window centred on the screen, and the
# maze's border walls on screen as drawn (nothing stale where the window had grown).
source "$(dirname "$0")/launcher_lib.sh"
program="$1"
render="$2"
screen_w=1280
screen_h=1024

start_display "$screen_w" "$screen_h"
start_program "$program"
"$render" --scene "$e2e_tmp/art.png"
# extents WINDOW: "LEFT RIGHT TOP BOTTOM" of the frame the window manager puts around it.
extents() { xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g'; }

# settled: the client area is the maze's, centred (within a pixel of rounding).
settled() {
  local x y w h left right top bottom
  read -r x y < <(client_origin "$form")
  read -r w h < <(client_size "$form")
  read -r left right top bottom < <(extents "$form")
  [ "$w" -eq 768 ] && [ "$h" -eq 576 ] || return 1
  local dx=$(( (x - left) - (screen_w - (w + left + right)) / 2 ))
  local dy=$(( (y - top) - (screen_h - (h + top + bottom)) / 2 ))
  [ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ]
}

# border_as_drawn: the outer ring of wall cells on screen equals the picture of the maze.
border_as_drawn() {
  local x y
  read -r x y < <(client_origin "$form")
  screenshot "$e2e_tmp/now.png"
  convert "$e2e_tmp/now.png" -crop "768x576+$x+$y" +repage "$e2e_tmp/client.png"
  local cut
  for cut in 768x32+0+0 768x32+0+544 32x576+0+0 32x576+736+0; do
    convert "$e2e_tmp/client.png" -crop "$cut" +repage "$e2e_tmp/shown-cut.png"
    convert "$e2e_tmp/art.png" -crop "$cut" +repage "$e2e_tmp/art-cut.png"
    [ "$(compare -metric AE "$e2e_tmp/shown-cut.png" "$e2e_tmp/art-cut.png" null: 2>&1)" = 0 ] || return 1
  done
}

# drag CORNER DX DY: presses the corner grip of the frame, moves in steps, releases.
drag() {
  local x y w h left right top bottom gx gy
  read -r x y < <(client_origin "$form")
  read -r w h < <(client_size "$form")
  read -r left right top bottom < <(extents "$form")
  gy=$((y + h + bottom - 2))
  if [ "$1" = right ]; then gx=$((x + w + right - 2)); else gx=$((x - left + 2)); fi
  xdotool mousemove "$gx" "$gy" mousedown 1
  local step
  for step in 1 2 3 4 5 6; do
    xdotool mousemove "$((gx + $2 * step / 6))" "$((gy + $3 * step / 6))"
    sleep 0.03
  done
  xdotool mouseup 1
}

form="$(open_game "$(wait_window "Select Program" 15)")"
press "$form" Return
wait_for 10 playing "$form" || fail "the game did not start"
started=$(date +%s%N)
ms_since() { echo $(( ($(date +%s%N) - $1) / 1000000 )); }
# The start sound holds the game still, not the window: a corner drag 0.3 s into it is undone
# within 300 ms of its release, with the maze's walls drawn where the window had grown.
sleep 0.3
wait_for 1 settled || fail "not settled at the start"
drag right 57 36
released=$(date +%s%N)
# Timed out further than the limit, so that a failure tells how late it settled.
until settled || [ "$(ms_since "$released")" -gt 3000 ]; do sleep 0.02; done
settle_ms="$(ms_since "$released")"
echo "-- drag during the start sound: settled after $settle_ms ms"
[ "$settle_ms" -le 300 ] || fail "a drag during the start sound: client $(client_size "$form") after $settle_ms ms"
[ "$(ms_since "$started")" -lt 2000 ] || fail "the drag was not answered before the start sound ended"
border_as_drawn || fail "a drag during the start sound: the maze's border is not as drawn"
# Past the start sound; then paused, so that the picture stands still while the cases run.
steer_until_scoring "$form" Left || fail "the game does not run: '$(title_of "$form")'"
press "$form" p

# What the X server tells about the window, to see that each case really changed it.
stdbuf -oL xev -id "$form" -event structure >"$e2e_tmp/reports.log" 2>/dev/null &
e2e_pids+=($!)
reports_since() { tail -c +"$(($1 + 1))" "$e2e_tmp/reports.log"; }
# changed_since OFFSET: the window was given another size than the maze's, or was unmapped.
changed_since() {
  reports_since "$1" | grep -q "UnmapNotify" ||
    reports_since "$1" | grep -E "width [0-9]+, height [0-9]+" | grep -vq "width 768, height 576"
}

off_centre() { xdotool windowmove "$form" 40 60; sleep 0.3; }

cases=(
  "drag right 57 36"
  "drag right -90 -70"
  "drag left -120 40"
  "drag left 80 -30"
  "drag right 250 180"
  "wmctrl -i -r $form -e 0,20,30,500,400"
  "wmctrl -i -r $form -b add,maximized_vert,maximized_horz"
  "wmctrl -i -r $form -b add,fullscreen"
  "minimise_and_restore"
)
minimise_and_restore() {
  off_centre
  xdotool windowminimize "$form"
  wait_for 5 bash -c "xwininfo -id $form | grep -q IsUnMapped" || fail "the window did not minimise"
  sleep 0.3
  wmctrl -i -a "$form"
}

for c in "${cases[@]}"; do
  echo "-- $c"
  wait_for 2 settled || fail "not settled before '$c'"
  reported="$(stat -c %s "$e2e_tmp/reports.log")"
  $c
  start=$(date +%s%N)
  within() { [ $(( ($(date +%s%N) - start) / 1000000 )) -le 1000 ]; }
  until settled; do
    within || fail "'$c': client $(client_size "$form") at $(client_origin "$form") after 1 s"
    sleep 0.05
  done
  echo "   settled after $(( ($(date +%s%N) - start) / 1000000 )) ms"
  # xev is a process of its own: its report may come a moment later.
  wait_for 2 changed_since "$reported" || fail "'$c' did not change the window at all"
  sleep 0.3
  settled || fail "'$c': did not stay settled: $(client_size "$form") at $(client_origin "$form")"
  border_as_drawn || { cp "$e2e_tmp/now.png" /tmp/resize-fail.png 2>/dev/null; fail "'$c': the maze's border is not as drawn"; }
done
close_window "$form"
close_window "$(wait_window "Select Program" 5)"
wait_exit 10
echo "PASS"
