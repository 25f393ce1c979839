#!/usr/bin/env bash
# Graphics Settings: "Default" switches to 640x480 at 16 bits in a window, and
# "Main Menu" saves that mode.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

start_vork
wait_for_main_menu || fail "the main menu did not appear"
click_main_menu_until Graphics gfx_dialog_shown || fail "\"Graphics Settings\" did not open its dialog"
described=$(screenshot graphicsSettings.png)
# The new mode clears the window, then "New graphics mode set!" waits for its OK.
# shellcheck disable=SC2086
click_until $GFX_DEFAULT mode_set_alert_shown gfx_dialog_shown ||
    fail "\"Default\" did not lead to \"New graphics mode set!\""
screenshot newModeSet.png >/dev/null
vork_running || fail "the game ended while switching the mode"
# The keys go to the window under the pointer: the one of the new mode.
read -r wx wy ww wh <<<"$(window_geometry)"
move_pointer $((wx + 320)) $((wy + 240))
press_until o gfx_dialog_shown mode_set_alert_shown || fail "the key o did not close \"New graphics mode set!\""
# The line at the top of the dialog now describes the new mode.
changed=$(convert "$described" "$(screenshot graphicsDefault.png)" -crop 200x10+220+185 +repage -metric AE -compare \
    -format "%[distortion]" info: 2>/dev/null)
[ "${changed:-0}" != 0 ] || fail "the dialog still describes the old mode"
# shellcheck disable=SC2086
click_until $GFX_MAIN_MENU main_menu_shown gfx_dialog_shown || fail "\"Main Menu\" did not lead back to the main menu"
read -r wx wy ww wh <<<"$(window_geometry)"
[ "$ww" = 640 ] && [ "$wh" = 480 ] || fail "window is ${ww}x${wh} after the switch"

expect_settings 16 640 480 2 0 23 19 1 4 75 56 64 59 0 0

quit_from_main_menu
note "ok"
