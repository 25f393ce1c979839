#!/usr/bin/env bash
# Shared helpers of the window tests. Each test sources this file and calls
#   e2e_init "$@"        (arguments: vork binary, picData.dat, screenshots folder)
# which starts a private Xvfb, makes a scratch folder holding a copy of the
# datafile, and arranges that everything is cleaned up on exit. The game is then
# started with start_vork and driven with click_at / press_key; screenshots go
# through screenshot / pixel_at.
#
# The game's window opens at (0, 0) with the WM class "allegro"; with no window
# manager the keyboard follows the pointer, so keys go where the mouse is.

set -u

E2E_XVFB_PID=""
E2E_VORK_PID=""
E2E_EXIT_CODE=""
E2E_DISPLAY=""
E2E_WORK=""

fail() {
    echo "FAIL: $*" >&2
    if [ -n "$E2E_WORK" ] && [ -f "$E2E_WORK/vork.log" ]; then
        echo "--- game output:" >&2
        cat "$E2E_WORK/vork.log" >&2
    fi
    exit 1
}

note() { echo "# $*"; }

# Kills what this test started, each by its own process id.
e2e_cleanup() {
    if [ -n "$E2E_VORK_PID" ] && kill -0 "$E2E_VORK_PID" 2>/dev/null; then
        # A message box the game opened is its child.
        for child in $(ps -o pid= --ppid "$E2E_VORK_PID" 2>/dev/null); do kill "$child" 2>/dev/null; done
        kill "$E2E_VORK_PID" 2>/dev/null
        sleep 0.2
        kill -9 "$E2E_VORK_PID" 2>/dev/null
    fi
    if [ -n "$E2E_XVFB_PID" ]; then
        kill "$E2E_XVFB_PID" 2>/dev/null
        wait "$E2E_XVFB_PID" 2>/dev/null
    fi
    if [ -n "$E2E_WORK" ] && [ -d "$E2E_WORK" ]; then rm -rf "$E2E_WORK"; fi
}

# A display number nobody holds, starting from one derived from our pid.
start_xvfb() {
    local first=$((100 + $$ % 400)) n tries
    for ((tries = 0; tries < 50; tries++)); do
        n=$((first + tries))
        [ -e "/tmp/.X$n-lock" ] && continue
        [ -e "/tmp/.X11-unix/X$n" ] && continue
        Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
        E2E_XVFB_PID=$!
        local waited
        for ((waited = 0; waited < 100; waited++)); do
            if ! kill -0 "$E2E_XVFB_PID" 2>/dev/null; then break; fi
            if [ -e "/tmp/.X11-unix/X$n" ] && DISPLAY=":$n" xdotool getdisplaygeometry >/dev/null 2>&1; then
                E2E_DISPLAY=":$n"
                export DISPLAY="$E2E_DISPLAY"
                return 0
            fi
            sleep 0.1
        done
        # Lost a race for this number, or the server did not come up: next one.
        kill "$E2E_XVFB_PID" 2>/dev/null
        wait "$E2E_XVFB_PID" 2>/dev/null
        E2E_XVFB_PID=""
    done
    fail "could not start Xvfb"
}

e2e_init() {
    [ $# -ge 3 ] || fail "usage: $0 <vork binary> <picData.dat> <screenshots folder>"
    VORK_BIN=$(readlink -f "$1")
    PIC_DATA=$(readlink -f "$2")
    SHOT_DIR=$3
    [ -x "$VORK_BIN" ] || fail "no game binary at $1"
    [ -f "$PIC_DATA" ] || fail "no picture datafile at $2"
    mkdir -p "$SHOT_DIR" || fail "cannot make $SHOT_DIR"
    SHOT_DIR=$(readlink -f "$SHOT_DIR")
    E2E_WORK=$(mktemp -d "${TMPDIR:-/tmp}/vorkE2E.XXXXXX") || fail "no scratch folder"
    trap e2e_cleanup EXIT
    trap 'exit 1' INT TERM
    cp "$PIC_DATA" "$E2E_WORK/picData.dat"
    start_xvfb
    note "display $E2E_DISPLAY, working in $E2E_WORK"
}

# Starts the game in the scratch folder.
start_vork() {
    (cd "$E2E_WORK" && exec "$VORK_BIN" >"$E2E_WORK/vork.log" 2>&1) &
    E2E_VORK_PID=$!
}

vork_running() { kill -0 "$E2E_VORK_PID" 2>/dev/null; }

# Waits up to $1 seconds for the game to end; its exit code lands in E2E_EXIT_CODE.
wait_vork_exit() {
    local limit=$(($1 * 10)) i
    for ((i = 0; i < limit; i++)); do
        if ! vork_running; then
            wait "$E2E_VORK_PID"
            E2E_EXIT_CODE=$?
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# The game's window id (waits up to 15 s for it).
vork_window() {
    local id
    id=$(timeout 15 xdotool search --sync --onlyvisible --classname allegro 2>/dev/null | head -1)
    [ -n "$id" ] || fail "the game's window did not appear"
    echo "$id"
}

# "X Y WIDTH HEIGHT" of the game's window.
window_geometry() {
    local X Y WIDTH HEIGHT WINDOW SCREEN
    eval "$(xdotool getwindowgeometry --shell "$(vork_window)")"
    echo "$X $Y $WIDTH $HEIGHT"
}

# Clicks at window coordinates. The GUI polls the mouse, so the button stays
# down long enough to be seen.
click_at() {
    local wx wy ww wh
    read -r wx wy ww wh <<<"$(window_geometry)"
    xdotool mousemove $((wx + $1)) $((wy + $2))
    sleep 0.15
    xdotool mousedown 1
    sleep 0.15
    xdotool mouseup 1
    sleep 0.5
}

# Presses and releases one key (xdotool key names: t, y, Return, Escape).
press_key() {
    xdotool keydown "$1"
    sleep 0.12
    xdotool keyup "$1"
    sleep 0.5
}

# Saves the game's window as $SHOT_DIR/$1 and prints the path.
screenshot() {
    local wx wy ww wh out="$SHOT_DIR/$1"
    read -r wx wy ww wh <<<"$(window_geometry)"
    import -window root -crop "${ww}x${wh}+${wx}+${wy}" +repage "$out" 2>/dev/null || fail "screenshot failed"
    echo "$out"
}

# "r,g,b" of the pixel at (x, y) of a picture.
pixel_of() {
    convert "$1" -format "%[fx:round(255*p{$2,$3}.r)],%[fx:round(255*p{$2,$3}.g)],%[fx:round(255*p{$2,$3}.b)]" info:
}

# "r,g,b" of the game's window at (x, y), now.
pixel_at() {
    local wx wy ww wh tmp="$E2E_WORK/pixel.png"
    read -r wx wy ww wh <<<"$(window_geometry)"
    import -window root -crop "1x1+$((wx + $1))+$((wy + $2))" +repage "$tmp" 2>/dev/null || return 1
    pixel_of "$tmp" 0 0
}

# True when colour "$1" is within 8 of colour "$2" in each channel: a 15- or
# 16-bit screen shows the menu grey a little off.
same_colour() {
    local r1 g1 b1 r2 g2 b2
    IFS=, read -r r1 g1 b1 <<<"$1"
    IFS=, read -r r2 g2 b2 <<<"$2"
    [ -n "$r1" ] && [ -n "$b1" ] || return 1
    local d
    for d in $((r1 - r2)) $((g1 - g2)) $((b1 - b2)); do
        [ "${d#-}" -le 8 ] || return 1
    done
}

# Waits up to $4 seconds until the window's pixel at ($1, $2) is colour "$3".
wait_for_pixel() {
    local limit=$(($4 * 10)) i
    for ((i = 0; i < limit; i++)); do
        same_colour "$(pixel_at "$1" "$2")" "$3" && return 0
        sleep 0.1
    done
    return 1
}

# ---- The menus' layout ------------------------------------------------------
# Dialog rows are centred on the 640x480 screen as a whole (the bounding box of
# all rows), so each button's screen position follows from its row and the
# dialog's extent.

MENU_GREY="192,192,192"

# "w h" of picture $1 in the datafile, as the library's dat tool lists it.
picture_size() {
    dat -l "$PIC_DATA" 2>/dev/null | grep '^- ' | sed -n "$(($1 + 1))p" |
        sed -n 's/.*bitmap (\([0-9]*\)x\([0-9]*\).*/\1 \2/p'
}

# Centre of a main menu button: Start, Graphics, Controls, Quit. The dialog's
# extent is the title picture (34) at (0, 0) together with the buttons at
# x 100..300, y 340..450.
main_menu_button() {
    local pw ph right bottom xc yc row
    read -r pw ph <<<"$(picture_size 34)"
    [ -n "${pw:-}" ] && [ -n "${ph:-}" ] || fail "cannot read the title picture's size from $PIC_DATA"
    right=$((pw > 300 ? pw : 300))
    bottom=$((ph > 450 ? ph : 450))
    xc=$(((640 - right) / 2))
    yc=$(((480 - bottom) / 2))
    case $1 in
        Start) row=340 ;;
        Graphics) row=370 ;;
        Controls) row=400 ;;
        Quit) row=430 ;;
        *) fail "no main menu button $1" ;;
    esac
    echo "$((xc + 200)) $((yc + row + 10))"
}

# The graphics dialog spans 200x110: offset (220, 185).
GFX_CHANGE_MODE="320 215"
GFX_DEFAULT="320 250"
GFX_MAIN_MENU="320 285"

# The controls dialog spans 400x305: offset (120, 87).
KEYS_UP="170 117"
KEYS_DEFAULT_CONTROLS="320 357"
KEYS_MAIN_MENU="320 382"

# The start dialog spans 400x400: offset (120, 40).
START_GO="475 415"
START_MAIN_MENU="385 425"

click_main_menu() {
    # shellcheck disable=SC2046
    click_at $(main_menu_button "$1")
}

# Waits until the main menu is up: its grey background at the left edge and
# the Quit button drawn there too.
wait_for_main_menu() {
    local qx qy
    read -r qx qy <<<"$(main_menu_button Quit)"
    wait_for_pixel 5 5 "$MENU_GREY" "${1:-15}" || return 1
    # The button face is the menu grey as well; its black frame lies 10 px above the centre.
    wait_for_pixel "$qx" $((qy - 10)) "0,0,0" 5
}

# The 15 settings lines, in the order the game writes them.
settings_text() {
    printf '%s\n' "colorDepth $1" "resX $2" "resY $3" "gfxDriver $4" "controlThreshold $5" \
        "keyUp $6" "keyDown $7" "keyLeft $8" "keyRight $9" "keyDefense ${10}" "keyMenu ${11}" \
        "keyPause ${12}" "keyQuit ${13}" "campaignID ${14}" "charID ${15}"
}

# Quits through "Quit" and "Really Quit?" with the y key; the game must end with 0.
quit_through_menu() {
    click_main_menu Quit
    vork_running || fail "the game ended before the quit was confirmed"
    press_key y
    wait_vork_exit 10 || fail "the game did not end after confirming the quit"
    [ "$E2E_EXIT_CODE" = 0 ] || fail "exit code $E2E_EXIT_CODE after quitting, expected 0"
}

# ---- Pixels and pictures ----------------------------------------------------

# The pixels of picture $1 inside the box ($2, $3) $4 x $5 whose colour is
# within $7 (default 2) colour steps of "r,g,b" $6, one "x y" per line, in the
# picture's own coordinates. The distance is ImageMagick's fuzz: the root mean
# square of the three channels' differences.
colour_pixels() {
    local fuzz
    fuzz=$(awk -v t="${7:-2}" 'BEGIN { printf "%.3f", t * 100 / 255 }')
    convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -alpha off -fuzz "$fuzz%" +transparent "rgb($6)" \
        sparse-color:- 2>/dev/null |
        tr ' ' '\n' | awk -F, -v ox="$2" -v oy="$3" 'NF >= 3 { print $1 + ox, $2 + oy }'
}

# "count x y": how many pixels colour_pixels finds and their mean position
# (-1 -1 when there are none).
colour_count() {
    colour_pixels "$@" | awk '{ n++; sx += $1; sy += $2 }
        END { if (n) printf "%d %d %d\n", n, sx / n, sy / n; else print "0 -1 -1" }'
}

# Exports picture $1 of the datafile (by index, as the game addresses it) as the
# bitmap file $2.
datafile_picture() {
    local name
    name=$(dat -l "$PIC_DATA" 2>/dev/null | grep '^- ' | sed -n "$(($1 + 1))p" | awk -F' - ' '{ gsub(/ /, "", $2); print $2 }')
    [ -n "$name" ] || fail "no picture $1 in $PIC_DATA"
    (cd "$E2E_WORK" && dat -e -o "$2" "$PIC_DATA" "$name" >/dev/null 2>&1) || fail "cannot export picture $1"
    [ -f "$2" ] || fail "exporting picture $1 wrote nothing"
}

# How many painted pixels of picture file $2 (its mask colour, magenta, is
# transparent) differ from screenshot $1 when the picture stands at ($3, $4).
picture_mismatch() {
    local crop="$E2E_WORK/mismatchCrop.png" merged="$E2E_WORK/mismatchMerged.png" w h
    read -r w h <<<"$(identify -format '%w %h' "$2")"
    convert "$1" -crop "${w}x${h}+${3}+${4}" +repage "$crop" || return 1
    convert "$crop" \( "$2" -transparent '#ff00ff' \) -composite "$merged" || return 1
    # compare prints the count on stderr and exits 1 when pictures differ.
    compare -metric AE -fuzz 2% "$crop" "$merged" null: 2>&1 | awk '{ print int($1) }'
}

# Clicks at window coordinates and returns at once, for what shows only briefly
# after the click.
click_at_quick() {
    local wx wy ww wh
    read -r wx wy ww wh <<<"$(window_geometry)"
    xdotool mousemove $((wx + $1)) $((wy + $2))
    sleep 0.15
    xdotool mousedown 1
    sleep 0.15
    xdotool mouseup 1
}

# Moves the pointer to window coordinates. In a battle the aim turns to the
# direction the mouse moved in, not towards the pointer.
pointer_to() {
    local wx wy ww wh
    read -r wx wy ww wh <<<"$(window_geometry)"
    xdotool mousemove $((wx + $1)) $((wy + $2))
}

# ---- The battle screen ------------------------------------------------------

# The battle view on the 640x480 window for an arena of $1 x $2 pixels, as the
# game lays it out: the arena fills 70 % of the screen in the direction that
# decides (its scale a 16.16 fixed-point number), centred; the HP bar spans
# the middle 70 % of the width, is 5 % of the height tall and ends 10 pixels
# above the arena. Prints "ax ay aw ah hx hy hw hh": the arena's corner and
# scaled size, the HP bar's corner and size.
battle_layout() {
    awk -v W=640 -v H=480 -v aw="$1" -v ah="$2" 'BEGIN {
        if (int(W * ah / H) > aw) s = H * 0.7 / ah; else s = W * 0.7 / aw
        f = int(s * 65536 + 0.5)
        sw = int((f * aw + 32768) / 65536)
        sh = int((f * ah + 32768) / 65536)
        hh = int(H * 0.05)
        ay = int((H - sh) / 2)
        printf "%d %d %d %d %d %d %d %d\n", int((W - sw) / 2), ay, sw, sh, int(W * 0.15), ay - hh - 10, int(W * 0.7), hh
    }'
}

# Round 0 "0: My Friend, the Juice Box": a 300 x 300 arena, screen hue 0 at
# full saturation and 0.1875 brightness.
ROUND0_BKG="48,0,0"
ROUND0_TITLE_PIC=23

# Rizidi's cape, in every picture of Rizidi and in no other picture of a battle.
RIZIDI_CAPE="28,42,124"
# The core of Rizidi's shot, and the middle ring of a circling projectile: each
# only in its own picture.
SHOT_CORE="255,190,40"
ORB_RING="100,215,255"

# Takes screenshots of the window until one shows the battle screen (colour
# "$2" at its top-left corner) and prints its path; up to $3 (default 10) seconds.
screenshot_when_battle() {
    local wx wy ww wh out="$SHOT_DIR/$1" until=$((SECONDS + ${3:-10}))
    read -r wx wy ww wh <<<"$(window_geometry)"
    while [ "$SECONDS" -lt "$until" ]; do
        import -window root -crop "${ww}x${wh}+${wx}+${wy}" +repage "$out" 2>/dev/null || fail "screenshot failed"
        if same_colour "$(pixel_of "$out" 5 5)" "$2"; then
            echo "$out"
            return 0
        fi
    done
    return 1
}

# ---- Clicks and keys that must land -----------------------------------------
# On a busy machine the game can miss a short click or key press (it polls the
# mouse and the keys). These helpers try again, at most three times, until the
# screen shows that the game took it.

# True when the main menu's title picture is gone: a dialog of the menus
# (such as the start dialog) fills the screen.
main_title_gone() { same_colour "$(pixel_at 320 100)" "$MENU_GREY"; }

# True when "Really Quit?" stands over the main menu: its grey box in the
# middle of the title picture.
quit_alert_shown() {
    same_colour "$(pixel_at 290 215)" "$MENU_GREY" && same_colour "$(pixel_at 350 215)" "$MENU_GREY" &&
        ! main_title_gone
}

# Clicks at window coordinates ($1, $2) until the command "$3 ..." succeeds
# within about two seconds of a click.
click_until() {
    local x=$1 y=$2 _try i
    shift 2
    for _try in 1 2 3; do
        click_at "$x" "$y"
        for ((i = 0; i < 15; i++)); do
            "$@" && return 0
            sleep 0.1
        done
        note "the click at ($x, $y) was not taken, clicking again" >&2
    done
    return 1
}

# From the main menu: "Start", then "GO!!!"; returns as soon as the battle
# screen of round 0 shows, with its first screenshot saved as $1 (path printed).
start_battle() {
    local _try
    # shellcheck disable=SC2046
    click_until $(main_menu_button Start) main_title_gone || return 1
    for _try in 1 2 3; do
        # shellcheck disable=SC2086
        click_at_quick $START_GO
        screenshot_when_battle "$1" "$ROUND0_BKG" 3 && return 0
        main_title_gone || return 1
        note "\"GO!!!\" was not taken, clicking again" >&2
    done
    return 1
}

# In a battle: the exit key (Esc) until the main menu is back.
leave_battle() {
    local _try
    for _try in 1 2 3; do
        press_key Escape
        wait_for_main_menu 5 && return 0
    done
    return 1
}

# Quits from the main menu through "Quit" and "&Yes" (its key y); the game must
# end with 0.
quit_from_main_menu() {
    # shellcheck disable=SC2046
    click_until $(main_menu_button Quit) quit_alert_shown || fail "\"Quit\" did not ask \"Really Quit?\""
    press_key y
    wait_vork_exit 10 || fail "the game did not end after confirming the quit"
    [ "$E2E_EXIT_CODE" = 0 ] || fail "exit code $E2E_EXIT_CODE after quitting, expected 0"
}
