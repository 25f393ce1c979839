#!/usr/bin/env bash
# What is held on the pad when a battle starts belongs to the menu: LB held
# while A presses "GO!!!" buys no circling projectiles when it is let go in
# the battle (nor does A set anything off); pressed again there, LB buys them.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
make_pad

read -r AX AY AW AH _ <<<"$(battle_layout 300 300)"
orb_pixels() { colour_pixels "$1" "$AX" "$AY" "$AW" "$AH" "$ORB_RING" | wc -l; }

start_vork_with_pad
wait_for_main_menu || fail "the main menu did not appear"
act_until "A" pad_tap 0 -- start_dialog_shown main_menu_shown || fail "A did not open the start dialog"
pad_send b4=1
sleep 0.1
pad_send b0=1
wait_until 10 running_shown || fail "A on \"GO!!!\" did not begin the battle"
sleep 1  # past the intro
pad_send b4=0 b0=0
sleep 0.3
orbs=$(orb_pixels "$(screenshot padHeldReleased.png)")
[ "$orbs" = 0 ] || fail "LB held from the menu bought circling projectiles in the battle ($orbs pixels)"
pad_tap 4
sleep 0.3
orbs=$(orb_pixels "$(screenshot padPressedAgain.png)")
note "$orbs pixels of circling projectiles after LB in the battle"
[ "$orbs" -ge 15 ] || fail "LB pressed in the battle bought no circling projectiles"
act_until "Back" pad_tap 6 -- main_menu_shown running_shown || fail "Back did not lead to the main menu"
quit_from_main_menu
note "ok"
