#!/usr/bin/env bash
# Settings lines naming a screen mode the game cannot play in are skipped as
# typos are: text mode as the driver (gfxDriver -1), or a 1x300 strip on the
# full screen, still start to a main menu that works, and the next save
# writes good lines in their place.
# The desktop is as large as the default mode: autodetect may pick the full
# screen, and the menus then stand where the tests look for them.
E2E_SCREEN=640x480x24
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

settings="$E2E_WORK/vorkConfig.txt"

# $1 the settings file's text, $2 what it is, for the notes.
start_with() {
    printf '%s\n' "$1" >"$settings"
    start_vork
    wait_for_main_menu || fail "the main menu did not appear ($2)"
    vork_running || fail "the game ended at its start ($2)"
    screenshot "unusable-${2// /-}.png" >/dev/null
}

start_with "gfxDriver -1" "text mode"
read -r wx wy ww wh <<<"$(window_geometry)"
[ "$ww" = 640 ] && [ "$wh" = 480 ] || fail "window is ${ww}x${wh}, expected the default 640x480"
# Through Controls and back: the save writes the default driver in place of -1.
save_through_controls
expect_settings 24 640 480 2 0 23 19 1 4 75 56 64 59 0 0
quit_from_main_menu
note "text mode as the driver: skipped"

# The strip's sides are skipped, its driver (autodetect) is one the game
# offers. Autodetect takes the full screen, which has no window of its own to
# look at: the whole screen is the game's.
window_geometry() { echo "0 0 640 480"; }
grab_window() { import -window root "${1:-$E2E_WORK/now.ppm}" 2>/dev/null; }
start_with "$(printf 'resX 1\nresY 300\ngfxDriver 0')" "a strip"
save_through_controls
expect_settings 24 640 480 0 0 23 19 1 4 75 56 64 59 0 0
quit_from_main_menu
note "ok"
