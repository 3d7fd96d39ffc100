#!/usr/bin/env bash
# The game played as a person would, through the X server only: real mouse clicks, key presses
# and mouse motion from xdotool, never events pushed into the game. Run it under an X display of
# 1280 x 720 (xvfb-run does). A button is found as a person finds it, on the screen: the green of
# the answer to give ("I accept", then Play).
#
#   play_by_hand.sh GAME CONTENT OUT
#
# From an empty data directory it clicks "I accept" and Play and reaches the first stage, walks
# with W (the hero moves), turns with a drag; then on the training ground it raises its aim with
# the mouse until the hero fires and hits the dummy, and keeps a screenshot of the shot in OUT.
set -euo pipefail

game=$1
content=$2
out=$3
mkdir -p "$out"
data=$(mktemp -d)
log="$data/game.log"
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$data"' EXIT

fail() {
    echo "play_by_hand: $*" >&2
    [ -f "$log" ] && tail -n 20 "$log" >&2
    exit 1
}

scratch=$data
# shellcheck source=by_hand.sh
source "$(dirname "$0")/by_hand.sh"


count() { grep -c -- "$1" "$log" 2>/dev/null || true; }

# The player's place and the camera's yaw, from the last once-a-second line of the log.
place() { grep "The player is at" "$log" | tail -n 1; }
position() { place | sed -E 's/.*at \(([^,]+), [^,]+, ([^)]+)\).*/\1 \2/'; }
looking() { place | sed -E 's/.*looking (-?[0-9]+).*/\1/'; }
next_place() {
    local seen
    seen=$(count "The player is at")
    for _ in $(seq 1 50); do
        [ "$(count "The player is at")" -gt "$seen" ] && return 0
        sleep 0.1
    done
    fail "no second tick"
}

start() {
    "$game" --content "$content" --data-dir "$data" --log-level info "$@" >"$data/out.txt" 2>&1 &
    pid=$!
    # Under a software renderer the first window is closed and opened again without
    # multisampling: the game's window is the one there once it says it runs.
    for _ in $(seq 1 600); do
        grep -q -- "window mode" "$data/out.txt" 2>/dev/null && break
        kill -0 "$pid" 2>/dev/null || fail "the game ended before its window opened"
        sleep 0.1
    done
    window=$(xdotool search --sync --onlyvisible --name "Vell" | tail -n 1)
}


stop() {
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    pid=""
}

# --- A new player: the terms, the menu and the first stage.
start
wait_for "The terms and conditions are not accepted yet"
sleep 1.5  # the dialogue fades in
click_green
wait_for "The terms and conditions are accepted"
grep -q '"TermsAndConditions": *true' "$data/Player.save" || fail "the profile keeps the terms unaccepted"
wait_for "Main menu shown"
walk_menu_guide
click_green
wait_for "Hero loaded"
sleep 2  # the loading screen fades out

next_place
read -r x0 z0 < <(position)
xdotool keydown w
sleep 1.5
xdotool keyup w
next_place
next_place
read -r x1 z1 < <(position)
awk -v a="$x0" -v b="$z0" -v c="$x1" -v d="$z1" \
    'BEGIN { exit ((c - a) ^ 2 + (d - b) ^ 2 > 1) ? 0 : 1 }' ||
    fail "W did not walk the hero: ($x0, $z0) to ($x1, $z1)"

yaw0=$(looking)
xdotool mousemove --window "$window" 960 360 mousedown 1
for _ in $(seq 1 10); do
    xdotool mousemove_relative -- 12 0
    sleep 0.05
done
xdotool mouseup 1
next_place
next_place
yaw1=$(looking)
awk -v a="$yaw0" -v b="$yaw1" 'BEGIN { d = (b - a + 540) % 360 - 180; exit (d > 10 || d < -10) ? 0 : 1 }' ||
    fail "a drag did not turn the camera: $yaw0 to $yaw1 degrees"
stop

# --- The training ground: the dummy stands above the crosshair; raising the aim onto it fires.
: >"$log"
start --practice S_Practice
wait_for "Hero loaded"
sleep 2
xdotool mousemove --window "$window" 960 360 mousedown 1
fired=""
# Slowly, so that a slow build sees the aim on the dummy before it has passed over it.
for _ in $(seq 1 60); do
    xdotool mousemove_relative -- 0 -2
    sleep 0.1
    if grep -q "The player fired" "$log"; then
        fired=yes
        break
    fi
done
[ -n "$fired" ] || { xdotool mouseup 1; fail "raising the aim onto the dummy fired nothing"; }
import -window root "$out/shot.png"
sleep 1
xdotool mouseup 1
wait_for "Dummy took"
stop

# The shot: the dummy near the crosshair (the recoil lifts the view a little), in warm straw, wood
# and a red target against the grey wall, the green ground and the pale sky: some of the middle of
# the picture is clearly red.
warm=$(convert "$out/shot.png" -crop 240x240+520+240 +repage \
    -fx 'r > 0.55 && r > b + 0.25 && r > g + 0.05 ? 1 : 0' -format '%[fx:int(mean*w*h)]' info:)
[ "$warm" -gt 30 ] || fail "the screenshot of the shot shows no dummy near its centre ($warm warm pixels)"
echo "play_by_hand: terms, menu, walk, turn, shots and a hit, all by the X server"
