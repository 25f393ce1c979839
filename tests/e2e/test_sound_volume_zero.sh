#!/usr/bin/env bash
# Both volumes at 0 in the settings file: the game still plays into the sound
# device, but the recording of the menu and of a battle with the fire button
# held stays silent.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

settings_text 24 640 480 2 0 23 19 1 4 75 56 64 59 0 0 0 0 >"$E2E_WORK/vorkConfig.txt"
use_sound_device record
start_vork
wait_for_main_menu || fail "the main menu did not appear"
wait_for_recording 15 $((44100 * 4)) || fail "the game played nothing into the sound device"

start_battle soundSilentBattle.png >/dev/null || fail "no battle screen after GO!!!"
pointer_to 320 150
sleep 0.6
xdotool mousedown 1
sleep 1.5
xdotool mouseup 1
vork_running || fail "the game ended in the battle"
leave_battle || fail "Esc did not lead back to the main menu"

read -r level peak _ <<<"$(recording_level 0 end)"
note "recording of $(recording_size) bytes: level $level, peak $peak"
[ "$peak" -le 2 ] || fail "sound at volume 0 (level $level, peak $peak)"
quit_from_main_menu
expect_settings 24 640 480 2 0 23 19 1 4 75 56 64 59 0 0 0 0
note "ok"
