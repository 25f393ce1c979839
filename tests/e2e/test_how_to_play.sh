#!/usr/bin/env bash
# F1 shows the how-to-play page from the main menu, and Esc brings the menu
# back; so does the main menu's "How to Play" with F1 to close it. In a
# battle F1 shows the page and the battle stands still under it; Esc lets
# it go on, without leaving to the menu.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

help_shown() { window_shows 5 5 "$HELP_BACKGROUND" 634 474 "$HELP_BACKGROUND"; }
# How many pixels two screenshots differ in.
differing() { compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1; }

start_vork
wait_for_main_menu || fail "the main menu did not appear"
# Keys go to the window under the pointer: a corner clear of the buttons.
pointer_to 600 20
press_until F1 help_shown main_menu_shown || fail "F1 did not show the help page over the main menu"
screenshot howToPlayFromMenu.png >/dev/null
press_until Escape main_menu_shown help_shown || fail "Esc did not bring the main menu back"

click_main_menu_until Help help_shown main_menu_shown || fail "\"How to Play\" did not show the help page"
pointer_to 600 20
press_until F1 main_menu_shown help_shown || fail "F1 did not close the help page"

start_battle howToPlayBattle.png >/dev/null || fail "no battle after GO!!!"
pointer_to 560 420
wait_until 5 running_shown || fail "the battle does not run after its intro"
press_until F1 help_shown running_shown || fail "F1 did not show the help page in the battle"
first=$(screenshot howToPlayInBattle1.png)
sleep 1
second=$(screenshot howToPlayInBattle2.png)
[ "$(differing "$first" "$second")" = 0 ] || fail "the screen changed under the help page"

press_until Escape running_shown help_shown || fail "Esc did not close the help page"
sleep 0.5
before=$(screenshot howToPlayAfter1.png)
sleep 1
after=$(screenshot howToPlayAfter2.png)
running_shown || fail "the battle did not stay after the help page closed"
[ "$(differing "$before" "$after")" -gt 0 ] || fail "the battle stood still after the help page closed"

leave_battle || fail "the exit key did not lead back to the main menu"
quit_from_main_menu
note "ok"
