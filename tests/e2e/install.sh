#!/usr/bin/env bash
# cmake --install puts the program, its SDL module, its five sound files and its translations
# beside it, a link in bin/, the desktop entry and the icon where a desktop finds them; the
# installed program starts on its launcher, in German where the desktop asks for it, and has its
# sound and its pads from the module.
source "$(dirname "$0")/sound_lib.sh"
build="$1"
sound_probe="$2"
prefix="$e2e_tmp/prefix"

cmake --install "$build" --prefix "$prefix" >"$e2e_tmp/install.log" 2>&1 || fail "install failed: $(cat "$e2e_tmp/install.log")"
( cd "$prefix" && find . | sort ) >"$e2e_tmp/installed.txt"

link="$prefix/bin/chomper-valdoro"
[ -L "$link" ] || fail "no link bin/chomper-valdoro: $(cat "$e2e_tmp/installed.txt")"
program="$(readlink -f "$link")"
[ -x "$program" ] && [ "$program" != "$link" ] || fail "bin/chomper-valdoro does not lead to the program"
case "$(readlink "$link")" in /*) fail "the link is absolute: $(readlink "$link")" ;; esac
folder="$(dirname "$program")"
for module in sdl wayland; do
  [ -f "$folder/modules/chomper-valdoro-$module.so" ] || fail "no $module module beside the program in $folder"
done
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
# The window carries the icon at every size, for the window manager and the task bar to choose from;
# it comes right after the window's first paint.
icon_sizes() { xprop -id "$launcher" -notype _NET_WM_ICON 2>/dev/null | grep -o 'Icon ([0-9]* x [0-9]*)' | sort -u | tr '\n' ' '; }
every_icon_size() {
  local icons size
  icons="$(icon_sizes)"
  for size in 16 22 32 48 64 128; do
    [[ "$icons" == *"($size x $size)"* ]] || return 1
  done
}
wait_for 5 every_icon_size || fail "the launcher's window icon lacks sizes of 16 22 32 48 64 128: $(icon_sizes)"
close_window "$launcher"
wait_exit 10

# Sound and pads from the installed module: the start jingle is heard through a sound server, and
# the pads read the user's mapping file, which they refuse here in their one line, being a pipe.
start_sound_server
mkdir -p "$XDG_CONFIG_HOME/Chomper-Valdoro"
mapping="$XDG_CONFIG_HOME/Chomper-Valdoro/gamecontrollerdb.txt"
mkfifo "$mapping"
start_recording "$e2e_tmp/installed.raw"
start_program_with_sound "$link"
launcher="$(wait_window "Select Program" 15)"
pads_started() { grep -qxF "chomper-valdoro: $mapping: it is not a regular file" "$e2e_tmp/program.log"; }
wait_for 5 pads_started || fail "the installed program's pads did not start: $(cat "$e2e_tmp/program.log")"
start_game_with_sound "$launcher"
wait_for 5 program_on_sound_server || fail "the installed program is not on the sound server"
sleep 2.5  # the jingle plays out
press "$game" Escape
wait_for 10 gone "$game" || fail "Escape did not end the game"
stop_recording
[ -n "$("$sound_probe" find "$folder/Data1.dat" "$e2e_tmp/installed.raw" 0.9)" ] ||
  fail "the installed program's start jingle was not heard"
[ "$(wc -l <"$e2e_tmp/program.log")" -eq 1 ] || fail "the installed program said more: $(cat "$e2e_tmp/program.log")"
close_window "$launcher"
wait_exit 10
rm "$mapping"
start_program env LANGUAGE=de "$link"
# The window search reads the title without its umlaut; the whole title is read after.
launcher="$(wait_window "Programm w.*hlen" 15)"
[ "$(xdotool getwindowname "$launcher")" = "Programm wählen" ] || fail "the installed program's German launcher: $(xdotool getwindowname "$launcher")"
close_window "$launcher"
wait_exit 10
echo "PASS"
