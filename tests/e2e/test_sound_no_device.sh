#!/usr/bin/env bash
# No usable sound device (the default one names a card that does not exist):
# the game starts as quickly as ever, with no message box and at most one
# line of explanation, plays a battle silently and quits with 0. With
# --no-sound it leaves even a working device alone and says nothing.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

use_sound_device none
start_vork
wait_for_main_menu || fail "the main menu did not appear"
# A message box would be a second window over the menu.
[ "$(xdotool search --onlyvisible --name . 2>/dev/null | wc -l)" -le 1 ] || fail "a second window opened at start-up"
lines=$(wc -l <"$E2E_WORK/vork.log")
note "the game said: $(cat "$E2E_WORK/vork.log")"
[ "$lines" -le 1 ] || fail "the game printed $lines lines without a sound device"

start_battle noSoundBattle.png >/dev/null || fail "no battle screen after GO!!!"
sleep 1
vork_running || fail "the game ended in the battle"
leave_battle || fail "Esc did not lead back to the main menu"
quit_from_main_menu
[ "$(wc -l <"$E2E_WORK/vork.log")" -le 1 ] || fail "the game printed more than one line without a sound device"

use_sound_device record
start_vork --no-sound
wait_for_main_menu || fail "the main menu did not appear with --no-sound"
sleep 1
[ ! -s "$RECORDING" ] || fail "the game played $(recording_size) bytes of sound with --no-sound"
[ ! -s "$E2E_WORK/vork.log" ] || fail "the game printed with --no-sound: $(cat "$E2E_WORK/vork.log")"
quit_from_main_menu
note "ok"
