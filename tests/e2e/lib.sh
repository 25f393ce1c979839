#!/usr/bin/env bash
# Shared helpers of the window tests. Each test sources this file and calls
#   e2e_init "$@"        (arguments: vork binary, picData.dat, screenshots folder)
# which starts a private Xvfb, makes a scratch folder holding a copy of the
# datafile, and arranges that everything is cleaned up on exit. The game is then
# started with start_vork and driven with click_until / press_until, which wait
# for the screen to show what a click or key did and try again when the game
# missed it; screenshots go through screenshot / pixel_at.
#
# The game's window opens at (0, 0) with the WM class "vork" ($VORK_WINDOW_CLASS);
# with no window manager the keyboard follows the pointer, so keys go where the
# mouse is.

set -u

E2E_XVFB_PID=""
E2E_VORK_PID=""
E2E_EXIT_CODE=""
E2E_DISPLAY=""
E2E_WORK=""
# The test display's screen, the player's desktop: a test may set a smaller
# one before e2e_init.
E2E_SCREEN=${E2E_SCREEN:-1024x768x24}

fail() {
    echo "FAIL: $*" >&2
    if [ -n "$E2E_VORK_PID" ] && ! kill -0 "$E2E_VORK_PID" 2>/dev/null; then
        echo "--- the game is no longer running" >&2
    fi
    # What the screen showed when the test gave up.
    if [ -n "$E2E_DISPLAY" ] && [ -n "${SHOT_DIR:-}" ] &&
        import -window root "$SHOT_DIR/failed-$(basename "$0" .sh).png" 2>/dev/null; then
        echo "--- the screen at the failure: $SHOT_DIR/failed-$(basename "$0" .sh).png" >&2
    fi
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
        # -noreset: by default the server starts over whenever its last client
        # leaves (such as the xdotool that checks it is up), and turns away a
        # client that connects meanwhile: the game would end at once.
        Xvfb ":$n" -screen 0 "$E2E_SCREEN" -nolisten tcp -noreset >/dev/null 2>&1 &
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
    rm -f "$SHOT_DIR/failed-$(basename "$0" .sh).png"
    cp "$PIC_DATA" "$E2E_WORK/picData.dat"
    # A game that looks for its per-user settings finds the test's, never the real ones.
    export XDG_CONFIG_HOME="$E2E_WORK/config"
    # The sounds are built beside the pictures; the game plays without them.
    SND_DATA="$(dirname "$PIC_DATA")/sndData.dat"
    if [ -f "$SND_DATA" ]; then cp "$SND_DATA" "$E2E_WORK/sndData.dat"; fi
    load_geometry
    start_xvfb
    note "display $E2E_DISPLAY, working in $E2E_WORK"
}

# Starts the game in the scratch folder, with the command line given.
start_vork() {
    (cd "$E2E_WORK" && exec "$VORK_BIN" "$@" >"$E2E_WORK/vork.log" 2>&1) &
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
    id=$(timeout 15 xdotool search --sync --onlyvisible --classname "$VORK_WINDOW_CLASS" 2>/dev/null | head -1)
    [ -n "$id" ] || fail "the game's window did not appear"
    echo "$id"
}

# "X Y WIDTH HEIGHT" of the game's window.
window_geometry() {
    local X Y WIDTH HEIGHT WINDOW SCREEN
    eval "$(xdotool getwindowgeometry --shell "$(vork_window)")"
    echo "$X $Y $WIDTH $HEIGHT"
}

# Moves the pointer to screen position ($1, $2) and checks that it stays
# there. The game's first sight of a movement (after start-up or a new
# graphics mode) carries the pointer from where the game believed the mouse
# was, the middle of the screen, so the pointer can end up elsewhere: then it
# is moved again, at most five times.
move_pointer() {
    local try X="" Y="" SCREEN="" WINDOW=""
    for ((try = 1; try <= 5; try++)); do
        xdotool mousemove "$1" "$2"
        sleep 0.15
        eval "$(xdotool getmouselocation --shell 2>/dev/null)"
        [ "$X" = "$1" ] && [ "$Y" = "$2" ] && return 0
        note "the pointer went to ($X, $Y) instead of ($1, $2), moving it again" >&2
    done
    note "the pointer does not stay at ($1, $2): it is at ($X, $Y)" >&2
    return 1
}

# Clicks at window coordinates. The GUI polls the mouse, so the button stays
# down long enough to be seen. Whether the game took the click shows only on
# the screen: click_until checks that.
click_at() {
    click_at_quick "$1" "$2" 0.2
    sleep 0.3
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

# ---- The menus' layout ------------------------------------------------------
# Where the game puts its dialog rows on the 640x480 screen, and the colours
# it paints, come from the game's own code through vorkGeometry (built beside
# the game): each row as "x y w h" on the screen (MAIN_QUIT, GFX_DEFAULT_ROW,
# KEYS_ACTION_ROWS[slot], ...), colours as "r,g,b" (MENU_GREY, RIZIDI_CAPE, ...),
# and the window's class as VORK_WINDOW_CLASS.

# The datafile index of picture $1, a name from the game's one list of
# pictures (src/shell/pictureIds.h, one "name = index," per line).
PICTURE_IDS="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/src/shell/pictureIds.h"
picture_index() {
    local index
    index=$(sed -n "s/^ *$1 = \([0-9]*\),.*/\1/p" "$PICTURE_IDS")
    [ -n "$index" ] || fail "no picture named $1 in $PICTURE_IDS"
    echo "$index"
}

# "x y" of the middle of a row "x y w h".
row_centre() {
    local x y w h
    read -r x y w h <<<"$1"
    echo "$((x + w / 2)) $((y + h / 2))"
}

# "x y" of a button's top frame, 10 pixels in from its left end.
row_top() {
    local x y w h
    read -r x y w h <<<"$1"
    echo "$((x + 10)) $y"
}

load_geometry() {
    local geometry
    geometry=$("$(e2e_helper vorkGeometry)" menus "$PIC_DATA") || fail "vorkGeometry could not read $PIC_DATA"
    eval "$geometry"
    GFX_CHANGE_MODE=$(row_centre "$GFX_CHANGE_MODE_ROW")
    GFX_DEFAULT=$(row_centre "$GFX_DEFAULT_ROW")
    GFX_SCALE=$(row_centre "$GFX_SCALE_ROW")
    GFX_MAIN_MENU=$(row_centre "$GFX_MAIN_MENU_ROW")
    KEYS_UP=$(row_centre "${KEYS_ACTION_ROWS[KEYS_SLOT_UP]}")
    KEYS_MAIN_MENU=$(row_centre "$KEYS_MAIN_MENU_ROW")
    START_GO=$(row_centre "$START_GO_ROW")
    START_MAIN_MENU=$(row_centre "$START_MAIN_MENU_ROW")
    SOUND_MAIN_MENU=$(row_centre "$SOUND_MAIN_MENU_ROW")
    SOUND_MUTED=$(row_centre "$SOUND_MUTED_ROW")  # the check box "Sound muted (M)"
    SOUND_SPEED_50=$(row_centre "$SOUND_SPEED_50_ROW")  # the game speed "50 %"
    # The sliders' two ends, 2 pixels in: the effects one's left, the music one's right.
    local x y w h
    read -r x y w h <<<"$SOUND_EFFECTS_ROW"
    SOUND_EFFECTS_LEFT="$((x + 2)) $((y + h / 2))"
    read -r x y w h <<<"$SOUND_MUSIC_ROW"
    SOUND_MUSIC_RIGHT="$((x + w - 2)) $((y + h / 2))"
    menu_points
    # Round 0 "0: My Friend, the Juice Box": a 300 x 300 arena of hue 0.
    ROUND0_BKG=$(battle_background 0)
    # Survival's arena is of hue 220.
    SURVIVAL_BKG=$(battle_background 220)
}

# Centre of a main menu button: Start, Graphics, Controls, Sound, Help, Quit.
main_menu_button() {
    case $1 in
        Start) row_centre "$MAIN_START" ;;
        Graphics) row_centre "$MAIN_GRAPHICS" ;;
        Controls) row_centre "$MAIN_CONTROLS" ;;
        Sound) row_centre "$MAIN_SOUND" ;;
        Help) row_centre "$MAIN_HELP" ;;
        Quit) row_centre "$MAIN_QUIT" ;;
        *) fail "no main menu button $1" ;;
    esac
}

# ---- Telling the screens apart ----------------------------------------------
# Each screen of the menus is known by a few pixels, all read from one picture
# of the window, so a check sees one moment of the screen. The points keep
# clear of where the tests leave the pointer (the game draws it).

# The points of the screens, from the rows' places (called once the geometry is loaded).
menu_points() {
    local x y w h
    read -r x y w h <<<"$MAIN_QUIT"
    QUIT_TOP="$((x + w / 2)) $y"
    QUIT_FACE="$((x + w / 2 - 80)) $((y + h / 2))"
    GFX_POINTS="$(row_top "$GFX_CHANGE_MODE_ROW") $MENU_BLACK $(row_top "$GFX_DEFAULT_ROW") $MENU_BLACK"
    GFX_POINTS+=" $(row_top "$GFX_MAIN_MENU_ROW") $MENU_BLACK"
    # The Controls dialog: the keyboard box's corner, the line between the
    # keyboard and mouse boxes near its top and bottom, the frame of "Main Menu".
    read -r x y w h <<<"$KEYS_BOARD_ROW"
    CONTROLS_POINTS="5 5 $MENU_GREY $x $y $MENU_BLACK"
    read -r x y w h <<<"$KEYS_MOUSE_ROW"
    CONTROLS_POINTS+=" $x $((y + 13)) $MENU_BLACK $x $((y + h - 7)) $MENU_BLACK"
    CONTROLS_POINTS+=" $(row_top "$KEYS_MAIN_MENU_ROW") $MENU_BLACK"
    # Two points inside the "Press any key" box, near its opposite corners.
    read -r x y w h <<<"$KEY_PROMPT"
    PROMPT_NEAR="$((x + 5)) $((y + 5))"
    PROMPT_FAR="$((x + w - 6)) $((y + h - 6))"
    # Sound: its frame's left and right edges and the top of "Main Menu".
    read -r x y w h <<<"$SOUND_FRAME_ROW"
    SOUND_POINTS="$x $((y + 50)) $MENU_BLACK $((x + w - 1)) $((y + 50)) $MENU_BLACK"
    read -r x y w h <<<"$SOUND_MAIN_MENU_ROW"
    SOUND_POINTS+=" $((x + w / 2)) $y $MENU_BLACK"
    # The start dialog: its campaign frame's corner, the frames of "GO!!!" and
    # "Main Menu", and the face of "GO!!!".
    read -r x y w h <<<"$START_CAMPAIGNS_ROW"
    START_POINTS="5 5 $MENU_GREY 320 100 $MENU_GREY $x $y $MENU_BLACK"
    read -r x y w h <<<"$START_GO_ROW"
    START_POINTS+=" $((x + w / 2)) $y $MENU_BLACK $((x + 5)) $((y + 5)) $MENU_GREY"
    read -r x y w h <<<"$START_MAIN_MENU_ROW"
    START_POINTS+=" $((x + w / 2)) $y $MENU_BLACK"
    # Each entry's highlight in the start dialog's campaign list, right of its text.
    read -r x y w h <<<"$START_LIST_ROW"
    DEMO_ENTRY="$((x + w - 15)) $((y + 4))"
    SURVIVAL_ENTRY="$((x + w - 15)) $((y + 13))"
}

# Takes a picture of the game's window into $1 (default $E2E_WORK/now.ppm);
# false while the window is not there.
grab_window() {
    local out=${1:-$E2E_WORK/now.ppm} id X="" Y="" WIDTH="" HEIGHT="" WINDOW="" SCREEN=""
    id=$(xdotool search --onlyvisible --classname "$VORK_WINDOW_CLASS" 2>/dev/null | head -1)
    [ -n "$id" ] || return 1
    eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null)"
    [ -n "$WIDTH" ] && [ -n "$HEIGHT" ] || return 1
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out" 2>/dev/null
}

# True when picture $1 shows each "x y colour" that follows; a colour "!r,g,b"
# stands for any colour but that one.
picture_shows() {
    local pic=$1 format="" i have want
    shift
    local -a wants=() haves=()
    while [ $# -ge 3 ]; do
        format+="%[fx:round(255*p{$1,$2}.r)],%[fx:round(255*p{$1,$2}.g)],%[fx:round(255*p{$1,$2}.b)]\n"
        wants+=("$3")
        shift 3
    done
    mapfile -t haves < <(convert "$pic" -format "$format" info: 2>/dev/null)
    [ "${#haves[@]}" = "${#wants[@]}" ] || return 1
    for ((i = 0; i < ${#wants[@]}; i++)); do
        have=${haves[i]}
        want=${wants[i]}
        if [ "${want#!}" != "$want" ]; then
            ! same_colour "$have" "${want#!}" || return 1
        else
            same_colour "$have" "$want" || return 1
        fi
    done
}

# The same on a fresh picture of the window.
window_shows() { grab_window && picture_shows "$E2E_WORK/now.ppm" "$@"; }

# The main menu at rest: the title picture, the Quit button's black frame with
# its face grey (released), and no question over the title.
main_menu_shown() {
    # shellcheck disable=SC2086
    window_shows 5 5 "$MENU_GREY" 320 100 "!$MENU_GREY" $QUIT_TOP "$MENU_BLACK" $QUIT_FACE "$MENU_GREY" \
        290 215 "!$MENU_GREY"
}

# "Really Quit?" over the main menu: its grey box with a black frame in the
# middle of the title picture.
quit_alert_shown() {
    window_shows 5 5 "$MENU_GREY" 320 100 "!$MENU_GREY" 290 215 "$MENU_GREY" 350 215 "$MENU_GREY" \
        256 240 "$MENU_BLACK"
}

# Graphics Settings: the black top frames of three of its buttons on grey.
gfx_dialog_shown() {
    # shellcheck disable=SC2086
    window_shows 5 5 "$MENU_GREY" 320 100 "$MENU_GREY" $GFX_POINTS
}

# "New graphics mode set!" alone on the screen the new mode cleared to black.
mode_set_alert_shown() {
    window_shows 5 5 "$MENU_BLACK" 320 100 "$MENU_BLACK" 216 240 "$MENU_BLACK" 220 212 "$MENU_GREY" \
        418 266 "$MENU_GREY" 423 240 "$MENU_BLACK"
}

# Controls, waiting for nothing: no "Press any key" box in the middle.
controls_shown() {
    # shellcheck disable=SC2086
    window_shows $CONTROLS_POINTS $PROMPT_NEAR "$MENU_GREY"
}

# Sound: its frame's left and right edges and the top of "Main Menu", on grey.
sound_dialog_shown() {
    # shellcheck disable=SC2086
    window_shows 5 5 "$MENU_GREY" 320 100 "$MENU_GREY" $SOUND_POINTS
}

# Controls with the white "Press any key" box in the middle.
key_prompt_shown() {
    # shellcheck disable=SC2086
    window_shows $CONTROLS_POINTS $PROMPT_NEAR "$MENU_WHITE" $PROMPT_FAR "$MENU_WHITE"
}

# The start dialog at rest: its frame, the frames of "GO!!!" and "Main Menu",
# and the face of "GO!!!" grey (released).
start_dialog_shown() {
    # shellcheck disable=SC2086
    window_shows $START_POINTS
}

# The start dialog's list with Survival chosen, not the Demo Campaign.
survival_selected() {
    # shellcheck disable=SC2086
    window_shows $SURVIVAL_ENTRY "$MENU_BLACK" $DEMO_ENTRY "$MENU_GREY"
}

# A battle: the round's colour in the corner, neither the menu grey nor the
# black of a screen just set.
battle_shown() { window_shows 5 5 "!$MENU_GREY" 5 5 "!$MENU_BLACK"; }

# Round 0 running: its background in the corner; paused: that background at
# half brightness.
ROUND0_DIMMED="24,0,0"
running_shown() { window_shows 5 5 "$ROUND0_BKG"; }

# Survival's name entry: a grey box with a black frame over the battle.
name_entry_shown() {
    window_shows 5 5 "$SURVIVAL_BKG" 140 240 "$MENU_BLACK" 145 190 "$MENU_GREY" 490 200 "$MENU_GREY"
}
dimmed_shown() { window_shows 5 5 "$ROUND0_DIMMED"; }

vork_ended() { ! vork_running; }

# ---- Clicks and keys that must land -----------------------------------------
# On a busy machine the game can miss a short click or key press (it polls the
# mouse, and a key pressed before a dialog is up is cleared away). So every
# step waits for what the screen shows after it, and a click or key that was
# not taken is done again, at most three times. Before doing it again the
# screen must still be the one it belongs to: a click that was taken but is
# slow to show is never repeated on the next screen.

E2E_TRIES=3
# Seconds a click or key gets to show its effect.
E2E_WAIT=5

# Waits up to $1 seconds until the command "$2 ..." succeeds.
wait_until() {
    local until=$((${EPOCHREALTIME/./} + $1 * 1000000))
    shift
    while true; do
        "$@" && return 0
        [ "${EPOCHREALTIME/./}" -lt "$until" ] || return 1
        sleep 0.1
    done
}

# Does the action "$2 ..." (up to the argument --), named $1 in notes, until
# check $3 holds; before doing it again, check $4 (the screen where the action
# belongs) must hold. Checks are function names. Notes go to stderr, as
# callers may capture stdout.
act_until() {
    local name=$1
    shift
    local -a action=()
    while [ "$1" != -- ]; do
        action+=("$1")
        shift
    done
    local expect=$2 where=$3 try
    for ((try = 1; try <= E2E_TRIES; try++)); do
        "${action[@]}"
        wait_until "$E2E_WAIT" "$expect" && return 0
        [ "$try" -lt "$E2E_TRIES" ] || break
        if ! "$where"; then
            # The screen moved on, so the game took it: give it time to show.
            wait_until "$E2E_WAIT" "$expect" && return 0
            note "after $name the screen shows neither $expect nor $where" >&2
            return 1
        fi
        note "$name was not taken ($where, not $expect), once more" >&2
    done
    note "$name $E2E_TRIES times, and still not $expect" >&2
    return 1
}

# Clicks at window coordinates ($1, $2) until check $3 holds, clicking again
# only while check $4 holds.
click_until() { act_until "the click at ($1, $2)" click_at "$1" "$2" -- "$3" "$4"; }

# Presses key $1 until check $2 holds, pressing it again only while check $3 holds.
press_until() { act_until "the key $1" press_key "$1" -- "$2" "$3"; }

# Clicks main menu button $1 until check $2 holds.
click_main_menu_until() {
    # shellcheck disable=SC2046
    click_until $(main_menu_button "$1") "$2" main_menu_shown
}

# Waits up to $1 (default 15) seconds until the main menu is up, at rest.
wait_for_main_menu() { wait_until "${1:-15}" main_menu_shown; }

# The settings lines, in the order the game writes them: the game's 15, then
# the effects and music volumes (80 and 60 unless given), whether the sound
# is muted (0 unless given), the pad's default layout, the scale choice and
# the full screen (auto and a window, 0 and 0, unless given) and the game speed
# (100 unless given).
settings_text() {
    printf '%s\n' "colorDepth $1" "resX $2" "resY $3" "gfxDriver $4" "controlThreshold $5" \
        "keyUp $6" "keyDown $7" "keyLeft $8" "keyRight $9" "keyDefense ${10}" "keyMenu ${11}" \
        "keyPause ${12}" "keyQuit ${13}" "campaignID ${14}" "charID ${15}" \
        "soundVolume ${16:-80}" "musicVolume ${17:-60}" "soundMuted ${18:-0}" \
        "padUp a1-,a7-" "padDown a1+,a7+" "padLeft a0-,a6-" "padRight a0+,a6+" "padDefense b0" "padMenu b3" \
        "padPause b7" "padQuit b6" "padFire a5+,b5" "padCircle b4,a2+" "padAim a3+,a4+" "padDeadZone 25" \
        "padTriggers 2,5" "scaleMode ${19:-0}" "fullscreen ${20:-0}" "gameSpeed ${21:-100}"
}

# Fails unless the game's settings file holds exactly these values, in the
# order of settings_text.
expect_settings() {
    local expected actual
    [ -f "$E2E_WORK/vorkConfig.txt" ] || fail "no settings file after \"Main Menu\""
    expected=$(settings_text "$@")
    actual=$(cat "$E2E_WORK/vorkConfig.txt")
    [ "$actual" = "$expected" ] || fail "settings file differs:
$actual
--- expected:
$expected"
}

# From the main menu into Controls and back through "Main Menu", which saves
# the settings.
save_through_controls() {
    click_main_menu_until Controls controls_shown || fail "\"Controls\" did not open the controls dialog"
    # shellcheck disable=SC2086
    click_until $KEYS_MAIN_MENU main_menu_shown controls_shown || fail "\"Main Menu\" did not lead back to the main menu"
}

# Quits from the main menu through "Quit" and "&Yes" (its key y); the game must
# end with 0.
quit_from_main_menu() {
    click_main_menu_until Quit quit_alert_shown || fail "\"Quit\" did not ask \"Really Quit?\""
    press_until y vork_ended quit_alert_shown || fail "the game did not end after confirming the quit"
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
    [[ "$1" =~ ^[0-9]+$ ]] || fail "no picture index: '$1'"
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

# Clicks at window coordinates, holding the button $3 seconds (0.15 unless
# given), and returns at once, for what shows only briefly after the click.
click_at_quick() {
    local wx wy ww wh
    read -r wx wy ww wh <<<"$(window_geometry)"
    move_pointer $((wx + $1)) $((wy + $2))
    xdotool mousedown 1
    sleep "${3:-0.15}"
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
# game lays it out. Prints "ax ay aw ah hx hy hw hh": the arena's corner and
# scaled size, the HP bar's corner and size.
battle_layout() { "$(e2e_helper vorkGeometry)" battle 640 480 "$1" "$2" || fail "no battle layout for $1 x $2"; }

# The battle's background colour, "r,g,b", for a round of hue $1.
battle_background() { "$(e2e_helper vorkGeometry)" background "$1" || fail "no background for hue $1"; }

# Takes screenshots of the window until one shows the battle screen (colour
# "$2" at its top-left corner) and prints its path; up to $3 (default 10) seconds.
screenshot_when_battle() {
    local out="$SHOT_DIR/$1" until=$((${EPOCHREALTIME/./} + ${3:-10} * 1000000))
    while [ "${EPOCHREALTIME/./}" -lt "$until" ]; do
        if grab_window "$out" && picture_shows "$out" 5 5 "$2"; then
            echo "$out"
            return 0
        fi
    done
    return 1
}

# ---- Into a battle and out --------------------------------------------------

# From the main menu: "Start", then "GO!!!"; returns as soon as the battle
# screen of round 0 shows, with its first screenshot saved as $1 (path printed).
start_battle() {
    click_main_menu_until Start start_dialog_shown || return 1
    press_go "$1" "$ROUND0_BKG"
}

# In the start dialog: "GO!!!" until a battle shows with colour $2 in its
# corner; its first screenshot is saved as $1 (path printed). "GO!!!" is
# clicked again only when it stayed drawn released for a few seconds: once
# pressed the battle is on its way, and another click would land in the battle.
press_go() {
    local out="$SHOT_DIR/$1" try since now
    for ((try = 1; try <= E2E_TRIES; try++)); do
        # shellcheck disable=SC2086
        click_at_quick $START_GO
        since=${EPOCHREALTIME/./}
        while true; do
            now=${EPOCHREALTIME/./}
            if grab_window "$out"; then
                if picture_shows "$out" 5 5 "$2"; then
                    echo "$out"
                    return 0
                fi
                # shellcheck disable=SC2086
                picture_shows "$out" $START_POINTS && [ $((now - since)) -ge $((E2E_WAIT * 1000000)) ] && break
            fi
            if [ $((now - since)) -ge $((3 * E2E_WAIT * 1000000)) ]; then
                note "\"GO!!!\" was taken, but no battle showed" >&2
                return 1
            fi
        done
        note "\"GO!!!\" was not taken, clicking again" >&2
    done
    return 1
}

# In a battle: the exit key (Esc) until the main menu is back.
leave_battle() { press_until Escape main_menu_shown battle_shown; }

# ---- Sound ------------------------------------------------------------------
# The game plays into ALSA's file plugin: its default device writes the raw
# stream into $E2E_WORK/sound.raw and plays it nowhere. vorkPcmLevel, built
# beside the game, measures stretches of the recording.

RECORDING=""
PCM_LEVEL=""
# Bytes of recording in a second: 44100 stereo frames of two bytes.
SECOND=$((44100 * 4))

# Makes the default sound device record ($1 "record") or fail to open
# ($1 "none"); call before start_vork.
use_sound_device() {
    PCM_LEVEL="$(dirname "$VORK_BIN")/vorkPcmLevel"
    [ -x "$PCM_LEVEL" ] || fail "no vorkPcmLevel beside the game"
    RECORDING="$E2E_WORK/sound.raw"
    local conf="$E2E_WORK/asound.conf"
    case $1 in
        record) printf 'pcm.!default { type file slave.pcm "null" file "%s" format "raw" }\n' "$RECORDING" >"$conf" ;;
        none) printf 'pcm.!default { type hw card 31 }\nctl.!default { type hw card 31 }\n' >"$conf" ;;
        *) fail "no sound device setting $1" ;;
    esac
    export ALSA_CONFIG_PATH="/usr/share/alsa/alsa.conf:$conf"
}

# Bytes recorded so far.
recording_size() { stat -c %s "$RECORDING" 2>/dev/null || echo 0; }

# "rms peak clipped" of the recording from byte $1 to byte $2 (or "end").
recording_level() { "$PCM_LEVEL" "$RECORDING" "$1" "$2"; }

# Waits up to $1 seconds for at least $2 bytes of recording.
wait_for_recording() {
    local i
    for ((i = 0; i < $1 * 10; i++)); do
        [ "$(recording_size)" -ge "$2" ] && return 0
        sleep 0.1
    done
    return 1
}

# ---- Leaving without the menus ------------------------------------------------

# The window tests' own helper programs, built beside the game.
e2e_helper() {
    local helper
    helper="$(dirname "$VORK_BIN")/$1"
    [ -x "$helper" ] || fail "no helper program $helper"
    echo "$helper"
}

# ---- The test's gamepad --------------------------------------------------------

# A pad made by the test (fakePad.cpp): a program started through with_pad
# finds it as /dev/input/js0, an Xbox-style pad of 8 axes and 11 buttons, and
# reads from it the events pad_send writes ("b7=1" presses button 7,
# "a3=32767" pushes axis 3 to its end). What the program asked of the pad
# lands in $E2E_PAD_LOG. Allegro looks for pads only when it starts.
E2E_PAD_FIFO=""
E2E_PAD_LOG=""
make_pad() {
    E2E_PAD_FIFO="$E2E_WORK/pad.fifo"
    E2E_PAD_LOG="$E2E_WORK/pad.log"
    mkfifo "$E2E_PAD_FIFO" || fail "could not make the pad's FIFO"
}
# Runs a command, or one of these helpers, with the pad plugged in.
with_pad() {
    LD_PRELOAD="$(e2e_helper libvorkFakePad.so)" VORK_FAKE_PAD="$E2E_PAD_FIFO" VORK_FAKE_PAD_LOG="$E2E_PAD_LOG" "$@"
}
pad_send() { "$(e2e_helper vorkPadSend)" "$E2E_PAD_FIFO" "$@"; }

# Button $1 pressed and let go as a thumb does.
pad_tap() {
    pad_send "b$1=1"
    sleep 0.15
    pad_send "b$1=0"
}

# One step of the d-pad: axis $1 to $2 and back.
pad_step() {
    pad_send "a$1=$2"
    sleep 0.1
    pad_send "a$1=0"
}

# start_vork with the pad plugged in.
start_vork_with_pad() { with_pad start_vork "$@"; }

# Presses the close button of the game's window, as a window manager does.
press_close_button() {
    local win
    win=$(vork_window)
    "$(e2e_helper vorkCloseWindow)" "$win" || fail "could not send the close message to window $win"
}

# The game was started with a datafile it cannot use: it says "Graphics
# datafile not found. Now exiting." once, never shows the menus, and ends with
# 0 once the box is dismissed. $1 names the screenshot.
expect_datafile_refused() {
    local box boxes win shot grey
    box=$(timeout 15 xdotool search --sync --onlyvisible --class xmessage 2>/dev/null | head -1)
    [ -n "$box" ] || fail "no message box appeared"

    # The box is the game's child; its text is on its command line.
    boxes=$(ps -o args= --ppid "$E2E_VORK_PID" | grep -c xmessage)
    [ "$boxes" = 1 ] || fail "$boxes message boxes, expected one"
    ps -o args= --ppid "$E2E_VORK_PID" | grep -q 'Graphics datafile not found\. Now exiting\.' ||
        fail "unexpected message: $(ps -o args= --ppid "$E2E_VORK_PID")"

    # The menus never opened: the game's window, if it has one, holds no menu
    # grey along its left edge (the message box sits in the middle of the screen).
    if win=$(timeout 2 xdotool search --onlyvisible --classname "$VORK_WINDOW_CLASS" 2>/dev/null | head -1) && [ -n "$win" ]; then
        shot=$(screenshot "$1")
        grey=$(convert "$shot" -crop 150x480+0+0 +repage -fill black +opaque "rgb(192,192,192)" \
            -fill white -opaque "rgb(192,192,192)" -format '%[fx:round(mean*w*h)]' info:)
        [ "$grey" = 0 ] || fail "the menu showed: $grey grey pixels at the window's edge"
    fi

    # Dismiss the box (Return presses its OK; the keyboard follows the pointer).
    box_shown() { xdotool search --onlyvisible --class xmessage 2>/dev/null | grep -qx "$box"; }
    eval "$(xdotool getwindowgeometry --shell "$box")"
    move_pointer $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
    press_until Return vork_ended box_shown || fail "the game did not end after the message"
    wait_vork_exit 10 || fail "the game did not end after the message"
    [ "$E2E_EXIT_CODE" = 0 ] || fail "exit code $E2E_EXIT_CODE, expected 0"
}
