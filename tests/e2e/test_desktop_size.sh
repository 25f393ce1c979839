#!/usr/bin/env bash
# On a desktop of 800x600, smaller than the saved windowed mode of 1024x768:
# the game starts in the 640x480 fall-back and keeps the saved mode; the mode
# selector offers only windows that fit the desktop (640x400, 640x480,
# 800x600 and 400x600 of its list), and the largest of them opens a window
# that fits.
E2E_SCREEN=800x600x24
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

# The library's mode selector over Graphics Settings: its frame's corners.
selector_shown() { window_shows 5 5 "$MENU_GREY" 165 160 "$MENU_BLACK" 474 318 "$MENU_BLACK"; }
SELECTOR_WINDOWED="240 209"  # "Auto windowed", third line of the driver list
SELECTOR_800x600="400 209"   # third line of the resolution list
SELECTOR_OK="408 272"

settings_text 24 1024 768 2 0 23 19 1 4 75 56 64 59 0 0 >"$E2E_WORK/vorkConfig.txt"
cp "$E2E_WORK/vorkConfig.txt" "$E2E_WORK/configured.txt"
start_vork
wait_for_main_menu || fail "the main menu did not appear"
read -r wx wy ww wh <<<"$(window_geometry)"
[ "$ww" = 640 ] && [ "$wh" = 480 ] || fail "window is ${ww}x${wh} on an 800x600 desktop, expected the 640x480 fall-back"

click_main_menu_until Graphics gfx_dialog_shown || fail "\"Graphics Settings\" did not open its dialog"
cmp -s "$E2E_WORK/vorkConfig.txt" "$E2E_WORK/configured.txt" || fail "the settings file lost the saved mode"
# shellcheck disable=SC2086
click_until $GFX_CHANGE_MODE selector_shown gfx_dialog_shown || fail "\"Change Graphics Mode\" did not open the selector"
# shellcheck disable=SC2086
click_at $SELECTOR_WINDOWED
shot=$(screenshot modeSelector800x600.png)
# Below the fourth line the resolution list is empty.
extra=$(colour_count "$shot" 362 222 96 30 "$MENU_BLACK" 0 | cut -d' ' -f1)
[ "$extra" = 0 ] || fail "the selector offers modes beyond the four that fit the desktop"

# shellcheck disable=SC2086
click_at $SELECTOR_WINDOWED
# shellcheck disable=SC2086
click_at $SELECTOR_800x600
# shellcheck disable=SC2086
click_at $SELECTOR_OK
# True when the game's window (made anew by the switch) is $1 x $2.
window_is() {
    local id WIDTH="" HEIGHT="" X="" Y="" WINDOW="" SCREEN=""
    id=$(xdotool search --onlyvisible --classname "$VORK_WINDOW_CLASS" 2>/dev/null | tail -1)
    [ -n "$id" ] || return 1
    eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null)"
    [ "$WIDTH" = "$1" ] && [ "$HEIGHT" = "$2" ]
}
wait_until 10 window_is 800 600 || fail "the largest mode offered did not open an 800x600 window"
[ -z "$(xdotool search --onlyvisible --class '^allegro$' 2>/dev/null)" ] || fail "after the switch a window has the class allegro"
vork_running || fail "the game ended while switching the mode"
note "ok"
