#!/usr/bin/env bash
# Controls: "Up", then T, then "Main Menu" saves all 15 settings with keyUp 20 (KEY_T).
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

start_vork
wait_for_main_menu || fail "the main menu did not appear"
click_main_menu Controls
# shellcheck disable=SC2086
click_at $KEYS_UP
vork_running || fail "the game ended in the controls dialog"
press_key t
screenshot controlsRebound.png >/dev/null
# shellcheck disable=SC2086
click_at $KEYS_MAIN_MENU
wait_for_main_menu 5 || fail "\"Main Menu\" did not lead back to the main menu"

[ -f "$E2E_WORK/vorkConfig.txt" ] || fail "no settings file after \"Main Menu\""
expected=$(settings_text 24 640 480 2 0 20 19 1 4 75 56 64 59 0 0)
actual=$(cat "$E2E_WORK/vorkConfig.txt")
[ "$actual" = "$expected" ] || fail "settings file differs:
$actual
--- expected:
$expected"

quit_through_menu
note "ok"
