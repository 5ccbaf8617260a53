#!/usr/bin/env bash
# Screenshots of the tutorial window at chosen steps, on a virtual display with a window manager:
#   scripts/take-screenshots.sh BUILD_DIR OUT_DIR [STEP...]
# Writes OUT_DIR/tutorial-stepNN.png for each step (default 1 12 19 26 35 42 47).
set -euo pipefail
build="$1"; out="$2"; shift 2
steps=("$@"); [ ${#steps[@]} -gt 0 ] || steps=(1 12 19 26 35 42 47)
mkdir -p "$out"

display=":$(( 60 + RANDOM % 30 ))"
tmp="$(mktemp -d)"
pids=()
# The window first, the display last.
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; wait "${pids[i]}" 2>/dev/null || true; done
  rm -rf "$tmp"
}
trap cleanup EXIT

Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 & pids+=($!)
export DISPLAY="$display" HOME="$tmp" XDG_CONFIG_HOME="$tmp/config"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 & pids+=($!)
sleep 1
"$build/bin/tutor_window_show" & pids+=($!)
wid=""
for _ in $(seq 50); do wid="$(xdotool search --name '^Form1$' 2>/dev/null | head -1)" && [ -n "$wid" ] && break; sleep 0.1; done
[ -n "$wid" ] || { echo "no tutorial window" >&2; exit 1; }
sleep 0.5

# The step numbers in the order the Next button reaches them.
sequence=(1 2 $(seq 4 10) 12 $(seq 14 54))
shot() { xwd -root -silent | convert xwd:- "$out/tutorial-step$(printf %02d "$1").png"; }
for step in "${sequence[@]}"; do
  for wanted in "${steps[@]}"; do [ "$wanted" = "$step" ] && shot "$step"; done
  [ "$step" = "${steps[-1]}" ] && break
  xdotool mousemove --window "$wid" 656 68 click 1
  sleep 0.2
done
