#!/usr/bin/env bash
# The pointer is held only while a battle runs: after leaving a battle the
# main menu leaves it where it is put, and so does Controls, whose arrow still
# follows the mouse (a fast movement paints it white).
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

# Moves the pointer across the window a few times, ending at window
# coordinates ($1, $2), and fails with "$3" unless it is still there a moment later.
pointer_stays() {
    local wx wy ww wh p X="" Y="" SCREEN="" WINDOW=""
    read -r wx wy ww wh <<<"$(window_geometry)"
    for p in "60 60" "560 400" "120 380" "$1 $2"; do
        xdotool mousemove $((wx + ${p% *})) $((wy + ${p#* }))
        sleep 0.05
    done
    sleep 1
    eval "$(xdotool getmouselocation --shell 2>/dev/null)"
    [ "$X" = $((wx + $1)) ] && [ "$Y" = $((wy + $2)) ] || fail "$3: the pointer was pulled to ($X, $Y)"
}

start_vork
wait_for_main_menu || fail "the main menu did not appear"
start_battle pointerBattle.png >/dev/null || fail "no battle after GO!!!"
sleep 1.5
pointer_to 320 240
sleep 0.5
leave_battle || fail "the exit key did not lead back to the main menu"
pointer_stays 600 20 "in the main menu after a battle"

click_main_menu_until Controls controls_shown || fail "\"Controls\" did not open the controls dialog"
pointer_stays 600 460 "in Controls"
# The arrow display turned white for the fast movements.
read -r wx wy ww wh <<<"$(window_geometry)"
read -r ax ay aw ah <<<"$KEYS_ARROW_ROW"
for p in "150 150" "500 400" "200 300" "600 460"; do
    xdotool mousemove $((wx + ${p% *})) $((wy + ${p#* }))
    sleep 0.02
done
shot=$(screenshot controlsArrow.png)
white=$(colour_count "$shot" "$ax" "$ay" "$aw" "$ah" "255,255,255" 0 | cut -d' ' -f1)
[ "$white" -gt 0 ] || fail "the arrow in Controls did not follow the mouse"
press_until Escape main_menu_shown controls_shown || fail "Esc did not leave Controls"
quit_from_main_menu
note "ok"
