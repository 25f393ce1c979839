#!/usr/bin/env bash
# Survival: chosen in the start dialog and started with "GO!!!", it runs until
# the idle Rizidi falls; the player types a name, sees it at the top of the
# high-score table and finds it in vorkScores.txt. Started again, the game
# has Survival preselected and shows its best run below the list.
source "$(dirname "$0")/lib.sh"
# A run's line may carry fields behind tabs after the name (its replay).
tab=$'\t'
e2e_init "$@"

# shellcheck disable=SC2086
demo_selected() { window_shows $DEMO_ENTRY "$MENU_BLACK" $SURVIVAL_ENTRY "$MENU_GREY"; }

# The table on the menu grey, the first place marked.
table_shown() { window_shows 5 5 "$MENU_GREY" 138 94 "$SCORE_MARK" 500 100 "$SCORE_MARK"; }

# The two lines about the selected campaign's best run, as picture $2.
best_lines() { convert "$1" -crop 210x24+125+412 +repage "$SHOT_DIR/$2"; }
same_picture() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 | awk '{ print int($1) }')" = 0 ]; }

start_vork
wait_for_main_menu || fail "the main menu did not appear"
click_main_menu_until Start start_dialog_shown || fail "\"Start\" did not open the start dialog"
wait_until 5 demo_selected || fail "the Demo Campaign is not selected at first"
best_lines "$(screenshot survivalNoScores.png)" bestNone.png

# shellcheck disable=SC2086
click_until 200 273 survival_selected start_dialog_shown || fail "a click on Survival did not select it"
press_go survivalStart.png "$SURVIVAL_BKG" >/dev/null || fail "no Survival battle after GO!!!"
grep -qx "campaignID 1" "$E2E_WORK/vorkConfig.txt" || fail "GO!!! did not remember Survival in the settings file"

# Nobody touches anything: the waves soon finish Rizidi, and after the
# game-over screen the run asks for a name.
wait_until 90 name_entry_shown || fail "no name entry within 90 seconds of an idle run"
screenshot survivalNameEntry.png >/dev/null
xdotool type --delay 120 "Tester"
press_until Return table_shown name_entry_shown || fail "Enter did not show the table"
screenshot survivalTable.png >/dev/null
grep -Eq "^1 [0-9]+ [0-9]+ [0-9]+ Tester($tab.*)?$" "$E2E_WORK/vorkScores.txt" ||
    fail "the run is not in vorkScores.txt: $(cat "$E2E_WORK/vorkScores.txt")"
head -1 "$E2E_WORK/vorkScores.txt" | grep -qx "vorkScores 1" || fail "vorkScores.txt has no version line"
press_until space main_menu_shown table_shown || fail "a key did not leave the table for the main menu"
quit_from_main_menu

# Started again: Survival is preselected, with its best run below the list.
start_vork
wait_for_main_menu || fail "the main menu did not appear the second time"
click_main_menu_until Start start_dialog_shown || fail "\"Start\" did not open the start dialog the second time"
wait_until 5 survival_selected || fail "Survival is not preselected"
best_lines "$(screenshot survivalPreselected.png)" bestSurvival.png
same_picture "$SHOT_DIR/bestNone.png" "$SHOT_DIR/bestSurvival.png" && fail "Survival's best run is not shown"
# The Demo Campaign has no score yet and says so, as before.
# shellcheck disable=SC2086
click_until 200 264 demo_selected start_dialog_shown || fail "a click on the Demo Campaign did not select it"
best_lines "$(screenshot survivalDemoAgain.png)" bestDemo.png
same_picture "$SHOT_DIR/bestNone.png" "$SHOT_DIR/bestDemo.png" || fail "the Demo Campaign's line changed"
# shellcheck disable=SC2086
click_until $START_MAIN_MENU main_menu_shown start_dialog_shown || fail "\"Main Menu\" did not lead back"
quit_from_main_menu
note "ok"
