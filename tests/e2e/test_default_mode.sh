#!/usr/bin/env bash
# Graphics Settings: "Default" switches to 640x480 at 16 bits in a window, and
# "Main Menu" saves that mode.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

start_vork
wait_for_main_menu || fail "the main menu did not appear"
click_main_menu Graphics
# shellcheck disable=SC2086
click_at $GFX_DEFAULT
sleep 0.5
# "New graphics mode set!" waits for its OK.
screenshot newModeSet.png >/dev/null
vork_running || fail "the game ended while switching the mode"
read -r wx wy ww wh <<<"$(window_geometry)"
xdotool mousemove $((wx + 320)) $((wy + 240))
press_key o
# shellcheck disable=SC2086
click_at $GFX_MAIN_MENU
wait_for_main_menu 5 || fail "\"Main Menu\" did not lead back to the main menu"
read -r wx wy ww wh <<<"$(window_geometry)"
[ "$ww" = 640 ] && [ "$wh" = 480 ] || fail "window is ${ww}x${wh} after the switch"

[ -f "$E2E_WORK/vorkConfig.txt" ] || fail "no settings file after \"Main Menu\""
expected=$(settings_text 16 640 480 2 0 23 19 1 4 75 56 64 59 0 0)
actual=$(cat "$E2E_WORK/vorkConfig.txt")
[ "$actual" = "$expected" ] || fail "settings file differs:
$actual
--- expected:
$expected"

quit_through_menu
note "ok"
