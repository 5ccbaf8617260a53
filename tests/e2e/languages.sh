#!/usr/bin/env bash
# The program speaks the desktop's language: under LANG=de_DE.UTF-8 and LANG=fr_FR.UTF-8 (locales
# made for the test with localedef, found through LOCPATH) the launcher, the help box, the options
# panel, the caption of a running game and the tutorial's first step are German and French; under
# en_GB.UTF-8 and C they are the English ones. LANGUAGE, LC_ALL and LC_MESSAGES choose as Qt reads
# them. The pictures of each language are kept in $E2E_SHOTS when that is set.
source "$(dirname "$0")/launcher_lib.sh"
program="$1"

export LOCPATH="$e2e_tmp/locales"
mkdir -p "$LOCPATH"
for locale in de_DE fr_FR en_GB; do
  localedef -i "$locale" -f UTF-8 "$LOCPATH/$locale.UTF-8" 2>"$e2e_tmp/localedef.log" \
    || fail "localedef $locale: $(cat "$e2e_tmp/localedef.log")"
done
unset LANGUAGE LC_ALL LC_MESSAGES

start_display 1024 768

# The window manager's search reads the old title property, where a letter beyond ASCII is not
# the UTF-8 the program gave: windows are found with such letters left open, and the full
# UTF-8 title they show is compared after.
ascii_pattern() { python3 -c 'import sys; print("".join(c if ord(c) < 128 else ".*" for c in sys.argv[1]))' "$1"; }

# wait_titled REGEX [SECONDS]: the id of the window whose whole UTF-8 title matches.
wait_titled() {
  local wid
  wid="$(wait_window "$(ascii_pattern "$1")" "${2:-10}")"
  title_of "$wid" | grep -qEx -- "$1" || fail "the window is titled '$(title_of "$wid")', not '$1'"
  echo "$wid"
}

# run_launcher TITLE ENV...: the program started with ENV shows a launcher titled TITLE; sets launcher.
run_launcher() {
  local title="$1"
  shift
  start_program env -u LANGUAGE -u LC_ALL -u LC_MESSAGES "$@" "$program"
  launcher="$(wait_titled "$title" 15)"
}

# end_program: closes the launcher and waits for the program to end.
end_program() {
  close_window "$launcher"
  wait_exit 10
}

# Which language each desktop setting chooses, by the launcher's title.
while IFS='|' read -r title settings; do
  # shellcheck disable=SC2086
  run_launcher "$title" $settings
  grep -q . "$e2e_tmp/program.log" && fail "the program wrote to stderr under $settings: $(cat "$e2e_tmp/program.log")"
  end_program
done <<'CASES'
Select Program|LANG=C
Select Program|LANG=en_GB.UTF-8
Select Program|LANG=de_DE.UTF-8 LC_MESSAGES=en_GB.UTF-8
Programm wählen|LANG=C LANGUAGE=de
Choisir un programme|LANG=en_GB.UTF-8 LC_ALL=fr_FR.UTF-8
Choisir un programme|LANG=de_DE.UTF-8 LANGUAGE=fr:de
Select Program|LANG=de_DE.UTF-8 LANGUAGE=en_US:de
CASES

# walk LANGUAGE-NAME LAUNCHER-TITLE CAPTION-REGEX ENV...: the launcher, the help box, the panel,
# a running game and the tutorial's first step, a picture of each named after the language.
walk() {
  local name="$1" title="$2" caption="$3"
  shift 3
  run_launcher "$title" "$@"
  shot "$name-launcher"
  click "$launcher" "${chomper_button[@]}"
  local help game tutor
  help="$(wait_window "Chomper-Valdoro" 10)"
  sleep 0.3
  shot "$name-help"
  press "$help" Return
  wait_for 10 window_named ChomperValdoro || fail "no options panel under $*"
  game="$(wait_window ChomperValdoro 10)"
  sleep 0.3
  shot "$name-panel"
  press "$game" Return
  wait_for 15 window_named "$(ascii_pattern "$caption")" || fail "no caption '$caption' under $*: '$(title_of "$game")'"
  title_of "$game" | grep -qEx -- "$caption" || fail "the caption is '$(title_of "$game")', not '$caption'"
  sleep 0.5
  shot "$name-game"
  close_window "$game"
  wait_for 10 gone "$game" || fail "the game window did not close"
  click "$launcher" "${tutorial_button[@]}"
  tutor="$(wait_window Form1 15)"
  sleep 0.5
  shot "$name-tutorial"
  close_window "$tutor"
  wait_for 10 no_window_named Form1 || fail "the tutorial did not close"
  end_program
}

gap=' {25}'
# French sets a no-break space before a colon.
walk en "Select Program" "Chomper-Valdoro $gap""Lives: 3$gap""Level 1 of 5$gap""Score: [0-9]+" LANG=en_GB.UTF-8
walk de "Programm wählen" "Chomper-Valdoro $gap""Leben: 3$gap""Level 1 von 5$gap""Punkte: [0-9]+" LANG=de_DE.UTF-8
walk fr "Choisir un programme" "Chomper-Valdoro $gap""Vies : 3$gap""Niveau 1 sur 5$gap""Score : [0-9]+" LANG=fr_FR.UTF-8

# The help box, the panel and the tutorial's first step show other text than the English ones.
for part in help panel tutorial; do
  for name in de fr; do
    differ="$(compare -metric AE "$e2e_tmp/en-$part.png" "$e2e_tmp/$name-$part.png" null: 2>&1 || true)"
    [ "${differ%% *}" -gt 500 ] || fail "the $name $part looks like the English one ($differ pixels differ)"
  done
done
echo "PASS"
