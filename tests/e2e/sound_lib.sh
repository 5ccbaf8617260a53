# Shared by the end-to-end scripts that hear the program, on top of launcher_lib.sh: a sound
# server of the test's own with a null sink (PulseAudio, or PipeWire's Pulse server when
# SOUND_SERVER is pipewire), the program started on SDL's own choice of driver, and a recording of
# what the sink plays. Every process is ended by its id, as in lib.sh.

source "$(dirname "${BASH_SOURCE[0]}")/launcher_lib.sh"

sink=chomper
sound_rate=22050

# start_sound_server: the server in a private folder, its socket the only server the program and
# the tools may reach (no autospawn of another); sets sound_server_pid. PulseAudio's null sink
# rewinds none of what it has mixed: a rewind (which starts a sound that ends an underrun at once)
# re-mixes audio its monitor has already delivered, so the recording would lack the sound's first
# milliseconds, which a listener hears.
start_sound_server() {
  local folder="$e2e_tmp/pulse"
  mkdir -p "$folder" && chmod 700 "$folder"
  printf 'autospawn = no\n' >"$folder/client.conf"
  export PULSE_CLIENTCONFIG="$folder/client.conf"
  if [ "${SOUND_SERVER:-pulseaudio}" = pipewire ]; then
    start_pipewire
    return
  fi
  export PULSE_RUNTIME_PATH="$folder" PULSE_SERVER="unix:$folder/native"
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --log-target=stderr \
    -L "module-native-protocol-unix auth-anonymous=1 socket=$folder/native" \
    -L "module-null-sink sink_name=$sink norewinds=1" \
    -L "module-always-sink" >"$e2e_tmp/pulseaudio.log" 2>&1 &
  sound_server_pid=$!
  e2e_pids+=("$sound_server_pid")
  wait_for 10 pactl info || fail "PulseAudio did not start: $(cat "$e2e_tmp/pulseaudio.log")"
  pactl set-default-sink "$sink"
}

# start_pipewire: PipeWire as a desktop runs it, the server, its session manager and its Pulse
# server, on a session bus of their own in a private runtime folder; the null sink is made through
# the Pulse server.
start_pipewire() {
  export XDG_RUNTIME_DIR="$e2e_tmp/pipewire"
  mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/bus"
  dbus-daemon --session --nofork --nopidfile --address="$DBUS_SESSION_BUS_ADDRESS" >"$e2e_tmp/dbus.log" 2>&1 &
  e2e_pids+=($!)
  wait_for 10 test -S "$XDG_RUNTIME_DIR/bus" || fail "the session bus did not start: $(cat "$e2e_tmp/dbus.log")"
  local part
  for part in pipewire wireplumber pipewire-pulse; do
    "$part" >"$e2e_tmp/$part.log" 2>&1 &
    e2e_pids+=($!)
  done
  sound_server_pid=$!
  export PULSE_SERVER="unix:$XDG_RUNTIME_DIR/pulse/native"
  wait_for 10 pactl info || fail "PipeWire's Pulse server did not start: $(cat "$e2e_tmp/pipewire-pulse.log")"
  pactl load-module module-null-sink sink_name="$sink" >/dev/null || fail "no null sink on PipeWire"
  pactl set-default-sink "$sink"
}

# start_recording FILE: with sound_probe naming chomper-sound-probe, the sink's monitor as 16-bit mono samples at 22050 Hz into FILE, with the
# moment each piece arrived in FILE.clock (see sound_probe). A stream of zeros keeps the monitor
# delivering in real time while the program is silent.
start_recording() {
  if [ -z "${silence_pid:-}" ]; then
    pacat --playback --raw --format=s16le --rate="$sound_rate" --channels=1 -d "$sink" \
      --client-name=silence /dev/zero &
    silence_pid=$!
    e2e_pids+=("$silence_pid")
  fi
  local fifo="$1.fifo"
  mkfifo "$fifo"
  "$sound_probe" record "$1" <"$fifo" &
  recorder_pid=$!
  e2e_pids+=("$recorder_pid")
  parec --raw --format=s16le --rate="$sound_rate" --channels=1 --latency-msec=10 -d "$sink.monitor" \
    >"$fifo" &
  parec_pid=$!
  e2e_pids+=("$parec_pid")
  recording_file="$1"
  recording_has_sound() { [ "$(stat -c %s "$recording_file")" -gt $((sound_rate * 2 / 4)) ]; }
  wait_for 10 recording_has_sound || fail "the sink's monitor delivers nothing"
}

# stop_recording: ends parec, then waits until the recorder has written the rest.
stop_recording() {
  kill "$parec_pid"
  timeout 5 tail --pid="$recorder_pid" -f /dev/null || fail "the recorder did not end"
}

# start_program_with_sound BINARY [ARG...]: as start_program, with SDL's usual choice of driver.
start_program_with_sound() {
  env -u SDL_AUDIODRIVER "$@" >"$e2e_tmp/program.log" 2>&1 &
  program_pid=$!
  e2e_pids+=("$program_pid")
}

# program_on_sound_server: the program is a client of the test's daemon.
program_on_sound_server() {
  pactl list clients | grep -q "application.process.id = \"$program_pid\""
}

# start_game_with_sound LAUNCHER: a game with the panel's Sound box left on; sets game.
start_game_with_sound() {
  game="$(open_game "$1")"
  press "$game" Return
  wait_for 10 playing "$game" || fail "the game did not start: '$(title_of "$game")'"
}

# play_with_sound BINARY: a display, the sound server, the program, and a game with sound whose
# hero has eaten (so a sound has played); sets launcher and game.
play_with_sound() {
  start_display 1024 768
  start_sound_server
  start_program_with_sound "$1"
  launcher="$(wait_window "Select Program" 15)"
  start_game_with_sound "$launcher"
  wait_for 5 program_on_sound_server || fail "the program is not on the sound server"
  steer_until_scoring "$game" Left || fail "the hero ate nothing: '$(title_of "$game")'"
}

# end_game GAME: Escape, then OK on the high-score boxes that may follow, until the window is gone.
end_game() {
  press "$1" Escape
  local box ended=$((SECONDS + 20))
  until gone "$1"; do
    [ "$SECONDS" -lt "$ended" ] || fail "the game did not end: '$(title_of "$1")'"
    box="$(window_named "Chomper-Valdoro" || window_named "Top 10 Scores" || true)"
    [ -z "$box" ] || press "$box" Return
    sleep 0.3
  done
}
