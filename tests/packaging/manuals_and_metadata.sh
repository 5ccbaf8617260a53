#!/usr/bin/env bash
# Each program's --help names exactly the options its manual describes, and --version prints the
# version in the manual's header; the manuals format without warnings; the AppStream metainfo and
# the desktop entry pass their validators with nothing to say, and every screenshot the metainfo
# names is one of the README's pictures; the metainfo provides every program and declares the pad.
# Arguments: MANUAL_DIR METAINFO DESKTOP_ENTRY PICTURE_DIR then PROGRAM_PATH... (manual = program's name).
set -euo pipefail
manuals="$1" metainfo="$2" desktop="$3" pictures="$4"
shift 4
status=0
problem() {
  echo "FAIL: $*" >&2
  status=1
}

# Every option --help names, in its usage line, its list or its explanations.
help_options() {
  grep -oE '(^|[^[:alnum:]-])--?[a-z][a-z-]*' | sed -E 's/^[^-]+//' | sort -u
}

# The options in the tags of the OPTIONS section of a manual page.
manual_options() {
  sed 's/\\-/-/g' "$1" | awk '/^\.SH /{options = ($2 == "OPTIONS")} options && tag {print} {tag = options && /^\.TP/}' |
    grep -oE '(^|[ "])--?[a-z][a-z-]*' | tr -d ' "' | sort -u
}

for program in "$@"; do
  name="$(basename "$program")"
  manual="$manuals/$name.6"
  [ -f "$manual" ] || { problem "no manual $manual for $name"; continue; }
  help="$("$program" --help)" || problem "$name --help failed"
  diff_out="$(diff <(help_options <<<"$help") <(manual_options "$manual"))" ||
    problem "$name: options of --help (<) and of its manual (>) differ:"$'\n'"$diff_out"
  version="$(sed -nE 's/^\.TH .*"Chomper-Valdoro ([^"]+)".*/\1/p' "$manual")"
  [ -n "$version" ] || problem "$name: no version in the header of its manual"
  said="$("$program" --version)" || problem "$name --version failed"
  [ "$said" = "$name $version" ] || problem "$name --version says '$said', its manual '$version'"
  grep -q "<binary>$name</binary>" "$metainfo" || problem "the metainfo does not provide $name"
  warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$manual" 2>&1 >/dev/null)"
  [ -z "$warnings" ] || problem "$name: its manual formats with warnings: $warnings"
done

if ! said="$(appstreamcli validate --no-net --explain "$metainfo" 2>&1)" || grep -qE '^[EW]:' <<<"$said"; then
  problem "appstreamcli: $said"
fi
grep -q '<control>gamepad</control>' "$metainfo" || problem "the metainfo declares no game-pad control"
shots="$(sed -nE 's|.*<image>.*/([^/<]+)</image>.*|\1|p' "$metainfo")"
[ -n "$shots" ] || problem "the metainfo names no screenshot"
for shot in $shots; do
  [ -f "$pictures/$shot" ] || problem "the metainfo's screenshot $shot is not in $pictures"
done
if ! said="$(desktop-file-validate "$desktop" 2>&1)" || [ -n "$said" ]; then
  problem "desktop-file-validate: $said"
fi

[ "$status" -eq 0 ] && echo PASS
exit "$status"
