#!/usr/bin/env bash
# Start: "Main Menu" saves and returns to the main menu; "GO!!!" starts a battle,
# whose exit key (Esc) leads back into the main menu; the game then quits with 0.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

start_vork
wait_for_main_menu || fail "the main menu did not appear"

click_main_menu Start
screenshot startDialog.png >/dev/null
# shellcheck disable=SC2086
click_at $START_MAIN_MENU
wait_for_main_menu 5 || fail "\"Main Menu\" of the start dialog did not lead back to the main menu"
[ -f "$E2E_WORK/vorkConfig.txt" ] || fail "\"Main Menu\" of the start dialog wrote no settings"

click_main_menu Start
# shellcheck disable=SC2086
click_at $START_GO
# The battle screen replaces the menu grey.
for ((i = 0; i < 50; i++)); do
    ! same_colour "$(pixel_at 5 5)" "$MENU_GREY" && break
    sleep 0.1
done
sleep 1
shot=$(screenshot battle.png)
same_colour "$(pixel_of "$shot" 5 5)" "$MENU_GREY" && fail "no battle after GO!!!"
vork_running || fail "the game ended in the battle"

press_key Escape
wait_for_main_menu 10 || fail "the exit key did not lead back to the main menu"
quit_through_menu
note "ok"
