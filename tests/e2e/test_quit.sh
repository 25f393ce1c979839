#!/usr/bin/env bash
# "Quit" asks "Really Quit?": "&No" keeps the main menu, "&Yes" ends the game with 0.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

start_vork
wait_for_main_menu || fail "the main menu did not appear"
# The pointer starts in the middle of the screen: out of the way first, until
# the game draws it in the corner.
move_pointer 630 10
wait_until 5 window_shows 631 14 "$MENU_WHITE" || fail "the pointer did not move to the corner"
before=$(screenshot quitBefore.png)

click_main_menu_until Quit quit_alert_shown || fail "no question appeared after Quit"
asked=$(screenshot quitAsked.png)
# The question box is drawn over the middle of the menu.
[ "$(convert "$before" "$asked" -metric AE -compare -format %[distortion] info: 2>/dev/null)" != 0 ] ||
    fail "no question appeared after Quit"
press_until n main_menu_shown quit_alert_shown || fail "the main menu is not back after answering No"
vork_running || fail "the game ended after answering No"
# The question is gone from the middle of the menu, and the Quit button is
# drawn released again (grey, not the black of a pressed button).
after=$(screenshot quitAnsweredNo.png)
changed=$(convert "$before" "$after" -crop 200x100+220+190 +repage -metric AE -compare -format %[distortion] info: 2>/dev/null)
[ "$changed" = 0 ] || fail "$changed pixels of the menu's middle still differ after answering No"
read -r qx qy <<<"$(main_menu_button Quit)"
same_colour "$(pixel_of "$after" $((qx - 80)) "$qy")" "$MENU_GREY" || fail "the Quit button still looks pressed"

quit_from_main_menu
note "ok"
