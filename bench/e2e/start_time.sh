#!/usr/bin/env bash
# Benchmark, not a test: how long the program takes from exec to the first map of its launcher,
# against a bare Qt 6 Widgets window of the launcher's size that the benchmark builds itself. The
# two are started in turn on one display (Xvfb and openbox), 12 times each; prints both medians,
# the ratio beside its goal, and how many libraries each has loaded by then. A third side for
# reference, the bare window with two captioned push buttons, shows what the toolkit itself costs
# for a window like the launcher: showing such buttons sets up its accessibility (a D-Bus connection)
# before the map, where the bare window does it after.
# Every side starts both ways in each round: without a session bus, as on the tests' displays, where
# the toolkit's D-Bus library tries to start one and fails, and with one, as on a desktop (a
# dbus-daemon of the benchmark's own, in its private folder).
# Usage: bench/e2e/start_time.sh [PROGRAM [BEFORE_PROGRAM]] (PROGRAM: build/bin/chomper-valdoro)
# RUNS (default 12) sets how many starts each side makes.
source "$(dirname "$0")/../../tests/e2e/lib.sh"
root="$(cd "$(dirname "$0")/../.." && pwd)"
program="${1:-$root/build/bin/chomper-valdoro}"
before="${2:-}"
runs="${RUNS:-12}"
[ -x "$program" ] || fail "no program at $program (build first)"

# The watch: starts a program and tells the milliseconds until the first window the window
# manager maps on the screen (its frame, a child of the root), then ends the program.
cat >"$e2e_tmp/start_to_map.c" <<'C'
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

static double now_ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

int main(int argc, char** argv)
{
    xcb_connection_t* x = xcb_connect(NULL, NULL);
    if (argc < 2 || xcb_connection_has_error(x))
        return 2;
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), NULL));  /* the mask is in place */
    const double start = now_ms();
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[1], argv + 1);
        _exit(127);
    }
    xcb_generic_event_t* event;
    while ((event = xcb_wait_for_event(x)) != NULL) {
        const int kind = event->response_type & ~0x80;
        free(event);
        if (kind == XCB_MAP_NOTIFY)
            break;
    }
    printf("%.2f\n", now_ms() - start);
    fflush(stdout);
    /* What the program had loaded by then, for the count of libraries. */
    char maps[64], command[160];
    snprintf(maps, sizeof maps, "/proc/%d/maps", (int)child);
    snprintf(command, sizeof command, "awk '$6 ~ /\\.so/ {print $6}' %s | sort -u | wc -l >&2", maps);
    if (system(command) != 0)
        return 1;
    kill(child, SIGTERM);
    waitpid(child, NULL, 0);
    return 0;
}
C
gcc -O2 -o "$e2e_tmp/start_to_map" "$e2e_tmp/start_to_map.c" $(pkg-config --cflags --libs xcb) ||
  fail "cannot build the watch"

start_display 1024 768
# The launcher's client size, from a start of the program itself.
start_program "$program"
launcher="$(wait_window "Select Program" 15)"
read -r width height < <(client_size "$launcher")
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true

cat >"$e2e_tmp/bare.cpp" <<CPP
#include <QApplication>
#include <QPushButton>
#include <QWidget>
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.resize($width, $height);
#ifdef WITH_BUTTONS
    (new QPushButton(QStringLiteral("Graphical Tutorial on Sprite Animation using BitBlt"), &window))
        ->setGeometry($width / 12, $height / 3, $width * 3 / 8, $height * 2 / 5);
    (new QPushButton(QStringLiteral("Chompmaster"), &window))
        ->setGeometry($width * 13 / 24, $height / 3, $width * 3 / 8, $height * 2 / 5);
#endif
    window.show();
    return app.exec();
}
CPP
for variant in bare buttons; do
  g++ -O2 -fPIC $([ $variant = buttons ] && echo -DWITH_BUTTONS) -o "$e2e_tmp/$variant" "$e2e_tmp/bare.cpp" \
    $(pkg-config --cflags --libs Qt6Widgets) || fail "cannot build the $variant window"
done

sides=(bare buttons after)
declare -A binary=([bare]="$e2e_tmp/bare" [buttons]="$e2e_tmp/buttons" [after]="$program")
if [ -n "$before" ]; then
  sides=(bare buttons before after)
  binary[before]="$before"
fi
# The session bus of the runs with one; the runs without find none (no address, and none in the
# runtime folder, where the D-Bus library also looks).
bus_address="unix:path=$e2e_tmp/session-bus"
dbus-daemon --session --nofork --nopidfile --address="$bus_address" >"$e2e_tmp/dbus.log" 2>&1 &
e2e_pids+=($!)
wait_for 10 test -S "$e2e_tmp/session-bus" || fail "the session bus did not start: $(cat "$e2e_tmp/dbus.log")"
unset DBUS_SESSION_BUS_ADDRESS
[ ! -e "$XDG_RUNTIME_DIR/bus" ] || fail "a session bus is in $XDG_RUNTIME_DIR"

buses=(none session)
declare -A bus_environment=([none]="" [session]="DBUS_SESSION_BUS_ADDRESS=$bus_address")
for ((run = 1; run <= runs; run++)); do
  for bus in "${buses[@]}"; do
    for side in "${sides[@]}"; do
      # Each start with a home of its own, as a first start; the same sound and pads for every one.
      rm -rf "$HOME" && mkdir -p "$XDG_CONFIG_HOME"
      env ${bus_environment[$bus]} SDL_AUDIODRIVER=dummy "$e2e_tmp/start_to_map" "${binary[$side]}" \
        >>"$e2e_tmp/$bus-$side.ms" 2>>"$e2e_tmp/$bus-$side.libs" || fail "$side did not start"
      sleep 0.3
    done
  done
done

median() { sort -g "$1" | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
ratio() { awk -v a="$(median "$e2e_tmp/$1.ms")" -v b="$(median "$e2e_tmp/$2.ms")" 'BEGIN {printf "%.2f", a / b}'; }
# The same ratio taken within each round, whose starts are seconds apart, then its median: steadier
# than the ratio of medians when the machine's load drifts during the run.
round_ratio() {
  paste "$e2e_tmp/$1.ms" "$e2e_tmp/$2.ms" | awk '{print $1 / $2}' >"$e2e_tmp/rounds"
  awk -v r="$(median "$e2e_tmp/rounds")" 'BEGIN {printf "%.2f", r}'
}
for bus in "${buses[@]}"; do
  [ "$bus" = none ] && echo "without a session bus:" || echo "with a session bus:"
  printf '  %-8s  %-18s  %s\n' "" "median ms to map" "libraries loaded"
  for side in "${sides[@]}"; do
    printf '  %-8s  %-18s  %s\n' "$side" "$(median "$e2e_tmp/$bus-$side.ms")" "$(median "$e2e_tmp/$bus-$side.libs")"
  done
  for side in "${sides[@]}"; do
    [ "$side" = bare ] && continue
    echo "  ratio $side / bare: $(ratio "$bus-$side" "$bus-bare"), round by round $(round_ratio "$bus-$side" "$bus-bare")$([ "$side" = buttons ] && echo " (reference)" || echo " (goal <= 1.10)")"
  done
  echo "  ratio after / buttons: $(ratio "$bus-after" "$bus-buttons") (reference)"
done
