#!/usr/bin/env bash
# Keys pressed in a battle stay in the battle: the menus act only on keys
# pressed while they show. After Space presses, and after a stretch of play
# with W, A, S, D and Space, the first Esc leaves for the main menu, and the
# main menu stays (the Space presses do not press "Start" and "GO!!!").
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

# One Esc, then the main menu must show and still show a few seconds later.
leave_with_one_esc() {
    press_key Escape
    wait_until 5 main_menu_shown || fail "$1: the first Esc did not lead to the main menu"
    sleep 3
    main_menu_shown || fail "$1: the main menu did not stay (a new game started?)"
    vork_running || fail "$1: the game ended"
}

start_vork
wait_for_main_menu || fail "the main menu did not appear"

start_battle keysBattle.png >/dev/null || fail "no battle after GO!!!"
sleep 1.5
read -r wx wy ww wh <<<"$(window_geometry)"
pointer_to $((ww / 2)) $((wh / 2))
press_key space
press_key space
press_key space
leave_with_one_esc "after three Space presses"
screenshot menuAfterSpace.png >/dev/null

start_battle keysPlay.png >/dev/null || fail "no battle after GO!!! the second time"
sleep 1
read -r wx wy ww wh <<<"$(window_geometry)"
pointer_to $((ww / 2)) $((wh / 2))
for round in 1 2 3; do
    for k in w a s d; do
        xdotool keydown "$k"
        sleep 0.3
        xdotool key space
        sleep 0.2
        xdotool keyup "$k"
    done
done
battle_shown || fail "the battle did not last through the play"
leave_with_one_esc "after a stretch of play"

quit_from_main_menu
note "ok"
