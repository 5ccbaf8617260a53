#!/usr/bin/env bash
# The launcher as a screen reader reaches it: with the desktop's accessibility bus and a screen
# reader on, the program shows itself there with both buttons and their captions, pressing the
# game's button through it opens a game window, and the game's window is named there by the
# caption its title bar shows.
source "$(dirname "$0")/launcher_lib.sh"
program="$1"
probe=(/usr/bin/python3 "$(dirname "$0")/screen_reader.py")

start_display 1024 768
# A desktop's session bus and its accessibility bus, with a screen reader said to be on.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$e2e_tmp/session-bus"
dbus-daemon --session --nofork --nopidfile --address="$DBUS_SESSION_BUS_ADDRESS" >"$e2e_tmp/dbus.log" 2>&1 &
e2e_pids+=($!)
wait_for 10 test -S "$e2e_tmp/session-bus" || fail "the session bus did not start: $(cat "$e2e_tmp/dbus.log")"
/usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 --screen-reader=1 >"$e2e_tmp/at-spi.log" 2>&1 &
e2e_pids+=($!)
a11y_address() {
  gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus --method org.a11y.Bus.GetAddress |
    sed -n "s/^('\(.*\)',)\$/\1/p" | grep .
}
wait_for 10 a11y_address || fail "no accessibility bus: $(cat "$e2e_tmp/at-spi.log")"
# The registry that applications join, started on that bus before the program, and ended with the
# rest by its own id.
a11y_bus() { gdbus call --address "$(a11y_address)" --dest org.freedesktop.DBus --object-path / --method "$@"; }
a11y_bus org.freedesktop.DBus.StartServiceByName org.a11y.atspi.Registry 0 >/dev/null ||
  fail "no accessibility registry"
registry="$(a11y_bus org.freedesktop.DBus.GetConnectionUnixProcessID org.a11y.atspi.Registry | grep -o '[0-9]\+')"
e2e_pids+=("$registry")

start_program "$program"
wait_window "Select Program" 15 >/dev/null
wait_for 10 "${probe[@]}" list || fail "the program is not on the accessibility bus: $("${probe[@]}" list 2>&1)"

tree="$("${probe[@]}" list)"
for button in 'Graphical Tutorial on Sprite Animation using BitBlt\r\n\r\nCheck this out FIRST!!' 'Chompmaster'; do
  sed 's/^ *//' <<<"$tree" | grep -qxF "push button	$button" || fail "no push button '$button' in: $tree"
done
"${probe[@]}" press Chompmaster || fail "the game's button cannot be pressed"
wait_for 15 count_is "Chomper-Valdoro" 1 || fail "pressing the game's button opened no game window"

help="$(window_named "Chomper-Valdoro")"
press "$help" Return
form="$(wait_window "ChomperValdoro")"
press "$form" Return
wait_for 10 playing "$form" || fail "no game after Start: '$(title_of "$form")'"
# The program's windows are the objects right below it.
named_by_caption() { "${probe[@]}" list | sed -n 's/^  [a-z ]*\t//p' | grep -qxF "$(title_of "$form")"; }
wait_for 5 named_by_caption || fail "the game window is not named '$(title_of "$form")' in: $("${probe[@]}" list)"
echo "PASS"
