#!/usr/bin/env bash
# The program opens on the launcher; its tutorial button opens the tutorial modally on step 1;
# fifty clicks on Next reach the last step, the next one closes it; the launcher is usable again.
source "$(dirname "$0")/launcher_lib.sh"
program="$1"

start_display 1024 768
start_program "$program"

launcher="$(wait_window "Select Program" 15)"
sleep 0.5
[ "$(visible_count '.+')" -eq 1 ] || fail "more than the launcher is open: $(wmctrl -l)"
# The outer size, frame included, is 6945 x 3225 twips, centred on the screen.
frame="$(xwininfo -id "$launcher" -tree | awk '/Parent window id/{print $4}')"
read -r fx fy fw fh < <(xwininfo -id "$frame" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
  /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}')
[ "$fw" = 463 ] && [ "$fh" = 215 ] || fail "launcher outer size ${fw} x ${fh}, not 463 x 215"
[ "$fx" = $(((1024 - 463) / 2)) ] && [ "$fy" = $(((768 - 215) / 2)) ] || fail "launcher at $fx, $fy, not centred"
# Both buttons carry their captions: text in each button's face.
read -r cx cy < <(client_origin "$launcher")
shot launcher
for left in 40 264; do
  ink="$(dark_pixels "$e2e_tmp/launcher.png" 161 73 $((cx + left + 4)) $((cy + 68)))"
  [ "$ink" -gt 100 ] || fail "the button at $left shows no caption ($ink dark pixels)"
done
# The tutorial button's caption runs over more lines than the game button's.
tutorial_rows="$(convert "$e2e_tmp/launcher.png" -crop 161x73+$((cx + 44))+$((cy + 68)) +repage -colorspace Gray \
  -threshold 30% -negate -scale 1x73! -format '%[fx:mean]' info: )"
game_rows="$(convert "$e2e_tmp/launcher.png" -crop 161x73+$((cx + 268))+$((cy + 68)) +repage -colorspace Gray \
  -threshold 30% -negate -scale 1x73! -format '%[fx:mean]' info: )"
awk -v t="$tutorial_rows" -v g="$game_rows" 'BEGIN{exit !(t > 3 * g)}' || fail "the tutorial caption does not wrap"

click "$launcher" "${tutorial_button[@]}"
tutor="$(wait_window "Form1" 15)"
sleep 0.5
shot tutorial-step1
# Modal: the game button does nothing while the tutorial is open.
xdotool mousemove --window "$launcher" "${chomper_button[@]}" click 1
sleep 1
[ "$(visible_count "Chomper-Valdoro")" -eq 0 ] || fail "the launcher answered while the tutorial was open"
window_named "Form1" >/dev/null || fail "the tutorial closed on a click on the launcher"

# Next at (624, 56), 65 x 25: fifty clicks from step 1 reach step 54, the last one.
for ((i = 1; i <= 50; i++)); do
  xdotool mousemove --window "$tutor" 656 68 click 1
  sleep 0.1
  [ "$i" -ne 31 ] || { sleep 1; shot tutorial-sheets; }
done
sleep 1
window_named "Form1" >/dev/null || fail "the tutorial closed before its last step"
shot tutorial-last
xdotool mousemove --window "$tutor" 656 68 click 1
wait_for 10 no_window_named "Form1" || fail "the click after the last step did not close the tutorial"

# The launcher takes input again.
game="$(open_game "$launcher")"
close_window "$game"
wait_for 10 gone "$game" || fail "the game window did not close"
program_alive || fail "the program ended with the game window"
close_window "$launcher"
wait_exit 10
echo "PASS"
