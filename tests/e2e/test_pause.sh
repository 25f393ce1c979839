#!/usr/bin/env bash
# Pause: Tab dims the battle under "PAUSED" and the keys that go on, and frees
# the pointer; Tab again resumes. Turning to another window pauses by itself.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

WHITE="255,255,255"

# How many white pixels of the text the middle of screenshot $1 shows.
white_text() { colour_count "$1" 170 150 300 150 "$WHITE" 0 | cut -d' ' -f1; }

start_vork
wait_for_main_menu || fail "the main menu did not appear"
start_battle pauseBattle.png >/dev/null || fail "no battle after GO!!!"
sleep 1.5
running_shown || fail "the battle does not run after its intro"
read -r wx wy ww wh <<<"$(window_geometry)"
pointer_to 560 420
press_until Tab dimmed_shown running_shown || fail "Tab did not dim the battle"
shot=$(screenshot paused.png)
[ "$(white_text "$shot")" -ge 200 ] || fail "no \"PAUSED\" over the paused battle"

# Paused, the pointer is the player's: it stays where it is put.
move_pointer $((wx + 100)) $((wy + 100)) || fail "the pointer is held while paused"
move_pointer $((wx + 600)) $((wy + 400)) || fail "the pointer is held while paused"
sleep 1
X="" Y=""
eval "$(xdotool getmouselocation --shell 2>/dev/null)"
[ "$X" = $((wx + 600)) ] && [ "$Y" = $((wy + 400)) ] || fail "the paused game pulled the pointer to ($X, $Y)"

press_until Tab running_shown dimmed_shown || fail "Tab did not resume the battle"
sleep 0.5
running_shown || fail "the battle did not stay running"

# Another window takes the focus: the battle pauses by itself.
root=$(xwininfo -root | awk '/Window id/ { print $4 }')
xdotool windowfocus "$root" 2>/dev/null
wait_until 3 dimmed_shown || fail "losing the focus did not pause the battle"
screenshot pausedByFocus.png >/dev/null
xdotool windowfocus "$(vork_window)" 2>/dev/null
sleep 0.5
dimmed_shown || fail "the battle did not stay paused when the focus came back"
press_until Tab running_shown dimmed_shown || fail "Tab did not resume the battle after the focus came back"

leave_battle || fail "the exit key did not lead back to the main menu"
quit_from_main_menu
note "ok"
