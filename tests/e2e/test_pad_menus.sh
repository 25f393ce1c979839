#!/usr/bin/env bash
# The menus by pad: in the start dialog the d-pad moves from "GO!!!" into the
# campaign list and down to Survival, B goes back to the main menu as Esc
# does, and the main menu opens again with Start chosen (A opens the start
# dialog once more).
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
make_pad


start_vork_with_pad
wait_for_main_menu || fail "the main menu did not appear"
act_until "A" pad_tap 0 -- start_dialog_shown main_menu_shown || fail "A did not open the start dialog"
pad_step 6 -32767  # left: from "GO!!!" into the list
act_until "the d-pad's down" pad_step 7 32767 -- survival_selected start_dialog_shown ||
    fail "the d-pad did not select Survival in the list"
act_until "B" pad_tap 1 -- main_menu_shown start_dialog_shown || fail "B did not go back to the main menu"
act_until "A" pad_tap 0 -- start_dialog_shown main_menu_shown || fail "A did not open the start dialog again"
act_until "B" pad_tap 1 -- main_menu_shown start_dialog_shown || fail "B did not go back to the main menu"
quit_from_main_menu
note "ok"
