#!/usr/bin/env bash
# The game's window tells the desktop its name and class, "vork" both, as the
# installed desktop entry's StartupWMClass says, so a desktop matches the
# window to the entry; no window of the library's own class "allegro" opens,
# not even when F11 opens the screen anew.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

start_vork
wait_for_main_menu || fail "the main menu did not appear"
# Found by its title, not by the class under test.
win=$(xdotool search --onlyvisible --name '^VORK$' 2>/dev/null | head -1)
[ -n "$win" ] || fail "no window titled VORK"
class=$(xprop -id "$win" WM_CLASS 2>/dev/null)
[ "$class" = 'WM_CLASS(STRING) = "vork", "vork"' ] || fail "the window's class: $class"
[ -z "$(xdotool search --class '^allegro$' 2>/dev/null)" ] || fail "a window of class allegro is open"

# F11 sets a new mode, the desktop-sized screen, and the window keeps its
# class; F11 again brings the window back.
geometry_is() {
    local X Y WIDTH HEIGHT WINDOW SCREEN
    eval "$(xdotool getwindowgeometry --shell "$win")"
    [ "$X $Y $WIDTH $HEIGHT" = "$1" ]
}
xdotool key F11
wait_until 10 geometry_is "0 0 1024 768" || fail "F11 did not fill the screen"
class=$(xprop -id "$win" WM_CLASS 2>/dev/null)
[ "$class" = 'WM_CLASS(STRING) = "vork", "vork"' ] || fail "the window's class after F11: $class"
[ -z "$(xdotool search --class '^allegro$' 2>/dev/null)" ] || fail "a window of class allegro is open after F11"
xdotool key F11
wait_until 10 geometry_is "0 0 640 480" || fail "F11 again did not bring the window back"
wait_for_main_menu || fail "the main menu is not back in the window"

desktop_class=$(sed -n 's/^StartupWMClass=//p' "$(dirname "$0")/../../dist/vork.desktop")
[ "$desktop_class" = vork ] || fail "the desktop entry's StartupWMClass is \"$desktop_class\""

quit_from_main_menu
note "ok"
