#!/usr/bin/env bash
# The game's sound, recorded through ALSA's file plugin as the default device:
# the main menu plays its music, and in a battle holding the fire button adds
# Rizidi's shots on top of the battle music, so the recording grows louder
# (by 8 % at least: the mix keeps shots well under the music it rides on).
# M silences it all, with a word at the top of the screen, and M again brings
# the music back; the settings file keeps each at once.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

use_sound_device record
start_vork
wait_for_main_menu || fail "the main menu did not appear"
[ "$(wc -l <"$E2E_WORK/vork.log")" -eq 0 ] || fail "the game printed something with a working sound device"

start=$(recording_size)
wait_for_recording 15 $((start + 2 * SECOND)) || fail "under two seconds of sound recorded in the menu"
read -r menuLevel menuPeak _ <<<"$(recording_level "$start" end)"
note "menu: level $menuLevel, peak $menuPeak"
[ "$menuLevel" -ge 200 ] || fail "the menu's music is missing from the recording (level $menuLevel)"

start_battle soundBattle.png >/dev/null || fail "no battle screen after GO!!!"
pointer_to 320 150
sleep 0.6  # the round's title and its fanfare

quietFrom=$(recording_size)
sleep 1.5
quietTo=$(recording_size)
xdotool mousedown 1
sleep 1.5
firingTo=$(recording_size)
xdotool mouseup 1
vork_running || fail "the game ended in the battle"

read -r quiet _ <<<"$(recording_level "$quietFrom" "$quietTo")"
read -r firing _ <<<"$(recording_level "$quietTo" "$firingTo")"
note "battle: level $quiet standing, $firing firing"
[ "$quiet" -ge 200 ] || fail "the battle's music is missing from the recording (level $quiet)"
[ $((firing * 100)) -ge $((quiet * 108)) ] || fail "firing did not make the battle louder ($quiet standing, $firing firing)"

# "Sound off (M)", white on black, over the top middle of the screen.
press_key m
shot=$(screenshot soundMuted.png)
read -r black _ <<<"$(colour_count "$shot" 268 8 104 8 "0,0,0")"
[ "$black" -ge 100 ] || fail "no notice at the top of the screen after M ($black black pixels)"
sleep 0.5
mutedFrom=$(recording_size)
sleep 1
read -r muted mutedPeak _ <<<"$(recording_level "$mutedFrom" end)"
note "muted: level $muted, peak $mutedPeak"
[ "$mutedPeak" -le 2 ] || fail "sound after M (level $muted, peak $mutedPeak)"
grep -qx "soundMuted 1" "$E2E_WORK/vorkConfig.txt" || fail "M's mute is not in the settings file"
press_key m
sleep 0.5
againFrom=$(recording_size)
sleep 1
read -r again _ <<<"$(recording_level "$againFrom" end)"
[ "$again" -ge 200 ] || fail "M again did not bring the sound back (level $again)"
grep -qx "soundMuted 0" "$E2E_WORK/vorkConfig.txt" || fail "M again is not in the settings file"

leave_battle || fail "Esc did not lead back to the main menu"
quit_from_main_menu
note "ok"
