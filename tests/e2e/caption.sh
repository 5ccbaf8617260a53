#!/usr/bin/env bash
# The game's caption on the X server while the autopilot plays: the window's UTF-8 and Latin-1
# names say the same, the window manager shows it, and the title bar steps through the score
# pellet by pellet (the hero eats at most one cell a frame: a step of two or three plain pellets
# is a caption that was never shown).
source "$(dirname "$0")/launcher_lib.sh"
program="$1"

start_display 1024 768
start_program "$program" --demo
start_game
xprop -spy -id "$form" _NET_WM_NAME WM_NAME _NET_WM_VISIBLE_NAME >"$e2e_tmp/names.log" 2>&1 &
spy=$!
e2e_pids+=("$spy")
sleep 8
# Paused, the caption stands still: the spy has seen the last of it and the window manager's answer.
press "$form" p
sleep 1
kill "$spy"
playing "$form" || fail "the demo ended: '$(title_of "$form")'"

# name PROPERTY: every value the property took, one a line.
name() { sed -n "s/^$1([A-Z0-9_]*) = \"\(.*\)\"\$/\1/p" "$e2e_tmp/names.log"; }
score() { sed -n 's/.*Score: //p' | tr -d ,; }
[ "$(name WM_NAME)" = "$(name _NET_WM_NAME)" ] ||
  fail "the window's two names differ: $(diff <(name _NET_WM_NAME) <(name WM_NAME) | head -5)"
[ "$(name _NET_WM_VISIBLE_NAME | tail -n 1)" = "$(name _NET_WM_NAME | tail -n 1)" ] ||
  fail "the window manager shows '$(name _NET_WM_VISIBLE_NAME | tail -n 1)'"
steps="$(name _NET_WM_NAME | score | awk 'NR > 1 {print $1 - last} {last = $1}')"
[ "$(grep -c . <<<"$steps")" -ge 12 ] || fail "too few captions to tell: $(name _NET_WM_NAME | score | tr '\n' ' ')"
bad="$(awk '$1 != 0 && $1 != 10 && $1 != 50 && $1 < 200' <<<"$steps" | head -n 1)"
[ -z "$bad" ] || fail "the score stepped by $bad: $(name _NET_WM_NAME | score | tr '\n' ' ')"
echo "PASS"
