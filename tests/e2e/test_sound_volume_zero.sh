#!/usr/bin/env bash
# Both volumes at 0 in the settings file, or the default volumes with the
# sound muted (M's mute, kept from an earlier run): the game still plays into
# the sound device, but the recording of the menu and of a battle with the
# fire button held stays silent, and the settings file keeps its values.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

# $1: the battle's screenshot; the rest: the settings file's values.
expect_silent_run() {
    local shot=$1 level peak
    shift
    settings_text "$@" >"$E2E_WORK/vorkConfig.txt"
    use_sound_device record
    rm -f "$RECORDING"
    start_vork
    wait_for_main_menu || fail "the main menu did not appear"
    wait_for_recording 15 "$SECOND" || fail "the game played nothing into the sound device"

    start_battle "$shot" >/dev/null || fail "no battle screen after GO!!!"
    pointer_to 320 150
    sleep 0.6
    xdotool mousedown 1
    sleep 1.5
    xdotool mouseup 1
    vork_running || fail "the game ended in the battle"
    leave_battle || fail "Esc did not lead back to the main menu"

    read -r level peak _ <<<"$(recording_level 0 end)"
    note "$shot: recording of $(recording_size) bytes: level $level, peak $peak"
    [ "$peak" -le 2 ] || fail "sound in $shot (level $level, peak $peak)"
    quit_from_main_menu
    expect_settings "$@"
}

expect_silent_run soundSilentBattle.png 24 640 480 2 0 23 19 1 4 75 56 64 59 0 0 0 0
expect_silent_run soundMutedBattle.png 24 640 480 2 0 23 19 1 4 75 56 64 59 0 0 80 60 1
note "ok"
