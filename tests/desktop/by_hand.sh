# What the by-hand desktop tests share, sourced by them. The caller sets `log` (the game's log),
# `pid` (the game's process), `window` (its X window) and `scratch` (a folder of its own), and
# defines `fail MESSAGE`.

# Waits up to a minute for a line of the log.
wait_for() {
    for _ in $(seq 1 600); do
        grep -q -- "$1" "$log" 2>/dev/null && return 0
        kill -0 "$pid" 2>/dev/null || fail "the game ended while waiting for: $1"
        sleep 0.1
    done
    fail "never logged: $1"
}

# Clicks the middle of what the screen shows in the buttons' green.
click_green() {
    local shot="$scratch/find.png" w h x y
    xdotool mousemove --window "$window" 5 5
    sleep 0.3
    import -window root "$shot"
    read -r w h x y < <(convert "$shot" -fuzz 6% -fill black +opaque "srgb(51,153,76)" \
        -fill white -opaque "srgb(51,153,76)" -trim -format '%w %h %X %Y\n' info:)
    [ "$w" -gt 40 ] && [ "$h" -gt 20 ] || fail "no green button on the screen ($w x $h)"
    xdotool mousemove --window "$window" $((x + w / 2)) $((y + h / 2)) click 1
}

# A new player's menu first walks them through: a tap anywhere, then the difficulty button it
# leaves free (right of the middle, at the bottom of the 1280 x 720 layout), and only then play.
walk_menu_guide() {
    wait_for "at WaitTap"
    sleep 0.5
    xdotool mousemove --window "$window" 640 360 click 1
    wait_for "at FocusStart MenuDifficulty"
    sleep 0.5
    xdotool mousemove --window "$window" 790 632 click 1
    wait_for "The guide of @QUEST_TUTORIAL is done"
    sleep 1
}
