#!/usr/bin/env bash
# cmake --install puts the program, its five sound files and its translations beside it, a link in
# bin/, the desktop entry and the icon where a desktop finds them; the installed program starts on
# its launcher, in German where the desktop asks for it.
source "$(dirname "$0")/launcher_lib.sh"
build="$1"
prefix="$e2e_tmp/prefix"

cmake --install "$build" --prefix "$prefix" >"$e2e_tmp/install.log" 2>&1 || fail "install failed: $(cat "$e2e_tmp/install.log")"
( cd "$prefix" && find . | sort ) >"$e2e_tmp/installed.txt"

link="$prefix/bin/chomper-valdoro"
[ -L "$link" ] || fail "no link bin/chomper-valdoro: $(cat "$e2e_tmp/installed.txt")"
program="$(readlink -f "$link")"
[ -x "$program" ] && [ "$program" != "$link" ] || fail "bin/chomper-valdoro does not lead to the program"
case "$(readlink "$link")" in /*) fail "the link is absolute: $(readlink "$link")" ;; esac
folder="$(dirname "$program")"
for n in 1 2 3 4 5; do
  head -c 4 "$folder/Data$n.dat" 2>/dev/null | grep -q RIFF || fail "no sound file Data$n.dat beside the program in $folder"
done
for language in de fr; do
  [ -s "$folder/translations/chomper-valdoro_$language.qm" ] || fail "no translation $language beside the program in $folder"
done
desktop="$prefix/share/applications/chomper-valdoro.desktop"
[ -f "$desktop" ] || fail "no desktop entry: $(cat "$e2e_tmp/installed.txt")"
grep -qx "Exec=chomper-valdoro" "$desktop" && grep -qx "Icon=chomper-valdoro" "$desktop" || fail "desktop entry: $(cat "$desktop")"
# The icon at every drawn size, on a transparent ground: the corner pixel is fully transparent.
for size in 16 22 32 48 64 128; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/chomper-valdoro.png"
  [ "$(identify -format '%m %wx%h' "$icon" 2>/dev/null)" = "PNG ${size}x${size}" ] || fail "no $size x $size PNG icon at $icon"
  [ "$(convert "$icon" -format '%[fx:p{0,0}.a]' info: 2>/dev/null)" = "0" ] || fail "the $size px icon has an opaque corner"
done

# The moved build tree is not needed: the installed program runs on its own.
start_display 1024 768
start_program "$link"
launcher="$(wait_window "Select Program" 15)"
# The window carries the icon at every size, for the window manager and the task bar to choose from.
icons="$(xprop -id "$launcher" -notype _NET_WM_ICON 2>/dev/null | grep -o 'Icon ([0-9]* x [0-9]*)' | sort -u | tr '\n' ' ')"
for size in 16 22 32 48 64 128; do
  case "$icons" in *"($size x $size)"*) ;; *) fail "the launcher's window icon lacks $size x $size: $icons" ;; esac
done
close_window "$launcher"
wait_exit 10
start_program env LANGUAGE=de "$link"
# The window search reads the title without its umlaut; the whole title is read after.
launcher="$(wait_window "Programm w.*hlen" 15)"
[ "$(xdotool getwindowname "$launcher")" = "Programm wählen" ] || fail "the installed program's German launcher: $(xdotool getwindowname "$launcher")"
close_window "$launcher"
wait_exit 10
echo "PASS"
