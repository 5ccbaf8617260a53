# Shared by the launcher's end-to-end scripts, on top of lib.sh: the launcher's buttons, a game
# window opened from it, and the program's end.

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# Button centres in the launcher's client area, in pixels at 15 twips per pixel.
tutorial_button=(124 104)
chomper_button=(348 104)

# click WINDOW X Y: raises the window and clicks at that point of its client area.
click() {
  wait_settled "$1"
  focus "$1"
  xdotool mousemove --window "$1" "$2" "$3" click 1
}

# visible_count REGEX: how many visible windows have a title matching it whole.
visible_count() {
  xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l
}
count_is() { [ "$(visible_count "$1")" -eq "$2" ]; }

# open_from_launcher: waits for the launcher, the program's first window, and clicks
# "Chompmaster"; sets launcher.
open_from_launcher() {
  launcher="$(wait_window "Select Program" 15)"
  click "$launcher" "${chomper_button[@]}"
}

# answer_help_box: OK on the help box that a new game window shows first.
answer_help_box() {
  local help
  help="$(wait_window "Chomper-Valdoro" 15)"
  press "$help" Return
}

# open_options_panel: from the program's first window, Chompmaster and OK on the help box; sets
# launcher, and form once the game window shows its options panel.
open_options_panel() {
  open_from_launcher
  answer_help_box
  wait_for 5 no_window_named "Chomper-Valdoro" || fail "the help box stayed open"
  form="$(wait_window "ChomperValdoro")"
}

# open_game LAUNCHER: Chompmaster, then OK on the help box; prints the new game window's id.
open_game() {
  local before wid
  before="$(xdotool search --onlyvisible --name '^ChomperValdoro$' 2>/dev/null | sort | tr '\n' ' ')"
  click "$1" "${chomper_button[@]}"
  answer_help_box
  new_game_window() {
    local w
    for w in $(xdotool search --onlyvisible --name '^ChomperValdoro$' 2>/dev/null); do
      [[ " $before " == *" $w "* ]] || { echo "$w"; return 0; }
    done
    return 1
  }
  wait_for 10 new_game_window || fail "no new game window after the help box"
  wid="$(new_game_window)"
  echo "$wid"
}

# title_of WINDOW, score_of WINDOW, lives_of WINDOW: the status caption, the score and the lives
# in it; life_lost WINDOW: fewer than the three lives a game starts with.
title_of() { xdotool getwindowname "$1" 2>/dev/null; }
score_of() { title_of "$1" | sed -n 's/.*Score: //p' | tr -d ,; }
lives_of() { title_of "$1" | sed -n 's/.*Lives: \([0-9]*\).*/\1/p'; }
life_lost() { [ "$(lives_of "$1")" -lt 3 ]; }
score_above() { [ "$(score_of "$1")" -gt "$2" ]; }
playing() { [[ "$(title_of "$1")" == Chomper-Valdoro\ * ]]; }

# close_window WINDOW: as a click on the close box.
close_window() { wmctrl -i -c "$1"; }

gone() { ! xdotool getwindowname "$1" >/dev/null 2>&1 || ! xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
program_alive() { kill -0 "$program_pid" 2>/dev/null; }

# shot NAME: a screenshot in the temporary folder, also kept in $E2E_SHOTS when that is set.
shot() {
  screenshot "$e2e_tmp/$1.png"
  if [ -n "${E2E_SHOTS:-}" ]; then
    mkdir -p "$E2E_SHOTS"
    cp "$e2e_tmp/$1.png" "$E2E_SHOTS/"
  fi
}

# steer_until_scoring WINDOW KEY: holds the arrow, again if need be (the game may still stand in
# its start pause), until the score rises above 0; false after 15 s.
steer_until_scoring() {
  local deadline=$((SECONDS + 15))
  until score_above "$1" 0; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    hold "$1" "$2"
    sleep 0.5
  done
}

# shot_window NAME WINDOW: that window alone, as shot does. Under Xvfb a box opened over its
# parent window may stay undrawn until it is moved (plain Qt boxes do the same there), so the box
# is moved to the screen's corner first.
shot_window() {
  local box="$2" before
  before="$(geometry_of "$box")"
  xdotool windowmove "$box" 0 0
  moved_away() { [ "$(geometry_of "$box")" != "$before" ]; }
  wait_for 5 moved_away || true  # a box already in the corner stays where it is
  wait_settled "$box"
  drawn() { [ "$(xwd -id "$box" -silent | convert xwd:- -format '%k' info:)" -gt 1 ]; }
  wait_for 5 drawn || fail "the box $box stayed undrawn"
  xwd -id "$2" -silent | convert xwd:- "png:$e2e_tmp/$1.png"
  if [ -n "${E2E_SHOTS:-}" ]; then
    mkdir -p "$E2E_SHOTS"
    cp "$e2e_tmp/$1.png" "$E2E_SHOTS/"
  fi
}

# start_game: from the program's first window, Chompmaster, OK on the help box and Enter on the
# options panel; sets launcher and form once the game shows its caption.
start_game() {
  open_options_panel
  press "$form" Return
  wait_for 10 playing "$form" || fail "no game after Start: '$(title_of "$form")'"
}

# finish_recorded_demo RECORDS: form holds a demo game of a program started with --record RECORDS
# --demo; Escape ends it, the launcher is closed and the program ends. Sets recording to the one
# file made.
finish_recorded_demo() {
  press "$form" Escape
  wait_for 5 gone "$form" || fail "Escape did not end the demo"
  close_window "$launcher"
  wait_exit 10
  shopt -s nullglob
  local files=("$1"/game-*.chrec)
  [ "${#files[@]}" -eq 1 ] || fail "recordings of the demo: $(ls "$1")"
  recording="${files[0]}"
}
