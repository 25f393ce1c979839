#!/usr/bin/env bash
# A game played with the pad alone, no key and no mouse: A on the main menu
# opens the start dialog, Start begins the battle, the left stick moves
# Rizidi, the right stick turns the aim (the shots RB fires fly its way),
# Start pauses and resumes, Back leaves the battle, and the quit question
# reached with the d-pad is answered no with B, then yes with A.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
make_pad

read -r AX AY AW AH _ <<<"$(battle_layout 300 300)"

# "count x y" of Rizidi's cape, and of the shots' cores, in the arena of screenshot $1.
rizidi_at() { colour_count "$1" "$AX" "$AY" "$AW" "$AH" "$RIZIDI_CAPE"; }
shots_at() { colour_count "$1" "$AX" "$AY" "$AW" "$AH" "$SHOT_CORE"; }

# Whether a new screenshot (kept in $shot, named after aim $1) shows shots;
# their count and middle go to $n and $sx.
shots_shown() {
    shot=$(screenshot "padShots$1.png")
    read -r n sx _ <<<"$(shots_at "$shot")"
    [ "$n" -ge 4 ]
}

# Pushes axis $1 to $2 for $3 seconds, then takes screenshot $4 (path printed).
push_for() {
    pad_send "a$1=$2"
    sleep "$3"
    pad_send "a$1=0"
    sleep 0.1
    screenshot "$4"
}

start_vork_with_pad
wait_for_main_menu || fail "the main menu did not appear"
act_until "A" pad_tap 0 -- start_dialog_shown main_menu_shown || fail "A did not open the start dialog"
act_until "Start" pad_tap 7 -- running_shown start_dialog_shown || fail "Start did not begin the battle"
sleep 1  # past the intro

# Short pushes from the middle, before the Zudev come near.
read -r n x0 y0 <<<"$(rizidi_at "$(screenshot padStart.png)")"
[ "$n" -ge 30 ] || fail "no Rizidi in the arena ($n pixels of its cape)"
read -r n x1 y1 <<<"$(rizidi_at "$(push_for 0 32767 0.12 padRight.png)")"
note "Rizidi at ($x0, $y0), after the left stick's right ($x1, $y1)"
[ "$n" -ge 30 ] && [ "$x1" -ge $((x0 + 10)) ] || fail "the left stick did not move Rizidi right"
read -r n x2 y2 <<<"$(rizidi_at "$(push_for 0 -32767 0.12 padLeft.png)")"
note "after the left stick's left ($x2, $y2)"
[ "$n" -ge 30 ] && [ "$x2" -le $((x1 - 10)) ] || fail "the left stick did not move Rizidi left"
read -r n x3 y3 <<<"$(rizidi_at "$(push_for 1 32767 0.12 padDown.png)")"
note "after the left stick's down ($x3, $y3)"
[ "$n" -ge 30 ] && [ "$y3" -ge $((y2 + 10)) ] || fail "the left stick did not move Rizidi down"

# Aim left, fire: the shots fly left of Rizidi; aim right: right of it.
for way in -32767 32767; do
    pad_send "a3=$way"
    sleep 0.3
    pad_send b5=1
    # RB held keeps firing; on a busy machine the first shots may take a
    # moment to show, so look again until they do.
    wait_until 3 shots_shown "$way"
    pad_send b5=0 a3=0
    read -r _ rx _ <<<"$(rizidi_at "$shot")"
    note "aim $way: $n pixels of shots around x $sx, Rizidi at x $rx"
    [ "$n" -ge 4 ] || fail "RB fired no shots"
    if [ "$way" -lt 0 ]; then [ "$sx" -lt "$rx" ]; else [ "$sx" -gt "$rx" ]; fi ||
        fail "the shots do not fly the way the right stick aims ($way)"
done

act_until "Start" pad_tap 7 -- dimmed_shown running_shown || fail "Start did not pause"
act_until "Start" pad_tap 7 -- running_shown dimmed_shown || fail "Start did not resume"
act_until "Back" pad_tap 6 -- main_menu_shown running_shown || fail "Back did not lead to the main menu"

# Down to Quit (Start has the focus: Graphics Settings, Controls, Sound and
# How to Play lie between), then A, and A for "Yes".
for _ in 1 2 3 4 5; do
    pad_step 7 32767
    sleep 0.1
done
act_until "A" pad_tap 0 -- quit_alert_shown main_menu_shown || fail "A on Quit did not ask \"Really Quit?\""
act_until "B" pad_tap 1 -- main_menu_shown quit_alert_shown || fail "B did not answer no to the quit question"
act_until "A" pad_tap 0 -- quit_alert_shown main_menu_shown || fail "A on Quit did not ask \"Really Quit?\" again"
act_until "A" pad_tap 0 -- vork_ended quit_alert_shown || fail "A did not answer yes to the quit question"
wait_vork_exit 10 || fail "the game did not end"
[ "$E2E_EXIT_CODE" = 0 ] || fail "exit code $E2E_EXIT_CODE after quitting, expected 0"
note "ok"
