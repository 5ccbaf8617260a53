#!/usr/bin/env bash
# The SDL module (sound and pads) is taken from the program's own folder only. Missing there, not a
# shared library, or a library without the module's entry, it costs the program its sound and pads
# and one line saying so, nothing else: the launcher shows and a game with sound on plays. A module
# in the current folder or on the library search path is not used.
source "$(dirname "$0")/sound_lib.sh"
program="$1"
built="$(dirname "$program")"

start_display 1024 768
start_sound_server
# Where a search would look: the current folder and the library path, each with a working module.
lure="$e2e_tmp/lure"
mkdir -p "$lure/modules"
cp "$built/modules/chomper-valdoro-sdl.so" "$lure/modules/"
cp "$built/modules/chomper-valdoro-sdl.so" "$lure/"

# each row: NAME and how it leaves the copied program's module
rows=(
  "missing:rm -f modules/chomper-valdoro-sdl.so"
  "not a library:head -c 4096 /dev/urandom >modules/chomper-valdoro-sdl.so"
  "another library:cp -L /lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/libz.so.1 modules/chomper-valdoro-sdl.so"
)
for row in "${rows[@]}"; do
  name="${row%%:*}"
  folder="$e2e_tmp/${name// /-}"
  mkdir -p "$folder/modules"
  cp "$program" "$built"/Data*.dat "$folder/"
  (cd "$folder" && eval "${row#*:}")
  start_program_with_sound env -C "$lure" LD_LIBRARY_PATH="$lure:$lure/modules" "$folder/chomper-valdoro"
  launcher="$(wait_window "Select Program" 15)"
  start_game_with_sound "$launcher"
  steer_until_scoring "$game" Left || fail "$name: the hero ate nothing: '$(title_of "$game")'"
  ! program_on_sound_server || fail "$name: the program reached the sound server"
  press "$game" Escape
  wait_for 10 gone "$game" || fail "$name: Escape did not end the game"
  close_window "$launcher"
  wait_exit 10
  said="$(cat "$e2e_tmp/program.log")"
  [ "$(wc -l <<<"$said")" -eq 1 ] && [[ "$said" == "chomper-valdoro: no sound and no game pads: $folder/modules/chomper-valdoro-sdl.so"* ]] ||
    fail "$name: the program said: $said"
  echo "$name: $said"
done
echo "PASS"
