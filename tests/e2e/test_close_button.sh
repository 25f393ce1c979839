#!/usr/bin/env bash
# The window manager's close button ends the game with 0 from the main menu,
# from a dialog, from a message box and from a battle, and leaves the
# settings file as it was.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

# Settings of our own, laid out as the game would never write them: any save
# would show.
settings="$E2E_WORK/vorkConfig.txt"
printf 'keyPause 30   resX 640\n\ncharID 3\n' >"$settings"
cp "$settings" "$E2E_WORK/settings.before"

close_and_expect_exit() {
    press_close_button
    wait_vork_exit 10 || fail "the game did not end after the close button ($1)"
    [ "$E2E_EXIT_CODE" = 0 ] || fail "exit code $E2E_EXIT_CODE after the close button ($1), expected 0"
    cmp -s "$settings" "$E2E_WORK/settings.before" || fail "the settings file changed ($1)"
    note "closed from $1"
}

start_vork
wait_for_main_menu || fail "the main menu did not appear"
close_and_expect_exit "the main menu"

start_vork
wait_for_main_menu || fail "the main menu did not appear"
click_main_menu_until Controls controls_shown || fail "the controls dialog did not open"
close_and_expect_exit "the controls dialog"

start_vork
wait_for_main_menu || fail "the main menu did not appear"
click_main_menu_until Quit quit_alert_shown || fail "\"Quit\" did not ask \"Really Quit?\""
close_and_expect_exit "the question \"Really Quit?\""

start_vork
wait_for_main_menu || fail "the main menu did not appear"
start_battle closeButtonBattle.png >/dev/null || fail "the battle did not start"
close_and_expect_exit "a battle"
note "ok"
