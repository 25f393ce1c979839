#!/usr/bin/env bash
# The game's window tells the desktop its name and class, "vork" both, as the
# installed desktop entry's StartupWMClass says, so a desktop matches the
# window to the entry; no window of the library's own class "allegro" opens.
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

desktop_class=$(sed -n 's/^StartupWMClass=//p' "$(dirname "$0")/../../dist/vork.desktop")
[ "$desktop_class" = vork ] || fail "the desktop entry's StartupWMClass is \"$desktop_class\""

quit_from_main_menu
note "ok"
