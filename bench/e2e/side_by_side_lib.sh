# Shared by the benchmarks that hold a build beside another one (the same program before a change,
# say): each copy runs at the same time on a display of its own (Xvfb and openbox) with a home of
# its own, so both see the same machine and its load. The steps of a benchmark are done to every
# side in turn; every process started is stopped by lib.sh's EXIT trap, by its own id.
source "$(dirname "${BASH_SOURCE[0]}")/../../tests/e2e/launcher_lib.sh"

sides=()
declare -A side_display side_pid side_frames side_program

# on SIDE COMMAND...: the command against that side's display and home.
on() {
  local side="$1"
  shift
  DISPLAY="${side_display[$side]}" HOME="$e2e_tmp/$side/home" XDG_CONFIG_HOME="$e2e_tmp/$side/home/.config" \
    XDG_RUNTIME_DIR="$e2e_tmp/$side/run" "$@"
}

# open_side SIDE: a display of its own (Xvfb and openbox) and a home of its own for that side.
open_side() {
  local side="$1" number
  mkdir -p "$e2e_tmp/$side/home/.config" "$e2e_tmp/$side/run"
  chmod 700 "$e2e_tmp/$side/run"
  mkfifo "$e2e_tmp/$side/displayfd"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$e2e_tmp/$side/displayfd" \
    2>"$e2e_tmp/$side/xvfb.log" &
  e2e_pids+=($!)
  read -r -t 10 number <"$e2e_tmp/$side/displayfd" || fail "Xvfb did not start: $(cat "$e2e_tmp/$side/xvfb.log")"
  sides+=("$side")
  side_display[$side]=":$number"
  on "$side" openbox --sm-disable >"$e2e_tmp/$side/openbox.log" 2>&1 &
  e2e_pids+=($!)
  on "$side" wait_for 10 wmctrl -m || fail "openbox did not start"
}

# start_side SIDE BINARY [ARGUMENT...]: a display of its own, then the program on it with its
# frame log and the arguments given.
start_side() {
  local side="$1" binary="$2"
  shift 2
  [ -x "$binary" ] || fail "no program at $binary (build first)"
  open_side "$side"
  side_program[$side]="$binary"
  side_frames[$side]="$e2e_tmp/$side/frames.log"
  # A simple command, so that $! is the program itself. Builds from before the option read the
  # frame log's name from the environment.
  DISPLAY="${side_display[$side]}" HOME="$e2e_tmp/$side/home" XDG_CONFIG_HOME="$e2e_tmp/$side/home/.config" \
    XDG_RUNTIME_DIR="$e2e_tmp/$side/run" SDL_AUDIODRIVER=dummy CHOMPER_FRAME_LOG="${side_frames[$side]}" \
    "$binary" --frame-log "${side_frames[$side]}" "$@" >"$e2e_tmp/$side/program.log" 2>&1 &
  side_pid[$side]=$!
  e2e_pids+=($!)
}

# start_sides AFTER [BEFORE]: the build measured, and the one it is held beside when given.
start_sides() {
  [ -z "${2:-}" ] || start_side before "$2"
  start_side after "$1"
}

# on_every_side COMMAND...: the command once for every side, the side's name as its first argument.
on_every_side() {
  local side
  for side in "${sides[@]}"; do "$@" "$side"; done
}

# Counters of a process: the processor time of each of its threads ("TID NANOSECONDS" lines), and
# how often its main thread has gone to sleep (its voluntary context switches), each sleep ending
# in a wake-up.
thread_processor_ns() {
  local task
  for task in /proc/"$1"/task/*; do echo "${task##*/} $(cut -d' ' -f1 "$task/schedstat" 2>/dev/null)"; done
}
# processor_ns_since MARK_FILE PID: the time the threads used since the file's counts were taken;
# a thread started since counts whole, one ended since (the toolkit's pool retires idle ones)
# loses only what it used after the mark.
processor_ns_since() {
  thread_processor_ns "$2" | awk 'NR == FNR {start[$1] = $2; next} NF == 2 {ns += $2 - start[$1]} END {printf "%d\n", ns}' "$1" -
}
main_thread_sleeps() { awk '/^voluntary_ctxt_switches/ {print $2}' "/proc/$1/task/$1/status"; }
# The steady clock the frame log counts in, in microseconds.
monotonic_us() { python3 -c 'import time; print(time.monotonic_ns() // 1000)'; }

declare -A mark_sleeps mark_us
# mark SIDE: notes the counters of that side's program now; use SIDE then tells their rate since.
mark() {
  thread_processor_ns "${side_pid[$1]}" >"$e2e_tmp/$1/mark"
  mark_sleeps[$1]="$(main_thread_sleeps "${side_pid[$1]}")"
  mark_us[$1]="$(monotonic_us)"
}
# use SIDE: "PERCENT_OF_A_CORE WAKEUPS_PER_SECOND SECONDS MAIN_THREAD_PERCENT" since the side's mark.
use() {
  local pid="${side_pid[$1]}" ns main_ns sleeps us
  ns="$(processor_ns_since "$e2e_tmp/$1/mark" "$pid")"
  main_ns=$(($(cut -d' ' -f1 "/proc/$pid/task/$pid/schedstat") - $(awk -v t="$pid" '$1 == t {print $2}' "$e2e_tmp/$1/mark")))
  sleeps="$(main_thread_sleeps "$pid")"
  us="$(monotonic_us)"
  awk -v ns="$ns" -v main="$main_ns" -v n=$((sleeps - mark_sleeps[$1])) -v us=$((us - mark_us[$1])) \
    'BEGIN {printf "%.3f %.1f %.1f %.3f\n", ns / 10 / us, n * 1e6 / us, us / 1e6, main / 10 / us}'
}
