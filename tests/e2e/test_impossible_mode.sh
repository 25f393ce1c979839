#!/usr/bin/env bash
# A settings file naming a mode that cannot be set here (the DGA 2 driver, one
# the system offers, on a display without DGA): the game still opens its menu
# at 640x480, and the settings keep the configured mode; quitting leaves the
# file as it was.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

DGA2=1145520434  # AL_ID('D','G','A','2')
printf 'colorDepth 32\nresX 800\nresY 600\ngfxDriver %d\n' "$DGA2" >"$E2E_WORK/vorkConfig.txt"
cp "$E2E_WORK/vorkConfig.txt" "$E2E_WORK/configured.txt"

start_vork
wait_for_main_menu || fail "the main menu did not appear"
read -r wx wy ww wh <<<"$(window_geometry)"
[ "$ww" = 640 ] && [ "$wh" = 480 ] || fail "window is ${ww}x${wh}, expected the 640x480 fallback"
screenshot fallbackMenu.png >/dev/null
quit_from_main_menu
cmp -s "$E2E_WORK/vorkConfig.txt" "$E2E_WORK/configured.txt" || fail "quitting changed the settings file"

# Again, leaving Controls through "Main Menu": the saved mode is the configured one.
start_vork
wait_for_main_menu || fail "the main menu did not appear the second time"
save_through_controls
expect_settings 32 800 600 "$DGA2" 0 23 19 1 4 75 56 64 59 0 0

quit_from_main_menu
note "ok"
