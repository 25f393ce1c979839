#!/usr/bin/env bash
# With no settings file the game opens its main menu in a 640x480 window,
# its buttons one below the other in a player's order.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

[ ! -e "$E2E_WORK/vorkConfig.txt" ] || fail "the scratch folder already holds settings"
start_vork
wait_for_main_menu || fail "the main menu did not appear"

read -r wx wy ww wh <<<"$(window_geometry)"
[ "$ww" = 640 ] && [ "$wh" = 480 ] || fail "window is ${ww}x${wh}, expected 640x480"
[ "$(xdotool getwindowname "$(vork_window)")" = VORK ] || fail "window title is not VORK"

shot=$(screenshot mainMenu.png)
note "screenshot $shot"
# The title picture brings many colours; an empty or unpainted window has one or two.
colours=$(convert "$shot" -format %k info:)
[ "$colours" -gt 50 ] || fail "only $colours colours in the main menu"
# Its middle is the title picture, not the menu grey.
! same_colour "$(pixel_of "$shot" 320 100)" "$MENU_GREY" || fail "no title picture in the main menu"
# The buttons in a player's order, each below the one before, framed where
# the game puts them; below the last, Quit, the menu grey runs on to the
# window's bottom edge.
bottom=-1
for button in MAIN_START MAIN_GRAPHICS MAIN_CONTROLS MAIN_SOUND MAIN_HELP MAIN_QUIT; do
    read -r x y w h <<<"${!button}"
    [ "$y" -ge "$bottom" ] || fail "$button starts at y $y, above the end of the button before it"
    same_colour "$(pixel_of "$shot" $((x + w / 2)) "$y")" "$MENU_BLACK" || fail "no frame at the top of $button"
    bottom=$((y + h))
done
[ "$bottom" -le $((wh - 8)) ] || fail "the last button ends at y $bottom, without a margin above the window's edge"
for ((y = bottom + 1; y < wh; y++)); do
    same_colour "$(pixel_of "$shot" 320 "$y")" "$MENU_GREY" || fail "no menu grey at (320, $y) below the last button"
done
# Nothing is written before a sub-dialog is left through "Main Menu".
[ ! -e "$E2E_WORK/vorkConfig.txt" ] || fail "the settings file was written at start-up"
vork_running || fail "the game ended on its own"
note "ok"
