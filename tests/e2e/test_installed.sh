#!/usr/bin/env bash
# An installed game: installed into a scratch prefix (the program in games/,
# its data in share/games/vork), then moved elsewhere, and started from an
# unrelated working directory. It finds its data beside its program, keeps
# its settings under XDG_CONFIG_HOME (making the folder on the first save) and
# writes nothing into the working directory.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

build=$(dirname "$VORK_BIN")
cmake --install "$build" --prefix "$E2E_WORK/staged" >"$E2E_WORK/install.log" 2>&1 ||
    fail "cmake --install failed: $(cat "$E2E_WORK/install.log")"
# The data is found from the program's own place, so a moved install works.
mv "$E2E_WORK/staged" "$E2E_WORK/moved"
game="$E2E_WORK/moved/games/vork"
[ -x "$game" ] || fail "no installed program at $game"
[ -f "$E2E_WORK/moved/share/games/vork/picData.dat" ] || fail "no installed picData.dat"
[ -f "$E2E_WORK/moved/share/games/vork/sndData.dat" ] || fail "no installed sndData.dat"

mkdir "$E2E_WORK/home" "$E2E_WORK/xdg" "$E2E_WORK/elsewhere"
(cd "$E2E_WORK/elsewhere" &&
    HOME="$E2E_WORK/home" XDG_CONFIG_HOME="$E2E_WORK/xdg" exec "$game" >"$E2E_WORK/vork.log" 2>&1) &
E2E_VORK_PID=$!

wait_for_main_menu || fail "the installed game's main menu did not appear"
click_main_menu_until Controls controls_shown || fail "\"Controls\" did not open the controls dialog"
# shellcheck disable=SC2086
click_until $KEYS_UP key_prompt_shown controls_shown || fail "\"Up\" did not ask to \"Press any key\""
press_until t controls_shown key_prompt_shown || fail "the key T did not close \"Press any key\""
# shellcheck disable=SC2086
click_until $KEYS_MAIN_MENU main_menu_shown controls_shown || fail "\"Main Menu\" did not lead back to the main menu"

saved="$E2E_WORK/xdg/vork/vorkConfig.txt"
[ -f "$saved" ] || fail "no settings file at $saved: $(find "$E2E_WORK/xdg" "$E2E_WORK/home")"
[ "$(stat -c %a "$E2E_WORK/xdg/vork")" = 700 ] || fail "the settings folder is not the player's own"
[ "$(cat "$saved")" = "$(settings_text 24 640 480 2 0 20 19 1 4 75 56 64 59 0 0)" ] ||
    fail "settings file differs: $(cat "$saved")"
[ -z "$(ls -A "$E2E_WORK/elsewhere")" ] || fail "files written in the working directory: $(ls -A "$E2E_WORK/elsewhere")"
[ -z "$(ls -A "$E2E_WORK/home")" ] || fail "files written in the home folder: $(ls -A "$E2E_WORK/home")"

quit_from_main_menu
note "ok"
