#!/usr/bin/env bash
# Without picData.dat the game says "Graphics datafile not found. Now exiting."
# once, never opens the menus, and ends with 0.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

rm "$E2E_WORK/picData.dat"
start_vork
box=$(timeout 15 xdotool search --sync --onlyvisible --class xmessage 2>/dev/null | head -1)
[ -n "$box" ] || fail "no message box appeared"

# The box is the game's child; its text is on its command line.
boxes=$(ps -o args= --ppid "$E2E_VORK_PID" | grep -c xmessage)
[ "$boxes" = 1 ] || fail "$boxes message boxes, expected one"
ps -o args= --ppid "$E2E_VORK_PID" | grep -q 'Graphics datafile not found\. Now exiting\.' ||
    fail "unexpected message: $(ps -o args= --ppid "$E2E_VORK_PID")"

# The menus never opened: the game's window, if it has one, holds no menu grey
# along its left edge (the message box sits in the middle of the screen).
if win=$(timeout 2 xdotool search --onlyvisible --classname allegro 2>/dev/null | head -1) && [ -n "$win" ]; then
    shot=$(screenshot missingDatafile.png)
    grey=$(convert "$shot" -crop 150x480+0+0 +repage -fill black +opaque "rgb(192,192,192)" \
        -fill white -opaque "rgb(192,192,192)" -format '%[fx:round(mean*w*h)]' info:)
    [ "$grey" = 0 ] || fail "the menu showed: $grey grey pixels at the window's edge"
fi

# Dismiss the box (Return presses its OK; the keyboard follows the pointer).
box_shown() { xdotool search --onlyvisible --class xmessage 2>/dev/null | grep -qx "$box"; }
eval "$(xdotool getwindowgeometry --shell "$box")"
move_pointer $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
press_until Return vork_ended box_shown || fail "the game did not end after the message"
wait_vork_exit 10 || fail "the game did not end after the message"
[ "$E2E_EXIT_CODE" = 0 ] || fail "exit code $E2E_EXIT_CODE, expected 0"
note "ok"
