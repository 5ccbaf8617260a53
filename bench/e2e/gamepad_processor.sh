#!/usr/bin/env bash
# Benchmark, not a test: processor use and wake-ups of a game window while playing and while
# paused, without game-pad support, with it and no pad, and with a virtual pad plugged in, on a
# display of its own under Xvfb with a window manager.
# Usage: bench/e2e/gamepad_processor.sh [build/bin/gamepad_processor_bench] [seconds per state, default 10]
#        [rounds, default 2]
source "$(dirname "$0")/../../tests/e2e/lib.sh"
root="$(cd "$(dirname "$0")/../.." && pwd)"
bench="${1:-$root/build/bin/gamepad_processor_bench}"
seconds="${2:-10}"
rounds="${3:-2}"
[ -x "$bench" ] || fail "no benchmark at $bench (build first)"

start_display 1024 768
"$bench" "$seconds" "$rounds"
