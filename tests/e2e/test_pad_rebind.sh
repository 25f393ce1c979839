#!/usr/bin/env bash
# Controls' pad column: "Circle: LB", then X on the pad binds X to the
# circling projectiles (LB no longer buys them); "Main Menu" saves it as the
# settings line "padCircle b2,a2+", and after a restart X buys them in a battle.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
make_pad

read -r AX AY AW AH _ <<<"$(battle_layout 300 300)"
orb_pixels() { colour_pixels "$1" "$AX" "$AY" "$AW" "$AH" "$ORB_RING" | wc -l; }
PAD_CIRCLE=$(row_centre "${KEYS_PAD_ROWS[9]}")
pad_x_until_controls() { act_until "X" pad_tap 2 -- controls_shown key_prompt_shown; }

start_vork_with_pad
wait_for_main_menu || fail "the main menu did not appear"
click_main_menu_until Controls controls_shown || fail "\"Controls\" did not open the controls dialog"
# shellcheck disable=SC2086
click_until $PAD_CIRCLE key_prompt_shown controls_shown || fail "\"Circle\" did not ask for a button"
pad_x_until_controls || fail "X on the pad did not end the wait"
screenshot padRebound.png >/dev/null
# shellcheck disable=SC2086
click_until $KEYS_MAIN_MENU main_menu_shown controls_shown || fail "\"Main Menu\" did not lead back to the main menu"
grep -qx "padCircle b2,a2+" "$E2E_WORK/vorkConfig.txt" ||
    fail "the settings file does not bind X to the circle: $(grep pad "$E2E_WORK/vorkConfig.txt")"
quit_from_main_menu

start_vork_with_pad
wait_for_main_menu || fail "the main menu did not appear after the restart"
act_until "A" pad_tap 0 -- start_dialog_shown main_menu_shown || fail "A did not open the start dialog"
act_until "Start" pad_tap 7 -- running_shown start_dialog_shown || fail "Start did not begin the battle"
sleep 1  # past the intro
pad_tap 4
sleep 0.3
orbs=$(orb_pixels "$(screenshot padReboundLB.png)")
[ "$orbs" = 0 ] || fail "LB still buys circling projectiles ($orbs pixels)"
pad_tap 2
sleep 0.3
orbs=$(orb_pixels "$(screenshot padReboundX.png)")
[ "$orbs" -ge 15 ] || fail "X bought no circling projectiles after the restart ($orbs pixels)"
act_until "Back" pad_tap 6 -- main_menu_shown running_shown || fail "Back did not lead to the main menu"
quit_from_main_menu
note "ok"
