#!/usr/bin/env bash
# Desktops at a fractional scale (Xft.dpi 144, 150 %), one display per row: the screen counts in
# logical pixels, so 1920 x 1080 is 1280 x 720 (the small maze only) and 2560 x 1440 is
# 1706 x 960 (both). The options panel and the game window lie wholly inside the available area,
# frame included, and a wall cell of the maze shows the art pixels sharply scaled; at 200 % a
# 1920 x 1080 screen is 960 x 540, too small for the game.
source "$(dirname "$0")/launcher_lib.sh"
program="$1"
render="$2"
checker="$(dirname "$0")/sharp_cell.py"

# scaled N: logical pixels to device pixels at the row's ratio.
scaled() { awk -v n="$1" -v r="$ratio" 'BEGIN { printf "%d", n * r + 0.5 }'; }

# inside_work_area WINDOW: its frame lies within the desktop's available area.
inside_work_area() {
  local x y w h left right top bottom ax ay aw ah
  read -r x y < <(client_origin "$1")
  read -r w h < <(client_size "$1")
  read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  read -r ax ay aw ah < <(xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g' | cut -d' ' -f1-4)
  [ $((x - left)) -ge "$ax" ] && [ $((y - top)) -ge "$ay" ] &&
    [ $((x + w + right)) -le $((ax + aw)) ] && [ $((y + h + bottom)) -le $((ay + ah)) ] ||
    fail "frame of $w x $h at $x,$y (extents $left $right $top $bottom) leaves the area $ax,$ay $aw x $ah"
}

# caption_dark FILE WINDOW TOP: dark pixels of a maze-size caption, TOP its logical place in the
# panel (optMazeSize at 24 and 48 in fraMazeSize, at 48, 176; the caption after the button).
caption_dark() {
  local cx cy
  read -r cx cy < <(client_origin "$2")
  dark_pixels "$1" "$(scaled 260)" "$(scaled 13)" $((cx + $(scaled 92))) $((cy + $(scaled "$3")))
}

run_case() {
  local width="$1" height="$2" dpi="$3" maze="$4"
  ratio="$(awk -v d="$dpi" 'BEGIN { print d / 96 }')"
  echo "-- $width x $height at Xft.dpi $dpi: $maze"
  rm -f "$e2e_tmp/displayfd"  # each row has a display of its own
  start_display "$width" "$height"
  echo "Xft.dpi: $dpi" | xrdb -merge
  start_program "$program"
  launcher="$(wait_window "Select Program" 15)"
  click "$launcher" "$(scaled "${chomper_button[0]}")" "$(scaled "${chomper_button[1]}")"
  answer_help_box
  if [ "$maze" = none ]; then
    box="$(wait_window "Too Small!")"
    no_window_named "ChomperValdoro" || fail "the game window showed on a screen too small"
    press "$box" Return
  else
    form="$(wait_window "ChomperValdoro")"
    sleep 0.5
    inside_work_area "$form"
    shot "panel-$width-$dpi"
    small_dark="$(caption_dark "$e2e_tmp/panel-$width-$dpi.png" "$form" 200)"
    large_dark="$(caption_dark "$e2e_tmp/panel-$width-$dpi.png" "$form" 224)"
    [ "$small_dark" -gt 40 ] || fail "the Small caption is not drawn ($small_dark dark pixels)"
    if [ "$maze" = small ]; then
      [ "$large_dark" -lt 5 ] || fail "the Large caption is not greyed out ($large_dark dark pixels)"
    else
      [ "$large_dark" -gt 40 ] || fail "the Large caption is greyed out ($large_dark dark pixels)"
      click "$form" "$(scaled 100)" "$(scaled 230)"
    fi
    press "$form" Return
    wait_for 10 playing "$form" || fail "the game did not start"
    "$render" --scene "$e2e_tmp/art.png" --maze "$maze"
    read -r art_w art_h < <(identify -format '%w %h\n' "$e2e_tmp/art.png")
    fitted() { [ "$(client_size "$form")" = "$(scaled "$art_w") $(scaled "$art_h")" ]; }
    wait_for 5 fitted || fail "client area $(client_size "$form") for a $art_w x $art_h maze"
    sleep 1
    inside_work_area "$form"
    shot "game-$width-$dpi"
    read -r cx cy < <(client_origin "$form")
    # Wall cells stay as drawn: the top-left corner and one along the top edge.
    for cell in "1 1" "7 1"; do
      # shellcheck disable=SC2086
      python3 "$checker" "$e2e_tmp/game-$width-$dpi.png" "$e2e_tmp/art.png" "$ratio" "$cx" "$cy" $cell ||
        fail "cell $cell is not the art cell sharply scaled"
    done
    close_window "$form"
  fi
  close_window "$launcher"
  wait_exit 10
}

while read -r row; do
  # shellcheck disable=SC2086
  run_case $row
done <<'CASES'
1920 1080 144 small
2560 1440 144 large
1920 1080 192 none
CASES
echo "PASS"
