#!/usr/bin/env bash
# A Survival run started and ended with the pad alone: the d-pad picks
# Survival, Start begins it, the idle Rizidi falls, A finishes the name entry
# with the name it offers ("Rizidi", into vorkScores.txt) and A leaves the
# high-score table for the main menu.
source "$(dirname "$0")/lib.sh"
# A run's line may carry fields behind tabs after the name (its replay).
tab=$'\t'
e2e_init "$@"
make_pad

survival_shown() { window_shows 5 5 "$SURVIVAL_BKG"; }
table_shown() { window_shows 5 5 "$MENU_GREY" 138 94 "$SCORE_MARK" 500 100 "$SCORE_MARK"; }

start_vork_with_pad
wait_for_main_menu || fail "the main menu did not appear"
act_until "A" pad_tap 0 -- start_dialog_shown main_menu_shown || fail "A did not open the start dialog"
pad_step 6 -32767
act_until "the d-pad's down" pad_step 7 32767 -- survival_selected start_dialog_shown ||
    fail "the d-pad did not select Survival"
act_until "Start" pad_tap 7 -- survival_shown start_dialog_shown || fail "Start did not begin Survival"
wait_until 90 name_entry_shown || fail "no name entry within 90 seconds of an idle run"
act_until "A" pad_tap 0 -- table_shown name_entry_shown || fail "A did not finish the name entry"
grep -Eq "^1 [0-9]+ [0-9]+ [0-9]+ Rizidi($tab.*)?$" "$E2E_WORK/vorkScores.txt" ||
    fail "the run is not in vorkScores.txt as Rizidi: $(cat "$E2E_WORK/vorkScores.txt")"
act_until "A" pad_tap 0 -- main_menu_shown table_shown || fail "A did not leave the table"
quit_from_main_menu
note "ok"
