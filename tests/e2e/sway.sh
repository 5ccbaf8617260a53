#!/usr/bin/env bash
# The program on a Wayland compositor that offers server-side decorations (sway, headless): the
# compositor draws the title bars, the toolkit none, so the game window's client area is the maze
# alone and every field of its caption shows in the compositor's bar. A window manager's close of
# the game window with its F1 box up closes it within 1 s, and a close of the launcher with a
# game's box up closes the launcher alone: the game goes on. Keys are typed with wtype, which the
# compositor takes as a keyboard of its own.
source "$(dirname "$0")/lib.sh"
program="$1"
render="$2"

export HOME="$e2e_tmp/home" XDG_CONFIG_HOME="$e2e_tmp/home/.config" XDG_RUNTIME_DIR="$e2e_tmp/run"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset DISPLAY
"$render" --scene "$e2e_tmp/maze.png"
convert "$e2e_tmp/maze.png" -crop 768x32+0+0 +repage "$e2e_tmp/top-walls.png"

# sway refuses to run as root: it runs as nobody, in a runtime folder of its own outside the
# test's private one, and the program reaches its socket by its whole path.
sway_dir="$(mktemp -d)"
trap 'e2e_cleanup; rm -rf "$sway_dir"' EXIT
cat >"$sway_dir/config" <<'CONFIG'
output HEADLESS-1 resolution 1280x1024
font pango:DejaVu Sans Mono 10
xwayland disable
# Every window keeps the size it asks for.
for_window [app_id="chomper-valdoro"] floating enable
CONFIG
as_sway=()
if [ "$(id -u)" -eq 0 ]; then
  chown -R nobody "$sway_dir"
  as_sway=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
"${as_sway[@]}" env -i PATH="$PATH" HOME="$sway_dir" XDG_RUNTIME_DIR="$sway_dir" WLR_BACKENDS=headless \
  WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman sway -c "$sway_dir/config" >"$e2e_tmp/sway.log" 2>&1 &
e2e_pids+=($!)
sway_up() { compgen -G "$sway_dir/sway-ipc.*.sock" && compgen -G "$sway_dir/wayland-*[0-9]"; }
wait_for 10 sway_up || fail "sway did not start: $(cat "$e2e_tmp/sway.log")"
SWAYSOCK="$(compgen -G "$sway_dir/sway-ipc.*.sock")"
WAYLAND_DISPLAY="$(compgen -G "$sway_dir/wayland-*[0-9]" | head -n 1)"
export SWAYSOCK WAYLAND_DISPLAY

# sway_windows: a line for each window of the compositor: "ID X Y WIDTH HEIGHT BORDER FOCUSED
# BAR_X BAR_Y BAR_WIDTH BAR_HEIGHT TITLE", the client area and the title bar on the screen.
sway_windows() {
  swaymsg -t get_tree | python3 -c '
import json, sys
def walk(node):
    if node.get("pid"):
        r, w, d = node["rect"], node["window_rect"], node["deco_rect"]
        print(node["id"], r["x"] + w["x"], r["y"] + w["y"], w["width"], w["height"], node["border"],
              int(node["focused"]), d["x"], d["y"], d["width"], d["height"], node["name"])
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))'
}
# sway_window REGEX: the line of the window whose whole title matches.
sway_window() {
  local line
  line="$(sway_windows | awk -v pattern="^$1\$" '{ title = $0; for (i = 1; i <= 11; i++) sub(/^[^ ]+ /, "", title)
    if (title ~ pattern) { print; exit } }')"
  [ -n "$line" ] && echo "$line"
}
# window_id REGEX [SECONDS]: the id of that window once it shows.
window_id() {
  wait_for "${2:-10}" sway_window "$1" || fail "no window named '$1': $(sway_windows)"
  sway_window "$1" | cut -d' ' -f1
}
gone() { ! sway_windows | grep -q "^$1 "; }
focused() { sway_windows | grep -q "^$1 [0-9]* [0-9]* [0-9]* [0-9]* [a-z]* 1 "; }
# keys WINDOW KEY...: gives the window the focus, then types the keys. The compositor hands a new
# keyboard's first key to the window as already held, so wtype waits before the first one.
keys() {
  local id="$1" args=(-s 300)
  shift
  swaymsg "[con_id=$id] focus" >/dev/null || true
  wait_for 5 focused "$id" || fail "window $id did not get the focus: $(sway_windows)"
  for key in "$@"; do args+=(-k "$key" -s 50); done
  wtype "${args[@]}"
}
now_ms() { date +%s%3N; }
shot() {
  grim "$e2e_tmp/$1.png"
  if [ -n "${E2E_SHOTS:-}" ]; then mkdir -p "$E2E_SHOTS" && cp "$e2e_tmp/$1.png" "$E2E_SHOTS/"; fi
}

start_program() {
  QT_QPA_PLATFORM=wayland SDL_AUDIODRIVER=dummy "$program" >"$e2e_tmp/program.log" 2>&1 &
  program_pid=$!
  e2e_pids+=("$program_pid")
}
playing() { sway_window "Chomper-Valdoro .*Score: [0-9,]*" >/dev/null; }
# start_game_with_f1_box: Chompmaster on the launcher, OK on the help box, Start, then F1 in the
# game; sets launcher, game and box.
start_game_with_f1_box() {
  launcher="$(window_id "Select Program" 15)"
  keys "$launcher" Right Return
  keys "$(window_id "Chomper-Valdoro")" Return
  keys "$(window_id "ChomperValdoro")" Return
  wait_for 10 playing || fail "no game after Start: $(sway_windows)"
  game="$(window_id "Chomper-Valdoro .*")"
  # The start jingle is waited for: the box is opened over a game that plays.
  local deadline=$((SECONDS + 15))
  until sway_window "Chomper-Valdoro .*Score: [1-9][0-9,]*" >/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the hero ate nothing: $(sway_windows)"
    swaymsg "[con_id=$game] focus" >/dev/null || true
    wtype -s 300 -P Left -s 300 -p Left
  done
}
open_f1_box() {
  keys "$game" F1
  box="$(window_id "Chomper-Valdoro")"
}

# The compositor decorates every window, the boxes too: the game window's client area is the
# maze alone, its top walls as drawn, and the four fields of the caption show whole in its bar.
# The bar's columns that hold the text, split where a gap is wider than a blank of the bar's
# monospace font and a digit's bearing (13 px after "Score:" when the score begins with a 1; the
# fields stand 18 px and more apart): the caption's four fields.
start_program
start_game_with_f1_box
read -r _ x y w h border _ bar_x bar_y bar_w bar_h _ < <(sway_window "Chomper-Valdoro .*")
[ "$border" = normal ] || fail "the compositor draws no title bar for the game window (border $border)"
[ "$w $h" = "768 576" ] || fail "the game window's client area is $w x $h, not the maze's 768 x 576"
shot game
convert "$e2e_tmp/game.png" -crop 768x32+"$x"+"$y" +repage "$e2e_tmp/shown-walls.png"
[ "$(compare -metric AE "$e2e_tmp/shown-walls.png" "$e2e_tmp/top-walls.png" null: 2>&1)" = 0 ] ||
  fail "the client area does not begin with the maze's top walls (a frame of the toolkit's own?)"
title_fields() {
  local background
  background="$(convert "$e2e_tmp/game.png" -format "%[pixel:p{$((bar_x + bar_w - 3)),$((bar_y + bar_h / 2))}]" info:)"
  convert "$e2e_tmp/game.png" -crop "$((bar_w - 4))x$((bar_h - 4))+$((bar_x + 2))+$((bar_y + 2))" +repage \
    -fuzz 10% -fill white -opaque "$background" -fill black +opaque white -colorspace gray \
    -scale "$((bar_w - 4))x1!" -depth 8 txt:- |
    awk -F'[,:( ]+' 'NR > 1 && $4 < 250 { if (last == "" || $1 - last > 16) { if (last != "") print start, last; start = $1 }
      last = $1 } END { if (last != "") print start, last }'
}
mapfile -t fields < <(title_fields)
read -r _ last_end <<<"${fields[-1]:-0 0}"
[ "${#fields[@]}" -eq 4 ] && [ "$last_end" -le "$((bar_w - 4 - 24))" ] ||
  fail "the caption's fields in the compositor's bar of $bar_w px: ${fields[*]:-none}"
echo "caption: four fields in the compositor's bar of $bar_w px, the last ending at $last_end"

# A window manager's close of the game window with the F1 box up: the window and its box go
# within 1 s, the launcher stays.
open_f1_box
read -r _ _ _ _ _ border _ < <(sway_window "Chomper-Valdoro")
[ "$border" = normal ] || fail "the compositor draws no title bar for the F1 box (border $border)"
start="$(now_ms)"
swaymsg "[con_id=$game] kill" >/dev/null
wait_for 1 gone "$game" || fail "close-game f1-box: the game window stayed"
echo "close-game f1-box: game window gone after $(($(now_ms) - start)) ms"
gone "$box" || fail "close-game f1-box: the F1 box stayed"
kill -0 "$program_pid" || fail "close-game f1-box: the program ended with the game window"
swaymsg "[con_id=$launcher] kill" >/dev/null
wait_exit 5

# A close of the launcher with a game's F1 box up: the launcher goes within 1 s, the game goes
# on once the box is answered, and the program ends with it.
start_program
start_game_with_f1_box
open_f1_box
start="$(now_ms)"
swaymsg "[con_id=$launcher] kill" >/dev/null
wait_for 1 gone "$launcher" || fail "close-launcher f1-box: the launcher stayed"
echo "close-launcher f1-box: launcher gone after $(($(now_ms) - start)) ms"
keys "$box" Return
wait_for 5 gone "$box" || fail "close-launcher f1-box: the box stayed"
playing || fail "close-launcher f1-box: the game is gone: $(sway_windows)"
keys "$game" Escape
deadline=$((SECONDS + 20))
until gone "$game"; do
  [ "$SECONDS" -lt "$deadline" ] || fail "close-launcher f1-box: the game did not end: $(sway_windows)"
  # The name box and the table that may follow the game.
  for title in "Chomper-Valdoro" "Top 10 Scores"; do
    if answer="$(sway_window "$title")"; then
      swaymsg "[con_id=${answer%% *}] focus" >/dev/null 2>&1 && wtype -s 300 -k Return || true
    fi
  done
  sleep 0.3
done
wait_exit 5
echo "close-launcher f1-box: the game went on and the program ended with it"
if grep -i "error\|warning" "$e2e_tmp/program.log"; then fail "the program complained on Wayland"; fi
echo "PASS"
