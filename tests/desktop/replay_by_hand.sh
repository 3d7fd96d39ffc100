#!/usr/bin/env bash
# A run played by hand in a window, through the X server only (xdotool's clicks, keys and mouse
# motion), recorded, then replayed headless: at the window's frame rate and at others, it ends
# with the recorded final hash. Run it under an X display of 1280 x 720 (xvfb-run does).
#
#   replay_by_hand.sh GAME CONTENT
set -euo pipefail

game=$1
content=$2
work=$(mktemp -d)
data="$work/data"
log="$data/game.log"
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT

fail() {
    echo "replay_by_hand: $*" >&2
    [ -f "$log" ] && tail -n 20 "$log" >&2
    [ -f "$work/out.txt" ] && tail -n 5 "$work/out.txt" >&2
    exit 1
}

scratch=$work
# shellcheck source=by_hand.sh
source "$(dirname "$0")/by_hand.sh"



"$game" --content "$content" --data-dir "$data" --log-level info --seed 11 \
    --record "$work/hand.replay" >"$work/out.txt" 2>&1 &
pid=$!
# Under a software renderer the first window is closed and opened again without multisampling:
# the game's window is the one there once it says it runs.
for _ in $(seq 1 600); do
    grep -q -- "window mode" "$work/out.txt" 2>/dev/null && break
    kill -0 "$pid" 2>/dev/null || fail "the game ended before its window opened"
    sleep 0.1
done
window=$(xdotool search --sync --onlyvisible --name "Vell" | tail -n 1)

# The terms, the menu, the first stage; a walk, a look around, a dash and the keys.
wait_for "The terms and conditions are not accepted yet"
sleep 1.5
click_green
wait_for "Main menu shown"
walk_menu_guide
click_green
wait_for "Hero loaded"
sleep 2
xdotool keydown w
sleep 1
xdotool keydown d
sleep 0.5
xdotool keyup d keyup w
xdotool mousemove --window "$window" 960 360 mousedown 1
for _ in $(seq 1 12); do
    xdotool mousemove_relative -- 10 -1
    sleep 0.04
done
xdotool mouseup 1
xdotool key space
sleep 0.3
xdotool key q
xdotool keydown s
sleep 0.7
xdotool keyup s
# The settings window pauses the game; Escape closes it again.
xdotool key Escape
sleep 1
xdotool key Escape
sleep 0.5
kill "$pid"
wait "$pid" || true
pid=""

recorded=$(sed -nE 's/.*final hash ([0-9a-f]{16}).*/\1/p' "$work/out.txt")
[ -n "$recorded" ] || fail "the run printed no final hash"
for flags in "" "--frame-rate 144" "--frame-rate 30 --jitter 0.5"; do
    # shellcheck disable=SC2086
    "$game" --content "$content" --headless --replay "$work/hand.replay" $flags >"$work/replay.txt" 2>&1 ||
        { cat "$work/replay.txt" >&2; fail "the replay ($flags) exited $?"; }
    grep -q "ended with the recorded final hash $recorded" "$work/replay.txt" ||
        { cat "$work/replay.txt" >&2; fail "the replay ($flags) did not end with $recorded"; }
done
echo "replay_by_hand: a run played through the X server replays headless to its hash $recorded"
