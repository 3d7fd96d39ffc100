#!/usr/bin/env bash
# The showcase's buttons pressed as a person would, through the X server only: xdotool's clicks
# on the buttons where the screen shows them. Run it under an X display of 1280 x 720.
#
#   showcase_by_hand.sh GAME CONTENT
#
# "Next clip" steps the three models on to the next clip, twice; "Replay" starts it again.
set -euo pipefail

game=$1
content=$2
data=$(mktemp -d)
log="$data/out.txt"
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$data"' EXIT

fail() {
    echo "showcase_by_hand: $*" >&2
    [ -f "$log" ] && tail -n 20 "$log" >&2
    exit 1
}

count() { grep -c -- "$1" "$log" 2>/dev/null || true; }

# Waits up to a minute for the log to hold a line n times.
wait_for() {
    for _ in $(seq 1 600); do
        [ "$(count "$1")" -ge "$2" ] && return 0
        kill -0 "$pid" 2>/dev/null || fail "the game ended while waiting for: $1"
        sleep 0.1
    done
    fail "never logged $2 time(s): $1"
}

"$game" --content "$content" --data-dir "$data" --log-level info --scene S_Showcase >"$log" 2>&1 &
pid=$!
wait_for "\[Demo\] Idle plays on 3 models" 1

# The buttons stand at the bottom left of the 1280 x 720 layout: "Next clip" below "Replay". The
# game's window is looked up for each click, as windows of the start-up come and go.
click() {
    local window
    window=$(xdotool search --onlyvisible --name "Vell" 2>/dev/null | tail -n 1 || true)
    [ -n "$window" ] || fail "no window to click"
    xdotool mousemove --window "$window" "$1" "$2"
    sleep 0.2
    xdotool click 1
}
click 134 668
wait_for "\[Demo\] Walk plays on 3 models" 1
click 134 668
wait_for "\[Demo\] Run plays on 3 models" 1
click 134 596
wait_for "\[Demo\] Run plays on 3 models" 2
[ "$(count "\[Demo\] Walk plays")" -eq 1 ] || fail "a click stepped more than once"
echo "showcase_by_hand: next clip twice and replay, by the X server"
