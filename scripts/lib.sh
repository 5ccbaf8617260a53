# Shared by scripts/play and scripts/test: the one list of Debian packages the project needs, in
# two sets (playing, and testing on top), installed when missing, and the configure-and-build step.

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# What building and playing need: the compiler and build tools, the toolkit, its platforms, its
# translation tools and its own translations, SDL's sound and pads, the sound server's client
# library, and the tutorial's text faces.
play_packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-qpa-plugins qt6-wayland libgl-dev fonts-dejavu-core fonts-dejavu-extra
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libsdl2-dev libpulse-dev zlib1g-dev libxcb1-dev libxcb-shm0-dev libwayland-dev libglib2.0-dev
)
# What the tests, the benchmarks and the package add: the format check, the test libraries, a
# display, window manager, compositor, sound server and accessibility bus of the tests' own, the
# tools that drive and look at them, and the packaging tools.
test_packages=(
  clang-format
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool openbox wmctrl x11-apps x11-utils imagemagick time
  x11-xserver-utils
  weston sway grim wtype
  pulseaudio pulseaudio-utils sox
  pipewire wireplumber pipewire-pulse dbus-daemon
  at-spi2-core libglib2.0-bin python3-dbus
  dpkg-dev fakeroot file lintian appstream desktop-file-utils man-db
  python3 locales
)

# How long a set-up waits for another install to let go of the package manager.
apt_lock_seconds=300

# apt_get ARGUMENT...: apt-get, as root, waiting while another package manager holds its locks
# (apt-get update's lock of the lists is not one that apt's own timeout waits for).
apt_get() {
  local sudo=() deadline=$((SECONDS + apt_lock_seconds)) status log
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  log="$(mktemp)"
  while :; do
    status=0
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
      apt-get -o DPkg::Lock::Timeout="$apt_lock_seconds" "$@" 2>"$log" || status=$?
    if [ "$status" -ne 0 ] && grep -q 'Could not get lock\|Unable to acquire\|Unable to lock' "$log" &&
      [ "$SECONDS" -lt "$deadline" ]; then
      echo "Another package manager is at work; waiting for it..." >&2
      sleep 5
      continue
    fi
    cat "$log" >&2
    rm -f "$log"
    return "$status"
  done
}

# ensure_packages PACKAGE...: installs those that are missing.
ensure_packages() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  apt_get update -qq
  apt_get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET: configure (first time) and build that preset.
build() {
  local preset="$1"
  cd "$root"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -- -j"$(nproc)"
}

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
