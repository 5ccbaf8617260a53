#!/usr/bin/env bash
# Benchmark, not a test: the processor time of the autopilot playing (--demo), with sound on a
# PulseAudio daemon of the benchmark's own and then without, held against a bare Xlib presenter
# of the same size and cell rate (bench/e2e/BarePresenter.c, built here) running at the same time
# on a display of its own. Time is summed over every thread from /proc/PID/task/*/schedstat;
# switches are every thread's context switches. Prints both, their ratio and the goals.
# Usage: bench/e2e/playing.sh [PROGRAM] (PROGRAM: build/bin/chomper-valdoro)
# SECONDS_PER_GAME (default 20) sets how long each game is measured. STEER=keys plays without the
# autopilot, the hero steered by arrow keys held now and then, so that what is left is the game
# and its window alone.
source "$(dirname "$0")/side_by_side_lib.sh"
source "$(dirname "$0")/../../tests/e2e/sound_lib.sh"
root="$(cd "$(dirname "$0")/../.." && pwd)"
program="${1:-$root/build/bin/chomper-valdoro}"
seconds="${SECONDS_PER_GAME:-20}"
[ -x "$program" ] || fail "no program at $program (build first)"

demo=--demo
[ "${STEER:-}" != keys ] || demo=""
bare="$e2e_tmp/bare-presenter"
cc -O2 -o "$bare" "$(dirname "$0")/BarePresenter.c" -lX11 || fail "the bare presenter does not build"
start_sound_server

open_side bare
DISPLAY="${side_display[bare]}" "$bare" >"$e2e_tmp/bare/program.log" 2>&1 &
side_pid[bare]=$!
e2e_pids+=($!)
open_side game
DISPLAY="${side_display[game]}" HOME="$e2e_tmp/game/home" XDG_CONFIG_HOME="$e2e_tmp/game/home/.config" \
  XDG_RUNTIME_DIR="$e2e_tmp/game/run" env -u SDL_AUDIODRIVER "$program" $demo >"$e2e_tmp/game/program.log" 2>&1 &
side_pid[game]=$!
e2e_pids+=($!)

# all_switches PID: the context switches of every thread, voluntary or not.
all_switches() {
  cat /proc/"$1"/task/*/status 2>/dev/null | awk '/_ctxt_switches/ {n += $2} END {print n}'
}

launcher="$(on game wait_window "Select Program" 15)"
# play SOUND_BOX_CLICKS: a demo game from the launcher, the Sound box clicked that many times
# first; sets game once it has played past its start pause.
play() {
  local help
  on game click "$launcher" "${chomper_button[@]}"
  help="$(on game wait_window "Chomper-Valdoro" 15)"
  on game press "$help" Return
  game="$(on game wait_window ChomperValdoro 10)"
  # The Sound box sits at the right end of its caption, 48 to 121 pixels across, 32 to 49 down.
  [ "$1" -eq 0 ] || on game click "$game" 112 40
  on game press "$game" Return
  on game wait_for 10 playing "$game" || fail "the game did not start"
  sleep 3  # past the start pause
}

declare -A results
# measure NAME: both sides over the measuring time: "PERCENT SWITCHES_PER_S MAIN_WAKEUPS_PER_S".
measure() {
  local side switches=()
  for side in bare game; do
    mark "$side"
    switches+=("$(all_switches "${side_pid[$side]}")")
  done
  if [ -z "$demo" ]; then
    local end=$((SECONDS + seconds)) keys=(Left Up Right Down)
    while [ "$SECONDS" -lt "$end" ]; do
      on game xdotool keydown "${keys[RANDOM % 4]}"
      sleep 0.15
      on game xdotool keyup Left Up Right Down
      sleep 0.6
    done
  else
    sleep "$seconds"
  fi
  local i=0
  for side in bare game; do
    read -r percent wakeups us _ <<<"$(use "$side")"
    results[$1,$side]="$percent $(awk -v a="${switches[i]}" -v b="$(all_switches "${side_pid[$side]}")" -v s="$us" \
      'BEGIN {printf "%.1f", (b - a) / s}') $wakeups"
    i=$((i + 1))
  done
  on game playing "$game" || results[$1,game]+=" (the game ended meanwhile)"
}

play 0
program_pid="${side_pid[game]}"
wait_for 5 program_on_sound_server || fail "the program is not on the sound server"
measure "sound on"
on game end_game "$game"  # with the boxes a steered game may end with
play 1
measure "sound off"

printf '%-10s  %-40s  %-40s  %-6s  %s\n' "game" "bare Xlib: % core, switches/s (main)" \
  "ours: % core, switches/s (main)" "ratio" "goal"
for phase in "sound on" "sound off"; do
  read -r bp bs bw <<<"${results[$phase,bare]}"
  read -r gp gs gw rest <<<"${results[$phase,game]}"
  goal=2.0
  [ "$phase" = "sound on" ] || goal=1.5
  printf '%-10s  %-40s  %-40s  %-6s  ratio <= %s, <= 40 switches/s %s\n' "$phase" \
    "$(printf '%6.3f %% %6.1f /s (%5.1f /s)' "$bp" "$bs" "$bw")" \
    "$(printf '%6.3f %% %6.1f /s (%5.1f /s)' "$gp" "$gs" "$gw")" \
    "$(awk -v a="$gp" -v b="$bp" 'BEGIN {printf "%.2f", (b > 0) ? a / b : 0}')" "$goal" "${rest:-}"
done
echo "each game measured for $seconds s; % core counts every thread; switches/s every thread's context"
echo "switches, (main) the main thread's voluntary ones"
