#!/usr/bin/env bash
# The program natively on Wayland, under Weston's headless backend: the launcher and a game
# window (a recording played back with --watch) map at their sizes and show what they show on
# X11, under the title bar the program draws there (Weston draws none), with the caption whole and
# the buttons each window has on X11. Weston takes no injected keys or clicks, so this covers what can be seen: the recording is
# made on X11 first, and the tutorial window, which only a click opens in the program, is shown by
# the small shell that shows it alone (the same window code). Placing windows is the compositor's
# business on Wayland; the program's centring asks nothing there.
source "$(dirname "$0")/launcher_lib.sh"
source "$(dirname "$0")/wayland_lib.sh"
program="$1"
render="$2"
tutor_shell="$3"
records="$e2e_tmp/records"
background="#204060"

# On X11: the launcher's client area as a picture, and a short game recorded.
start_display 1280 1024
start_program "$program" --record "$records"
launcher="$(wait_window "Select Program" 15)"
sleep 0.5
read -r left right top bottom < <(xprop -id "$launcher" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
read -r w h < <(client_size "$launcher")
launcher_outer="$((w + left + right)) $((h + top + bottom))"
launcher_buttons="$(x11_buttons "$launcher")"
xwd -id "$launcher" -silent | convert xwd:- "png:$e2e_tmp/launcher-x11.png"
if [ -n "${E2E_SHOTS:-}" ]; then mkdir -p "$E2E_SHOTS"; cp "$e2e_tmp/launcher-x11.png" "$E2E_SHOTS/"; fi
start_game
game_buttons="$(x11_buttons "$form")"
hold "$form" Left
# Long enough that its playback still stands while a loaded machine takes its screenshots.
sleep 12
press "$form" Escape
wait_for 10 gone "$form" || fail "the game window stayed open"
close_window "$launcher"
wait_exit 10
shopt -s nullglob
recordings=("$records"/*.chrec)
[ "${#recordings[@]}" -eq 1 ] || fail "recordings: $(ls "$records")"
"$render" --scene "$e2e_tmp/maze.png"
# The tutorial's first step: its client area as a picture.
SDL_AUDIODRIVER=dummy "$tutor_shell" >"$e2e_tmp/tutor-x11.log" 2>&1 &
tutor_pid=$!
e2e_pids+=("$tutor_pid")
tutor="$(wait_window "Form1" 15)"
sleep 0.5
read -r tutor_w tutor_h < <(client_size "$tutor")
tutor_buttons="$(x11_buttons "$tutor")"
echo "on X11: the launcher asks for $launcher_buttons, the game window for $game_buttons, the tutorial for $tutor_buttons"
xwd -id "$tutor" -silent | convert xwd:- "png:$e2e_tmp/tutor-x11.png"
kill "$tutor_pid"
wait "$tutor_pid" 2>/dev/null || true

# Weston headless; its debug mode lets the screenshooter in.
unset DISPLAY
start_weston --backend=headless-backend.so --use-pixman --width=1280 --height=1024 --debug

# wayland_shot NAME: the compositor's picture of the screen.
wayland_shot() {
  local before
  before="$(ls "$e2e_tmp"/wayland-screenshot-*.png 2>/dev/null || true)"
  (cd "$e2e_tmp" && timeout 10 weston-screenshooter) || fail "weston-screenshooter failed"
  local file
  for file in "$e2e_tmp"/wayland-screenshot-*.png; do
    [[ "$before" == *"$file"* ]] || mv "$file" "$e2e_tmp/$1.png"
  done
  [ -f "$e2e_tmp/$1.png" ] || fail "no screenshot"
  if [ -n "${E2E_SHOTS:-}" ]; then mkdir -p "$E2E_SHOTS"; cp "$e2e_tmp/$1.png" "$E2E_SHOTS/"; fi
}

# window_box NAME: "WIDTH HEIGHT X Y" of all that is not background: the one window with its frame.
window_box() {
  convert "$e2e_tmp/$1.png" -fuzz 0 -bordercolor "$background" -border 1 -trim -format '%w %h %X %Y\n' info: |
    sed 's/+//g' | awk '{ print $1, $2, $3 - 1, $4 - 1 }'
}

# found_at NAME PICTURE: "X Y" where PICTURE lies in the window of screenshot NAME, exactly.
found_at() {
  local w h x y
  read -r w h x y < <(window_box "$1")
  convert "$e2e_tmp/$1.png" -crop "${w}x${h}+$x+$y" +repage "$e2e_tmp/window.png"
  local answer
  answer="$(compare -metric AE -subimage-search "$e2e_tmp/window.png" "$2" null: 2>&1 || true)"
  [[ "$answer" =~ ^0\ @\ ([0-9]+),([0-9]+) ]] || return 1
  echo "$((x + BASH_REMATCH[1])) $((y + BASH_REMATCH[2]))"
}

# same_pixels FILE GEOMETRY FILE GEOMETRY: the two crops are identical.
same_pixels() {
  convert "$1" -crop "$2" +repage "$e2e_tmp/a.png"
  convert "$3" -crop "$4" +repage "$e2e_tmp/b.png"
  [ "$(compare -metric AE "$e2e_tmp/a.png" "$e2e_tmp/b.png" null: 2>&1)" = 0 ]
}


for_program() {
  HOME="$HOME" QT_QPA_PLATFORM=wayland SDL_AUDIODRIVER=dummy "$program" "$@" >"$e2e_tmp/program.log" 2>&1 &
  program_pid=$!
  e2e_pids+=("$program_pid")
}

# The launcher: its outer size is the layout's, frame included, as on X11, and the right button
# shows exactly what it shows there. The toolkit draws the frame itself on Wayland, so the
# client area inside it is smaller by the difference of the frames.
# The right button: the left one holds the focus on X11, where the window is active, and is drawn
# as the button Enter presses; a window of Weston's headless screen is never active.
convert "$e2e_tmp/launcher-x11.png" -crop 165x77+266+66 +repage "$e2e_tmp/buttons.png"
for_program
launcher_seen() { wayland_shot launcher && found_at launcher "$e2e_tmp/buttons.png" >/dev/null; }
wait_for 15 launcher_seen || fail "the launcher's buttons as on X11 are not on the Wayland screen"
read -r box_w box_h box_x box_y < <(window_box launcher)
[ "$box_w $box_h" = "$launcher_outer" ] || fail "launcher of $box_w x $box_h with its frame, on X11 $launcher_outer"
read -r bx by < <(found_at launcher "$e2e_tmp/buttons.png")
side=$((bx - 266 - box_x))
top=$((by - 66 - box_y))
echo "launcher: $box_w x $box_h with a frame of $side px beside and below the client area, $top px above"
same_buttons launcher "$launcher_buttons" launcher
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true

# A game window: the recording played back; the client area is the maze, 768 x 576, from the
# frame's inside corner, with its border of walls as drawn.
for_program --watch "${recordings[0]}"
convert "$e2e_tmp/maze.png" -crop 768x32+0+0 +repage "$e2e_tmp/top-walls.png"
# shows NAME PICTURE "WIDTH HEIGHT": a screenshot NAME holds PICTURE in a window whose client area
# has that size (a window may show its first picture before its final size); sets box_*.
shows() {
  wayland_shot "$1" && found_at "$1" "$2" >/dev/null || return 1
  read -r box_w box_h box_x box_y < <(window_box "$1")
  [ "$((box_w - 2 * side)) $((box_h - top - side))" = "$3" ]
}
wait_for 15 shows game "$e2e_tmp/top-walls.png" "768 576" ||
  fail "no game window of 768 x 576 with the maze's top walls on the Wayland screen (with its frame $box_w x $box_h)"
cx=$((box_x + side))
cy=$((box_y + top))
for cut in 768x32+0+0 768x32+0+544 32x576+0+0 32x576+736+0; do
  read -r w h x y < <(tr 'x+' '  ' <<<"$cut")
  same_pixels "$e2e_tmp/game.png" "${w}x${h}+$((cx + x))+$((cy + y))" "$e2e_tmp/maze.png" "$cut" ||
    fail "the maze's walls at $cut are not as drawn"
done
# The caption in the game window's bar: every word of it, the score last, stands clear of the icon
# and the buttons.
# caption_fits NAME: sets caption_* from the runs (all of them in caption_runs); true if the caption spans a status caption's
# width and a gap of 24 pixels parts it from the buttons.
caption_fits() {
  local runs
  mapfile -t runs < <(title_runs "$1")
  [ "${#runs[@]}" -ge 3 ] || return 1
  caption_runs="${runs[*]}"
  read -r _ icon_end <<<"${runs[0]}"
  read -r caption_start caption_end <<<"${runs[1]}"
  local i start end
  caption_buttons_at=""
  for ((i = 2; i < ${#runs[@]}; i++)); do
    read -r start end <<<"${runs[i]}"
    if [ $((start - caption_end)) -ge 24 ]; then caption_buttons_at="$start" && break; fi
    caption_end="$end"
  done
  [ -n "$caption_buttons_at" ] && [ $((caption_start - icon_end)) -ge 24 ] &&
    [ $((caption_end - caption_start)) -ge 250 ]
}
caption_shot=game
caption_seen() { caption_shot=caption && wayland_shot caption && read -r box_w box_h box_x box_y < <(window_box caption) && caption_fits caption; }
# The screenshot that found the game window first: a short recording may end before another is taken.
caption_fits game || wait_for 10 caption_seen ||
  fail "the caption does not fit its title bar: the runs of the bar were ${caption_runs:-none}"
echo "caption: drawn from $caption_start to $caption_end, the bar's icon ends at $icon_end, its buttons begin at $caption_buttons_at"
same_buttons "$caption_shot" "$game_buttons" "game window"
wait_exit 30
if grep -i "error\|warning" "$e2e_tmp/program.log"; then fail "the program complained on Wayland"; fi

# The tutorial window: its client area of the same size as on X11, its first step drawn the same.
convert "$e2e_tmp/tutor-x11.png" -crop "$((tutor_w - 40))x$((tutor_h - 40))+20+20" +repage "$e2e_tmp/tutor-inside.png"
HOME="$HOME" QT_QPA_PLATFORM=wayland "$tutor_shell" >"$e2e_tmp/tutor.log" 2>&1 &
tutor_pid=$!
e2e_pids+=("$tutor_pid")
wait_for 15 shows tutor "$e2e_tmp/tutor-inside.png" "$tutor_w $tutor_h" ||
  fail "no tutorial window of $tutor_w x $tutor_h showing its first step as on X11 (with its frame $box_w x $box_h)"
if grep -i "error\|warning" "$e2e_tmp/tutor.log"; then fail "the tutorial complained on Wayland"; fi
echo "tutorial: $tutor_w x $tutor_h as on X11"
same_buttons tutor "$tutor_buttons" tutorial
echo "PASS"
