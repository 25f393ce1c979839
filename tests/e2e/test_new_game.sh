#!/usr/bin/env bash
# Start: "Main Menu" saves and returns to the main menu; "GO!!!" starts a battle,
# whose exit key (Esc) leads back into the main menu; the game then quits with 0.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

start_vork
wait_for_main_menu || fail "the main menu did not appear"

click_main_menu_until Start start_dialog_shown || fail "\"Start\" did not open the start dialog"
screenshot startDialog.png >/dev/null
# shellcheck disable=SC2086
click_until $START_MAIN_MENU main_menu_shown start_dialog_shown ||
    fail "\"Main Menu\" of the start dialog did not lead back to the main menu"
[ -f "$E2E_WORK/vorkConfig.txt" ] || fail "\"Main Menu\" of the start dialog wrote no settings"

# The battle screen replaces the menu grey, and stays.
start_battle newGameIntro.png >/dev/null || fail "no battle after GO!!!"
sleep 1
shot=$(screenshot newGameBattle.png)
same_colour "$(pixel_of "$shot" 5 5)" "$MENU_GREY" && fail "no battle a second after GO!!!"
vork_running || fail "the game ended in the battle"

leave_battle || fail "the exit key did not lead back to the main menu"
quit_from_main_menu
note "ok"
