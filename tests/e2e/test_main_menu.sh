#!/usr/bin/env bash
# With no settings file the game opens its main menu in a 640x480 window.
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
# Nothing is written before a sub-dialog is left through "Main Menu".
[ ! -e "$E2E_WORK/vorkConfig.txt" ] || fail "the settings file was written at start-up"
vork_running || fail "the game ended on its own"
note "ok"
