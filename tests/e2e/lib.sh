# Shared by the end-to-end scripts: a display of their own (Xvfb and openbox on a free display
# number), a temporary HOME, the program started on it, and waits that always end.
# Every process started here is stopped by the EXIT trap, by its own id.

set -euo pipefail

# The program speaks English here whatever the desktop's language, as the scripts read its
# English titles; languages.sh chooses each language itself.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8

e2e_pids=()
e2e_tmp="$(mktemp -d)"

e2e_cleanup() {
  local pid
  for ((i = ${#e2e_pids[@]} - 1; i >= 0; i--)); do
    pid="${e2e_pids[i]}"
    kill "$pid" 2>/dev/null || true
  done
  for pid in "${e2e_pids[@]}"; do
    timeout 5 tail --pid="$pid" -f /dev/null 2>/dev/null || kill -9 "$pid" 2>/dev/null || true
  done
  rm -rf "$e2e_tmp"
}
trap e2e_cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  if [ -n "${DISPLAY:-}" ]; then
    echo "windows:" >&2
    wmctrl -l -G >&2 2>/dev/null || true
    # The screen as it was, for a failure that is hard to make again.
    if [ -n "${E2E_SHOTS:-}" ]; then
      mkdir -p "$E2E_SHOTS"
      xwd -root -silent 2>/dev/null | convert xwd:- "png:$E2E_SHOTS/failed-$(basename "$0" .sh)-$$.png" 2>/dev/null || true
    fi
  fi
  exit 1
}

# wait_for SECONDS COMMAND...: runs the command every 0.1 s until it succeeds; false on timeout.
wait_for() {
  local seconds="$1"
  shift
  # In microseconds: SECONDS counts whole seconds, so a wait of 1 could end at once.
  local deadline=$((${EPOCHREALTIME//[!0-9]/} + seconds * 1000000))
  until "$@" >/dev/null 2>&1; do
    [ "${EPOCHREALTIME//[!0-9]/}" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# start_display WIDTH HEIGHT [XVFB_OPTION...]: Xvfb on a free display number, then openbox, with
# HOME and the settings folder inside the temporary directory.
start_display() {
  local width="$1" height="$2"
  shift 2
  export HOME="$e2e_tmp/home" XDG_CONFIG_HOME="$e2e_tmp/home/.config" XDG_RUNTIME_DIR="$e2e_tmp/run"
  mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  local fifo="$e2e_tmp/displayfd"
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp -noreset "$@" 3>"$fifo" 2>"$e2e_tmp/xvfb.log" &
  e2e_pids+=($!)
  local number
  read -r -t 10 number <"$fifo" || fail "Xvfb did not start: $(cat "$e2e_tmp/xvfb.log")"
  export DISPLAY=":$number"
  openbox --sm-disable >"$e2e_tmp/openbox.log" 2>&1 &
  e2e_pids+=($!)
  wait_for 10 wmctrl -m || fail "openbox did not start"
}

# start_program BINARY [ARGUMENT...]: the game, with sound on SDL's dummy driver; sets program_pid.
start_program() {
  SDL_AUDIODRIVER=dummy "$@" >"$e2e_tmp/program.log" 2>&1 &
  program_pid=$!
  e2e_pids+=("$program_pid")
}

# window_named REGEX: the id of the one visible window whose whole title matches.
window_named() {
  xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 | grep .
}

# geometry_of WINDOW: "X Y WIDTH HEIGHT" of the client area on the screen, empty unless viewable.
geometry_of() {
  xwininfo -id "$1" 2>/dev/null | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
    /^ *Width:/{w=$NF} /^ *Height:/{h=$NF} /Map State: IsViewable/{v=1} END{if (v) print x, y, w, h}'
}

# wait_settled WINDOW [SECONDS]: until the window is viewable and has kept its place and size
# over three looks 0.1 s apart (the window manager's frame and the program's own centring
# move a window after it first shows), so that a click at a point of it lands there.
wait_settled() {
  local deadline=$((SECONDS + ${2:-10})) last="" now same=0
  while [ "$same" -lt 2 ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "window $1 did not settle: '$last'"
    sleep 0.1
    now="$(geometry_of "$1")"
    if [ -n "$now" ] && [ "$now" = "$last" ]; then same=$((same + 1)); else same=0; fi
    last="$now"
  done
}

# wait_window REGEX [SECONDS]: prints the window's id once it shows and has settled.
wait_window() {
  local wid
  wait_for "${2:-10}" window_named "$1" || fail "no window named '$1'"
  wid="$(window_named "$1")"
  wait_settled "$wid" "${2:-10}"
  echo "$wid"
}

# has_focus WINDOW: the window holds the keyboard focus.
has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

# focus WINDOW: raises the window and waits until it holds the keyboard focus, so that the keys
# that follow go to it and not to a window that had it a moment ago.
focus() {
  local deadline=$((SECONDS + 10))
  until has_focus "$1"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "window $1 did not get the focus (it is at $(xdotool getwindowfocus))"
    xdotool windowactivate --sync "$1" >/dev/null 2>&1 || xdotool windowfocus --sync "$1" >/dev/null 2>&1 || true
    has_focus "$1" || sleep 0.1
  done
}

no_window_named() { ! window_named "$1"; }

# press WINDOW KEY...: gives the window the focus, then types the keys.
press() {
  local wid="$1"
  shift
  focus "$wid"
  xdotool key --delay 50 "$@"
}

# wait_exit SECONDS: the program ends within that time with exit code 0.
wait_exit() {
  local deadline=$((SECONDS + $1)) status=0
  while kill -0 "$program_pid" 2>/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the program is still running"
    sleep 0.1
  done
  wait "$program_pid" || status=$?
  [ "$status" -eq 0 ] || fail "the program ended with status $status: $(cat "$e2e_tmp/program.log")"
}

# screenshot FILE: the whole screen as PNG. Read with import, not xwd -root: xwd puts the picture
# together window by window when windows have a colormap other than the root's, as the program's
# all do, and then gives a box standing over the game window as black although the screen shows it.
screenshot() {
  import -silent -window root "png:$1"
}

# client_origin WINDOW: "X Y" of the window's client area on the screen.
client_origin() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} END{print x, y}'
}

# client_size WINDOW: "WIDTH HEIGHT" of the window's client area.
client_size() {
  xwininfo -id "$1" | awk '/^ *Width:/{w=$NF} /^ *Height:/{h=$NF} END{print w, h}'
}

# hold WINDOW KEY [SECONDS]: keeps the key down that long (0.3 s unless told), so that the game's
# frames see it held: the game reads the arrows' state once a frame, so a tap shorter than a frame
# may pass unseen.
hold() {
  focus "$1"
  xdotool keydown "$2"
  sleep "${3:-0.3}"
  xdotool keyup "$2"
}

# unmapped WINDOW: the window is not on the screen (minimised, or not yet shown).
unmapped() { xwininfo -id "$1" 2>/dev/null | grep -q IsUnMapped; }

# dark_pixels FILE WIDTH HEIGHT X Y: how many pixels of that rectangle are nearly black.
dark_pixels() {
  convert "$1" -crop "${2}x${3}+${4}+${5}" +repage -colorspace Gray -threshold 30% -negate \
    -format '%[fx:round(mean*w*h)]' info:
}

# distinct_colours FILE WIDTH HEIGHT X Y
distinct_colours() {
  convert "$1" -crop "${2}x${3}+${4}+${5}" +repage -format '%k' info:
}
