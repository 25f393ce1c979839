#!/usr/bin/env bash
# A Survival run played in the window is recorded in replays/ beside the
# settings and named in the high-score table; --verify proves it (exit 0),
# finds the frame where a changed key makes it go another way (exit 1) and
# refuses it cut in half (exit 2); --replay shows it to its end and exits 0.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

# Looser than lib.sh's checks: Survival's highlight alone, the name entry by three points.
# shellcheck disable=SC2086
survival_selected() { window_shows $SURVIVAL_ENTRY "$MENU_BLACK"; }
name_entry_shown() { window_shows 5 5 "$SURVIVAL_BKG" 140 240 "$MENU_BLACK" 145 190 "$MENU_GREY"; }
table_shown() { window_shows 5 5 "$MENU_GREY" 138 94 "$SCORE_MARK"; }
# Left of the arena, below the replay's banner.
replay_battle_shown() { window_shows 20 300 "$SURVIVAL_BKG"; }

start_vork
wait_for_main_menu || fail "the main menu did not appear"
click_main_menu_until Start start_dialog_shown || fail "\"Start\" did not open the start dialog"
# shellcheck disable=SC2086
click_until 200 273 survival_selected start_dialog_shown || fail "a click on Survival did not select it"
press_go replayStart.png "$SURVIVAL_BKG" >/dev/null || fail "no Survival battle after GO!!!"
# Rizidi walks up a while, so the run's input holds a key, then waits for the end.
sleep 2
xdotool keydown w
sleep 1
xdotool keyup w
wait_until 90 name_entry_shown || fail "no name entry within 90 seconds"
xdotool type --delay 120 "Tester"
press_until Return table_shown name_entry_shown || fail "Enter did not show the table"
screenshot replayTable.png >/dev/null
press_until space main_menu_shown table_shown || fail "a key did not leave the table"
quit_from_main_menu

shopt -s nullglob
runs=("$E2E_WORK"/replays/survival-*.vrp)
[ ${#runs[@]} = 1 ] || fail "not one Survival replay in replays/: $(ls -la "$E2E_WORK/replays" 2>&1)"
run=${runs[0]}
grep -qF "$(printf '\treplay %s' "$(basename "$run")")" "$E2E_WORK/vorkScores.txt" ||
    fail "the table does not name the replay: $(cat "$E2E_WORK/vorkScores.txt")"

verify() { (cd "$E2E_WORK" && "$VORK_BIN" --verify "$1"); }
out=$(verify "$run") || fail "--verify of the run failed ($?): $out"
grep -q "verified$" <<<"$out" || fail "--verify said: $out"
note "$out"

python3 "$(dirname "$0")/replayTamper.py" "$run" "$E2E_WORK/changed.vrp" || fail "no key to change in the run"
out=$(verify "$E2E_WORK/changed.vrp")
code=$?
[ $code = 1 ] || fail "a changed key gave exit $code: $out"
grep -Eq "differs by frame [0-9]+" <<<"$out" || fail "--verify did not name the frame: $out"
note "$out"

size=$(stat -c %s "$run")
head -c $((size / 2)) "$run" >"$E2E_WORK/half.vrp"
out=$(verify "$E2E_WORK/half.vrp")
code=$?
[ $code = 2 ] || fail "half a run gave exit $code: $out"
note "$out"

# Watched at four times the speed to its end, the game leaves with 0.
start_vork --replay "$run"
wait_until 15 replay_battle_shown || fail "--replay showed no Survival battle"
screenshot replayWatch.png >/dev/null
press_key 4
wait_vork_exit 90 || fail "--replay did not end with the run"
[ "$E2E_EXIT_CODE" = 0 ] || fail "--replay ended with $E2E_EXIT_CODE: $(cat "$E2E_WORK/vork.log")"
note "ok"
