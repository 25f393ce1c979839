#!/usr/bin/env bash
# A battle of round 0. "GO!!!" opens it with the round's title picture centred
# for the intro; then the arena, Rizidi and the HP bar (1000 of 3000 HP, in the
# colour that says "projectiles yes, explosion no") stand where the screen
# layout puts them. The exit key (Esc) leads back to the main menu, a new game
# begins with the intro again, and the game quits with 0.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

# 640x480 and a 300x300 arena: scale 1.12, arena at (152, 72) 336x336,
# HP bar at (96, 38) 448x24.
read -r AX AY AW AH HX HY HW HH <<<"$(battle_layout 300 300)"
note "arena at ($AX, $AY) ${AW}x$AH, HP bar at ($HX, $HY) ${HW}x$HH"
GREY="128,128,128"
BAR_MIDDLE="86,71,154"  # Rizidi with 601 to 1500 HP

TITLE="$E2E_WORK/title.bmp"
datafile_picture "$(picture_index picRoundTitle0)" "$TITLE"
read -r TW TH <<<"$(identify -format '%w %h' "$TITLE")"
TX=$(((640 - TW) / 2))
TY=$(((480 - TH) / 2))

# How many pixels of the round's title differ from screenshot $1.
title_mismatch() {
    local wrong
    wrong=$(picture_mismatch "$1" "$TITLE" "$TX" "$TY")
    [ -n "$wrong" ] || fail "cannot compare $1 with the title picture"
    echo "$wrong"
}

# The first screenshot $1 of a battle shows the round's title, centred.
check_intro() {
    local wrong
    wrong=$(title_mismatch "$1")
    [ "$wrong" -le $((TW * TH / 100)) ] ||
        fail "the round's title is not centred at ($TX, $TY) at the start of the battle ($wrong pixels differ)"
}

# Screenshot $1, taken after the intro, no longer shows the title.
check_title_gone() {
    [ "$(title_mismatch "$1")" -ge $((TW * TH / 2)) ] || fail "the round's title still shows after the intro"
}

start_vork
wait_for_main_menu || fail "the main menu did not appear"

shot=$(start_battle intro.png) || fail "no battle screen after GO!!!"
check_intro "$shot"
# The intro lasts about half a second; then Rizidi is made. It is still
# unharmed a moment later: the Zudev appear on the border and need a while.
sleep 1.2
shot=$(screenshot battle.png)
note "screenshot $shot"
vork_running || fail "the game ended in the battle"
check_title_gone "$shot"

# The round's background around the arena, the floor picture inside it.
midX=$((AX + AW / 2))
midY=$((AY + AH / 2))
for at in "$((AX - 1)) $midY" "$((AX + AW)) $midY" "$midX $((AY - 1))" "$midX $((AY + AH))"; do
    # shellcheck disable=SC2086
    same_colour "$(pixel_of "$shot" $at)" "$ROUND0_BKG" || fail "no background colour at ($at) beside the arena"
done
for at in "$AX $midY" "$((AX + AW - 1)) $midY" "$midX $AY" "$midX $((AY + AH - 1))"; do
    # shellcheck disable=SC2086
    same_colour "$(pixel_of "$shot" $at)" "$ROUND0_BKG" && fail "the arena does not reach ($at)"
done
colours=$(convert "$shot" -crop "${AW}x${AH}+${AX}+${AY}" +repage -format %k info:)
[ "$colours" -gt 50 ] || fail "only $colours colours in the arena: no floor picture"

# Rizidi stands in the middle of the arena.
read -r n _ _ <<<"$(colour_count "$shot" $((midX - 50)) $((midY - 50)) 100 100 "$RIZIDI_CAPE")"
[ "$n" -ge 30 ] || fail "Rizidi is not in the middle of the arena ($n pixels of its cape)"

# The HP bar: a grey frame; along a row below the HP number the coloured part
# runs from just inside the frame to HX + 448 * 1000 / 3000, black after it
# but for the white mark at the explosion's price, halfway along.
barY=$((HY + HH - 2))
for at in "$HX $barY" "$((HX + HW)) $barY" "$midX $HY" "$midX $((HY + HH))"; do
    # shellcheck disable=SC2086
    same_colour "$(pixel_of "$shot" $at)" "$GREY" || fail "no grey frame of the HP bar at ($at)"
done
fill=$((HW * 1000 / 3000))
read -r n _ _ <<<"$(colour_count "$shot" $((HX + 1)) "$barY" $((HW - 1)) 1 "$BAR_MIDDLE" 0)"
[ "$n" = "$fill" ] || fail "the HP bar shows $n pixels in ($BAR_MIDDLE), expected $fill for 1000 of 3000 HP"
read -r n _ _ <<<"$(colour_count "$shot" $((HX + fill + 1)) "$barY" $((HW - fill - 1)) 1 "0,0,0" 0)"
[ "$n" = $((HW - fill - 2)) ] || fail "the empty part of the HP bar is not black"
same_colour "$(pixel_of "$shot" $((HX + HW * 1500 / 3000)) "$barY")" "255,255,255" ||
    fail "no mark at the explosion's price on the HP bar"
# The heart left of the bar.
read -r n _ _ <<<"$(colour_count "$shot" $((HX - HH)) "$HY" "$HH" "$HH" "228,32,52")"
[ "$n" -ge 20 ] || fail "no HP icon left of the bar"
# The round text in grey near the bottom: y = 17 * 480 / 20 + 30.
read -r n _ _ <<<"$(colour_count "$shot" "$HX" 438 300 10 "$GREY" 0)"
[ "$n" -ge 100 ] || fail "no round text under the arena"

leave_battle || fail "the exit key did not lead back to the main menu"
shot=$(screenshot menuAfterBattle.png)
same_colour "$(pixel_of "$shot" 320 100)" "$MENU_GREY" && fail "no title picture in the main menu after the battle"

# A new game starts over with round 0's intro.
shot=$(start_battle intro.png) || fail "no battle screen after GO!!! the second time"
check_intro "$shot"
sleep 1.2
check_title_gone "$(screenshot afterIntro.png)"

leave_battle || fail "the exit key did not lead back to the main menu the second time"
quit_from_main_menu
note "ok"
