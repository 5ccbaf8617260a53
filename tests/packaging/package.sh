#!/usr/bin/env bash
# The Debian package as a player gets it: built by CPack from the install rules with Debian's name,
# depending on the packages of the libraries it loads, clean and hardened under lintian, installed
# with apt-get; the game started from its desktop entry's Exec line shows the launcher and its
# manual is found; after a purge not one of its files is left.
# Installing needs root. The machine is left as it was found: a chomper-valdoro this test did not
# install is never touched, and the install-to-purge section holds a machine-wide lock so that
# test runs side by side take turns.
source "$(dirname "$0")/../e2e/launcher_lib.sh"
build="$1"
if [ "$(id -u)" -ne 0 ]; then
  echo "SKIP: installing the package needs root"
  exit 77
fi

cpack --config "$build/CPackConfig.cmake" -B "$e2e_tmp/package" >"$e2e_tmp/cpack.log" 2>&1 ||
  fail "cpack: $(cat "$e2e_tmp/cpack.log")"
shopt -s nullglob
debs=("$e2e_tmp"/package/*.deb)
[ ${#debs[@]} -eq 1 ] || fail "cpack made ${#debs[@]} packages: $(ls "$e2e_tmp/package")"
deb="${debs[0]}"
version="$(dpkg-deb -f "$deb" Version)"
[ "$(basename "$deb")" = "chomper-valdoro_${version}_$(dpkg --print-architecture).deb" ] &&
  [[ "$version" =~ ^[0-9]+(\.[0-9]+)+-[0-9]+$ ]] || fail "not Debian's name and version: $(basename "$deb")"
# Its dependencies are the packages of the libraries its programs and its module load.
depends="$(dpkg-deb -f "$deb" Depends)"
depended=" $(tr ',|' '\n\n' <<<"$depends" | sed -E 's/^ *//; s/[ (:].*//' | tr '\n' ' ')"
dpkg-deb -x "$deb" "$e2e_tmp/contents"
multiarch="$(dpkg-architecture -qDEB_HOST_MULTIARCH)"
while read -r program; do
  [ "$(head -c 4 "$program" | od -An -tx1 | tr -d ' ')" = 7f454c46 ] || continue
  for library in $(objdump -p "$program" | awk '$1 == "NEEDED" {print $2}'); do
    owner="$(dpkg -S "*/$multiarch/$library" 2>/dev/null | head -n 1 | cut -d: -f1)"
    [ -n "$owner" ] || fail "no package holds $library, which ${program#"$e2e_tmp/contents"} loads"
    [[ "$depended" == *" $owner "* ]] || fail "Depends lacks $owner (for $library): $depends"
  done
done < <(find "$e2e_tmp/contents" -type f)
# The tutorial's condensed text face is no library the scan finds.
[[ "$depended" == *" fonts-dejavu-extra "* ]] || fail "Depends lacks the tutorial's fonts: $depends"
for language in de fr; do
  [ -s "$e2e_tmp/contents/usr/lib/chomper-valdoro/translations/chomper-valdoro_$language.qm" ] ||
    fail "the package lacks the $language translation: $(dpkg-deb -c "$deb" | grep -c translations) translation files"
done
lintian --fail-on error,warning "$deb" >"$e2e_tmp/lintian.log" 2>&1 || fail "lintian: $(cat "$e2e_tmp/lintian.log")"
# Built hardened as Debian builds its own: not even an informational hardening tag.
lintian -I "$deb" >"$e2e_tmp/lintian-info.log" 2>&1 || true
! grep -q ' hardening-' "$e2e_tmp/lintian-info.log" || fail "not hardened: $(grep ' hardening-' "$e2e_tmp/lintian-info.log")"

# What the install rules lay out, as the package must hold it: Debian keeps a game's commands
# in /usr/games.
cmake --install "$build" --prefix "$e2e_tmp/prefix" >"$e2e_tmp/install.log" 2>&1 || fail "cmake --install failed"
( cd "$e2e_tmp/prefix" && find . ! -type d | sed -e 's|^\.|/usr|' -e 's|^/usr/bin/|/usr/games/|' | sort ) >"$e2e_tmp/expected.txt"
# The marker tells a package left behind by an interrupted run of this test from a foreign one.
marker=/var/tmp/chomper-valdoro-package-test.installed
apt() { DEBIAN_FRONTEND=noninteractive apt-get -y -q -o DPkg::Lock::Timeout=300 "$@"; }
package_state() { dpkg-query -W -f='${db:Status-Status}' chomper-valdoro 2>/dev/null || true; }
purge_ours() { [ ! -e "$marker" ] || { apt purge chomper-valdoro >>"$e2e_tmp/apt.log" 2>&1 && rm -f "$marker"; }; }
trap 'purge_ours; e2e_cleanup' EXIT

exec 9>/var/lock/chomper-valdoro-package-test.lock
flock -w 240 9 || fail "another package test held the lock for 4 minutes"
case "$(package_state)" in
"" | not-installed) ;;
*)
  if [ -e "$marker" ]; then
    purge_ours || fail "cannot purge the package an interrupted run left: $(cat "$e2e_tmp/apt.log")"
  else
    echo "SKIP: a chomper-valdoro package this test did not install is on this machine; it is left alone"
    exit 77
  fi
  ;;
esac

touch "$marker"
apt install --no-install-recommends "$deb" >"$e2e_tmp/apt.log" 2>&1 || fail "apt-get install: $(cat "$e2e_tmp/apt.log")"
grep -q ' 1 newly installed, 0 to remove' "$e2e_tmp/apt.log" || fail "apt-get installed more than the package: $(cat "$e2e_tmp/apt.log")"
dpkg -L chomper-valdoro | sort >"$e2e_tmp/listed.txt"
while read -r path; do [ -d "$path" ] && [ ! -L "$path" ] || echo "$path"; done <"$e2e_tmp/listed.txt" >"$e2e_tmp/files.txt"
diff "$e2e_tmp/expected.txt" "$e2e_tmp/files.txt" >"$e2e_tmp/layout.diff" ||
  fail "the package (>) differs from the install rules (<): $(cat "$e2e_tmp/layout.diff")"

# A player's session: Debian's default search path for users, which holds /usr/games.
user_path="$(sed -nE 's/^ENV_PATH[[:space:]]+PATH=//p' /etc/login.defs)"
user_path="${user_path:-/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games}"
entry=/usr/share/applications/chomper-valdoro.desktop
exec_line="$(sed -n 's/^Exec=//p' "$entry")"
read -r -a command <<<"${exec_line//%[fFuUdDnNickvm]/}"
[ "$(PATH="$user_path" command -v "${command[0]}")" = /usr/games/chomper-valdoro ] ||
  fail "Exec=$exec_line does not start the installed program"
start_display 1024 768
PATH="$user_path" SDL_AUDIODRIVER=dummy "${command[@]}" >"$e2e_tmp/program.log" 2>&1 &
program_pid=$!
e2e_pids+=("$program_pid")
# A loaded machine (the whole suite runs side by side) may take a while to map the first window.
launcher="$(wait_window "Select Program" 40)" || fail "the installed program showed no launcher: $(cat "$e2e_tmp/program.log")"
shot installed-launcher
close_window "$launcher"
wait_exit 10

for program in chomper-valdoro chomper-replay chomper-render; do
  [ "$(PATH="$user_path" man -w "$program")" = "/usr/share/man/man6/$program.6.gz" ] ||
    fail "man -w $program: $(PATH="$user_path" man -w "$program" 2>&1)"
done

apt purge chomper-valdoro >"$e2e_tmp/apt.log" 2>&1 || fail "apt-get purge: $(cat "$e2e_tmp/apt.log")"
rm -f "$marker"
[ -z "$(package_state | grep -vx not-installed)" ] || fail "still known to dpkg: $(package_state)"
while read -r path; do [ ! -e "$path" ] && [ ! -L "$path" ] || echo "$path"; done <"$e2e_tmp/files.txt" >"$e2e_tmp/left.txt"
for folder in /usr/lib/chomper-valdoro /usr/share/doc/chomper-valdoro; do [ ! -e "$folder" ] || echo "$folder"; done >>"$e2e_tmp/left.txt"
[ ! -s "$e2e_tmp/left.txt" ] || fail "left under /usr after the purge: $(cat "$e2e_tmp/left.txt")"
echo "PASS"
