#!/usr/bin/env bash
# Controls: "Up", then T, then "Main Menu" saves all 15 settings with keyUp 20 (KEY_T).
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

start_vork
wait_for_main_menu || fail "the main menu did not appear"
click_main_menu_until Controls controls_shown || fail "\"Controls\" did not open the controls dialog"
# shellcheck disable=SC2086
click_until $KEYS_UP key_prompt_shown controls_shown || fail "\"Up\" did not ask to \"Press any key\""
# Whatever key comes next is bound, so T is pressed again only while the box
# still waits for a key.
press_until t controls_shown key_prompt_shown || fail "the key T did not close \"Press any key\""
vork_running || fail "the game ended in the controls dialog"
screenshot controlsRebound.png >/dev/null
# shellcheck disable=SC2086
click_until $KEYS_MAIN_MENU main_menu_shown controls_shown || fail "\"Main Menu\" did not lead back to the main menu"

expect_settings 24 640 480 2 0 20 19 1 4 75 56 64 59 0 0

quit_from_main_menu
note "ok"
