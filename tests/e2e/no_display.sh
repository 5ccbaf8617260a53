#!/usr/bin/env bash
# With no window system to open, the program says so in one line naming DISPLAY and
# WAYLAND_DISPLAY and ends with status 1, with no core dump; --version still needs no display.
source "$(dirname "$0")/lib.sh"
program="$(realpath "$1")"

# A display number with no server: no lock file and no socket for it.
free_display=5000
while [ -e "/tmp/.X$free_display-lock" ] || [ -e "/tmp/.X11-unix/X$free_display" ]; do
  free_display=$((free_display + 1))
done

cd "$e2e_tmp"
ulimit -c unlimited
base=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE
  HOME="$e2e_tmp" XDG_RUNTIME_DIR="$e2e_tmp" XDG_CONFIG_HOME="$e2e_tmp/config" SDL_AUDIODRIVER=dummy)
while IFS='|' read -r what settings; do
  status=0
  # shellcheck disable=SC2086
  timeout 30 "${base[@]}" $settings "$program" >out.txt 2>err.txt || status=$?
  [ "$status" -eq 1 ] || fail "$what: status $status, not 1: $(head -c 2000 err.txt)"
  [ "$(wc -l <err.txt)" -eq 1 ] || fail "$what: not one line: $(head -c 2000 err.txt)"
  grep -q "^chomper-valdoro: cannot open a display (.*DISPLAY.*WAYLAND_DISPLAY" err.txt ||
    fail "$what: $(cat err.txt)"
  [ ! -s out.txt ] || fail "$what: wrote to stdout: $(head -c 2000 out.txt)"
  echo "$what: $(cat err.txt)"
done <<CASES
neither is set|
DISPLAY names no server|DISPLAY=:$free_display
WAYLAND_DISPLAY names no compositor|WAYLAND_DISPLAY=wayland-none QT_QPA_PLATFORM=wayland
CASES
compgen -G "core*" >/dev/null && fail "a core file was written: $(ls core*)"

"${base[@]}" "$program" --version >out.txt 2>err.txt || fail "--version without a display: $(cat err.txt)"
grep -q . out.txt || fail "--version printed nothing"
echo "PASS"
