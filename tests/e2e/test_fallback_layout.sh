#!/usr/bin/env bash
# A configured mode that cannot be set (1280x1024 with DGA 2, a driver the
# system offers but this display cannot set): the
# game falls back to 640x480, and the battle is laid out for that screen, not
# for the configured one; Graphics Settings describes 640x480, and the file
# keeps the configured mode.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

# The description line of Graphics Settings, as screenshot $1 shows it.
description() {
    local x y
    read -r x y _ _ <<<"$GFX_DESCRIPTION_ROW"
    convert "$1" -crop "200x10+$x+$y" +repage "$2"
}

# Reference: a default start, 640x480 at 24 bits.
start_vork
wait_for_main_menu || fail "the main menu did not appear"
click_main_menu_until Graphics gfx_dialog_shown || fail "\"Graphics Settings\" did not open its dialog"
description "$(screenshot graphicsDefault640.png)" "$E2E_WORK/reference.png"
press_until Escape main_menu_shown gfx_dialog_shown || fail "Esc did not leave Graphics Settings"
quit_from_main_menu

settings_text 24 1280 1024 1145520434 0 23 19 1 4 75 56 64 59 0 0 >"$E2E_WORK/vorkConfig.txt"
cp "$E2E_WORK/vorkConfig.txt" "$E2E_WORK/configured.txt"
start_vork
wait_for_main_menu || fail "the main menu did not appear after the fall-back"
read -r wx wy ww wh <<<"$(window_geometry)"
[ "$ww" = 640 ] && [ "$wh" = 480 ] || fail "window is ${ww}x${wh}, expected the 640x480 fall-back"

click_main_menu_until Graphics gfx_dialog_shown || fail "\"Graphics Settings\" did not open its dialog"
description "$(screenshot graphicsFallback.png)" "$E2E_WORK/fallback.png"
differ=$(compare -metric AE "$E2E_WORK/reference.png" "$E2E_WORK/fallback.png" null: 2>&1 | awk '{ print int($1) }')
[ "$differ" = 0 ] || fail "Graphics Settings does not describe 640x480 at 24 bits ($differ pixels differ)"
# shellcheck disable=SC2086
click_until $GFX_MAIN_MENU main_menu_shown gfx_dialog_shown || fail "\"Main Menu\" did not lead back to the main menu"
cmp -s "$E2E_WORK/vorkConfig.txt" "$E2E_WORK/configured.txt" || fail "the settings file lost the configured mode"

# Round 0's 300x300 arena laid out for 640x480: background just outside it,
# floor just inside, the HP bar's grey frame above it.
read -r AX AY AW AH HX HY HW HH <<<"$(battle_layout 300 300)"
start_battle fallbackIntro.png >/dev/null || fail "no battle after GO!!!"
sleep 1.5
shot=$(screenshot fallbackBattle.png)
midX=$((AX + AW / 2))
midY=$((AY + AH / 2))
for at in "$((AX - 1)) $midY" "$((AX + AW)) $midY" "$midX $((AY - 1))" "$midX $((AY + AH))"; do
    # shellcheck disable=SC2086
    same_colour "$(pixel_of "$shot" $at)" "$ROUND0_BKG" || fail "no background at ($at) beside the arena"
done
for at in "$AX $midY" "$((AX + AW - 1)) $midY" "$midX $AY" "$midX $((AY + AH - 1))"; do
    # shellcheck disable=SC2086
    same_colour "$(pixel_of "$shot" $at)" "$ROUND0_BKG" && fail "the arena does not reach ($at)"
done
same_colour "$(pixel_of "$shot" "$HX" $((HY + HH / 2)))" "128,128,128" || fail "no HP bar frame at ($HX, $HY)"

leave_battle || fail "the exit key did not lead back to the main menu"
quit_from_main_menu
cmp -s "$E2E_WORK/vorkConfig.txt" "$E2E_WORK/configured.txt" || fail "the settings file lost the configured mode"
note "ok"
