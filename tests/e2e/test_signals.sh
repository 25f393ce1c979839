#!/usr/bin/env bash
# SIGTERM (a desktop's log-out, systemd, kill), SIGINT (Ctrl+C in a terminal)
# and SIGHUP (the terminal gone) end the game as the close button does: exit
# code 0, the settings file as it was, nothing half-written beside it, and
# never a core dump. Many times over, in the menu and in a battle, with the
# sound playing, since a signal may land at any moment of a frame.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
use_sound_device record

ROUNDS=${SIGNAL_ROUNDS:-10}
settings="$E2E_WORK/vorkConfig.txt"
# Laid out as the game would never write it: any save would show.
printf 'keyPause 30   resX 640\n\ncharID 3\n' >"$settings"
cp "$settings" "$E2E_WORK/settings.before"

# $1 the signal, $2 where the game is.
signal_and_expect_exit() {
    kill -"$1" "$E2E_VORK_PID" || fail "could not send SIG$1 ($2)"
    wait_vork_exit 10 || fail "the game did not end after SIG$1 ($2)"
    [ "$E2E_EXIT_CODE" = 0 ] || fail "exit code $E2E_EXIT_CODE after SIG$1 ($2), expected 0"
    cmp -s "$settings" "$E2E_WORK/settings.before" || fail "the settings file changed after SIG$1 ($2)"
    local stray
    stray=$(find "$E2E_WORK" -maxdepth 1 -name '*.tmp*' -print -quit)
    [ -z "$stray" ] || fail "a temporary file was left after SIG$1 ($2): $stray"
}

for ((i = 1; i <= ROUNDS; i++)); do
    start_vork
    wait_for_main_menu || fail "the main menu did not appear (round $i)"
    signal_and_expect_exit TERM "the main menu, round $i"
done
note "SIGTERM in the main menu, $ROUNDS times"

for ((i = 1; i <= ROUNDS; i++)); do
    start_vork
    wait_for_main_menu || fail "the main menu did not appear (battle round $i)"
    start_battle signalBattle.png >/dev/null || fail "the battle did not start (round $i)"
    # A moment into the battle, a little different each time.
    sleep "0.$((i * 7 % 10))"
    signal_and_expect_exit TERM "a battle, round $i"
done
note "SIGTERM in a battle, $ROUNDS times"

for sig in INT HUP; do
    start_vork
    wait_for_main_menu || fail "the main menu did not appear (SIG$sig)"
    signal_and_expect_exit "$sig" "the main menu"
    start_vork
    wait_for_main_menu || fail "the main menu did not appear (SIG$sig, battle)"
    start_battle signalBattle.png >/dev/null || fail "the battle did not start (SIG$sig)"
    signal_and_expect_exit "$sig" "a battle"
done
note "ok"
