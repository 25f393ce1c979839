#!/usr/bin/env bash
# Playing round 0 with the default controls: D moves Rizidi right and A left,
# a mouse movement turns the aim, the held left button fires a stream of shots
# and a right-button release buys circling projectiles that turn around Rizidi.
# The screenshot play.png shows the fight, shots and projectiles together.
# A Vuzu that touches Rizidi pushes it, stuns it, weakens it and takes 400 HP
# on every frame of contact. When a check misses after the Zudev have harmed
# Rizidi, the round is restarted (F10) and played again, at most three times;
# a miss while Rizidi was unharmed fails at once.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

read -r AX AY AW AH HX HY HW HH <<<"$(battle_layout 300 300)"
midX=$((AX + AW / 2))
midY=$((AY + AH / 2))

# "count x y" of Rizidi's cape in the arena of screenshot $1.
rizidi_at() { colour_count "$1" "$AX" "$AY" "$AW" "$AH" "$RIZIDI_CAPE"; }
# How many pixels of shot cores the arena of screenshot $1 shows.
shot_pixels() { colour_count "$1" "$AX" "$AY" "$AW" "$AH" "$SHOT_CORE" | cut -d' ' -f1; }
# The pixels of circling projectiles in the arena of screenshot $1, "x y" per line.
orb_pixels() { colour_pixels "$1" "$AX" "$AY" "$AW" "$AH" "$ORB_RING"; }

# True when screenshot $1 shows Rizidi harmed: its HP bar empty (beaten), or a
# hindering status (stun, weakness) in the icon column left of the arena.
rizidi_harmed() {
    same_colour "$(pixel_of "$1" $((HX + 1)) $((HY + HH / 2)))" "0,0,0" && return 0
    local side=$((480 / 8)) clear
    clear=$(colour_count "$1" $((AX - side)) "$AY" "$side" $((4 * side)) "$ROUND0_BKG" | cut -d' ' -f1)
    [ "$clear" -lt $((side * 4 * side - 50)) ]
}

# A check missed: fails with "$1", or returns 2 for another go when the Zudev
# have harmed Rizidi in this one.
miss() {
    [ "$HARMED" = 1 ] || fail "$1"
    note "$1, but the Zudev harmed Rizidi"
    return 2
}

# Puts "count x y" of Rizidi's cape in screenshot $1 into RIZIDI; misses with
# "$2" when Rizidi is not there.
find_rizidi() {
    RIZIDI=$(rizidi_at "$1")
    [ "${RIZIDI%% *}" -ge 30 ] || miss "$2 (${RIZIDI%% *} pixels of its cape)"
}

# True when screenshot $1 shows the HP bar of Rizidi's start: 1000 of 3000 HP.
start_hp_shown() {
    local fill=$((HW * 1000 / 3000)) y=$((HY + HH / 2))
    same_colour "$(pixel_of "$1" $((HX + fill)) "$y")" "86,71,154" &&
        same_colour "$(pixel_of "$1" $((HX + fill + 1)) "$y")" "0,0,0"
}

# F10 restarts the round, without its intro: Rizidi stands in the middle again
# with the HP it starts with.
restart_round() {
    local _try
    for _try in 1 2 3; do
        press_key F10
        start_hp_shown "$(screenshot playRestart.png)" && return 0
    done
    fail "F10 did not restart the round"
}

# One go at the controls, from Rizidi's start in the middle of the arena:
# first the moves and the screenshots, quickly, then the checks.
# Returns 2 when a check missed after the Zudev harmed Rizidi.
play_once() {
    local f
    # Aim left: the mouse moves leftwards; the pointer stays in the window so
    # that the keys reach the game.
    pointer_to $((midX + 100)) $((midY + 10))
    sleep 0.1
    pointer_to $((midX - 20)) $((midY + 10))
    sleep 0.15
    screenshot playBefore.png >/dev/null
    # The left button stays down for about a second, while D and then A move
    # Rizidi. (At 15 pixels a frame it would reach the wall in a third of a
    # second, right where the Zudev appear.)
    xdotool mousedown 1 keydown d
    sleep 0.2
    xdotool keyup d
    sleep 0.1
    screenshot playRight.png >/dev/null
    xdotool keydown a
    sleep 0.2
    xdotool keyup a
    sleep 0.1
    screenshot playLeft.png >/dev/null
    # A right-button release buys projectiles that circle Rizidi at 50 arena
    # pixels, which is 56 on the screen.
    xdotool mousedown 3
    sleep 0.12
    xdotool mouseup 3
    sleep 0.15
    screenshot playOrbs1.png >/dev/null
    sleep 0.15
    screenshot playOrbs2.png >/dev/null
    # Each projectile bought holds the shots back for 5 frames.
    sleep 0.35
    screenshot playOrbs3.png >/dev/null
    xdotool mouseup 1

    HARMED=0
    for f in playBefore playRight playLeft playOrbs1 playOrbs2 playOrbs3; do
        if rizidi_harmed "$SHOT_DIR/$f.png"; then HARMED=1; fi
    done

    shot=$SHOT_DIR/playBefore.png
    find_rizidi "$shot" "no Rizidi in the arena" || return
    read -r n x0 y0 <<<"$RIZIDI"
    note "Rizidi at ($x0, $y0)"
    [ $((x0 - midX)) -le 30 ] && [ $((midX - x0)) -le 30 ] ||
        { miss "Rizidi starts at x $x0, not in the middle ($midX)"; return; }
    [ "$(shot_pixels "$shot")" = 0 ] || fail "shots fly before the left button was pressed"
    [ -z "$(orb_pixels "$shot")" ] || fail "circling projectiles before the right button was released"

    shot=$SHOT_DIR/playRight.png
    find_rizidi "$shot" "Rizidi is gone after moving right" || return
    read -r n x1 y1 <<<"$RIZIDI"
    note "Rizidi at ($x1, $y1) after D"
    [ "$x1" -ge $((x0 + 30)) ] || { miss "D did not move Rizidi right: x $x0 -> $x1"; return; }
    shots1=$(shot_pixels "$shot")

    shot=$SHOT_DIR/playLeft.png
    find_rizidi "$shot" "Rizidi is gone after moving left" || return
    read -r n x2 y2 <<<"$RIZIDI"
    note "Rizidi at ($x2, $y2) after A"
    [ "$x2" -le $((x1 - 30)) ] || { miss "A did not move Rizidi left: x $x1 -> $x2"; return; }
    shots2=$(shot_pixels "$shot")
    note "$shots1 and $shots2 pixels of shots while the left button was held"
    [ "$shots1" -ge 4 ] && [ "$shots2" -ge 4 ] || { miss "no stream of shots while the left button was held"; return; }

    first=$SHOT_DIR/playOrbs1.png
    second=$SHOT_DIR/playOrbs2.png
    orb_pixels "$first" >"$E2E_WORK/orbs1"
    orb_pixels "$second" >"$E2E_WORK/orbs2"
    find_rizidi "$first" "Rizidi is gone after the right button" || return
    read -r _ rx ry <<<"$RIZIDI"
    read -r total around <<<"$(awk -v x="$rx" -v y="$ry" '
        { n++; d = sqrt(($1 - x) ^ 2 + ($2 - y) ^ 2); if (d >= 30 && d <= 85) k++ }
        END { print n + 0, k + 0 }' "$E2E_WORK/orbs1")"
    note "$total pixels of circling projectiles, $around of them 30 to 85 pixels from Rizidi at ($rx, $ry)"
    [ "$total" -ge 15 ] || { miss "no circling projectiles after the right button was released"; return; }
    [ "$around" -ge $((total * 9 / 10)) ] || { miss "the projectiles do not circle Rizidi"; return; }
    # They turn: a moment later few of their pixels are where they were.
    kept=$(sort "$E2E_WORK/orbs1" "$E2E_WORK/orbs2" | uniq -d | wc -l)
    note "$kept of them unchanged a moment later"
    [ "$kept" -le $((total / 2)) ] || { miss "the projectiles stand still"; return; }

    # The picture of the fight: shots and projectiles together.
    for shot in "$first" "$second" "$SHOT_DIR/playOrbs3.png" none; do
        [ "$shot" = none ] && { miss "no screenshot with both shots and circling projectiles"; return; }
        [ "$(shot_pixels "$shot")" -ge 4 ] && [ "$(orb_pixels "$shot" | wc -l)" -ge 15 ] && break
    done
    cp "$shot" "$SHOT_DIR/play.png"
    note "screenshot $SHOT_DIR/play.png"
    vork_running || fail "the game ended in the battle"
}

start_vork
wait_for_main_menu || fail "the main menu did not appear"
start_battle playIntro.png >/dev/null || fail "no battle screen after GO!!!"
# Past the intro (about half a second); Rizidi is made in the first frame of play.
sleep 0.9
for attempt in 1 2 3; do
    play_once && break
    xdotool keyup d keyup a mouseup 1 mouseup 3
    [ "$attempt" = 3 ] && fail "the Zudev harmed Rizidi in each of three tries"
    note "restarting the round"
    restart_round
done

leave_battle || fail "the exit key did not lead back to the main menu"
quit_from_main_menu
note "ok"
