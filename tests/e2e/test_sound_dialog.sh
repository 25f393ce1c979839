#!/usr/bin/env bash
# The main menu's "Sound" opens the Sound dialog; the effects slider pulled to
# its left end, the music slider to its right end and "Sound muted (M)"
# ticked and the game speed "50 %" chosen under Accessibility, "Main Menu"
# saves all the settings with soundVolume 0, musicVolume 100, soundMuted 1 and
# gameSpeed 50.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

start_vork
wait_for_main_menu || fail "the main menu did not appear"
click_main_menu_until Sound sound_dialog_shown || fail "\"Sound\" did not open the Sound dialog"
screenshot soundDialog.png >/dev/null
# shellcheck disable=SC2086
click_at $SOUND_EFFECTS_LEFT
# shellcheck disable=SC2086
click_at $SOUND_MUSIC_RIGHT
# shellcheck disable=SC2086
click_at $SOUND_MUTED
# shellcheck disable=SC2086
click_at $SOUND_SPEED_50
sound_dialog_shown || fail "the Sound dialog did not stay after moving its sliders"
# shellcheck disable=SC2086
click_until $SOUND_MAIN_MENU main_menu_shown sound_dialog_shown || fail "\"Main Menu\" did not lead back to the main menu"

expect_settings 24 640 480 2 0 23 19 1 4 75 56 64 59 0 0 0 100 1 0 0 50

quit_from_main_menu
note "ok"
