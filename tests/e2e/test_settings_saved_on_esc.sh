#!/usr/bin/env bash
# Leaving Controls, Graphics Settings or Start with Esc saves the settings as
# "Main Menu" does: a key bound in Controls is there at the next start.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

start_vork
wait_for_main_menu || fail "the main menu did not appear"

click_main_menu_until Controls controls_shown || fail "\"Controls\" did not open the controls dialog"
# shellcheck disable=SC2086
click_until $KEYS_UP key_prompt_shown controls_shown || fail "\"Up\" did not ask to \"Press any key\""
press_until t controls_shown key_prompt_shown || fail "the key T did not close \"Press any key\""
press_until Escape main_menu_shown controls_shown || fail "Esc did not leave Controls"
expect_settings 24 640 480 2 0 20 19 1 4 75 56 64 59 0 0

for dialog in Graphics:gfx_dialog_shown Start:start_dialog_shown; do
    rm -f "$E2E_WORK/vorkConfig.txt"
    click_main_menu_until "${dialog%%:*}" "${dialog#*:}" || fail "\"${dialog%%:*}\" did not open its dialog"
    press_until Escape main_menu_shown "${dialog#*:}" || fail "Esc did not leave ${dialog%%:*}"
    expect_settings 24 640 480 2 0 20 19 1 4 75 56 64 59 0 0
done
quit_from_main_menu

# The next start has the key from the file.
start_vork
wait_for_main_menu || fail "the main menu did not appear the second time"
quit_from_main_menu
expect_settings 24 640 480 2 0 20 19 1 4 75 56 64 59 0 0
note "ok"
