#!/usr/bin/env bash
# The window manager's close button ends the game with 0 from the main menu,
# from a message box and from a battle, and leaves the settings file as it
# was; from a settings dialog it saves first, as every way out of one does,
# and in the mode selector it picks nothing.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

# Settings of our own, laid out as the game would never write them: any save
# would show.
settings="$E2E_WORK/vorkConfig.txt"
printf 'keyPause 30   resX 640\n\ncharID 3\n' >"$settings"
cp "$settings" "$E2E_WORK/settings.before"

# $1 where the game is; $2 "kept" (the file as it was) or "saved" (the same
# settings, written out by the game).
close_and_expect_exit() {
    press_close_button
    wait_vork_exit 10 || fail "the game did not end after the close button ($1)"
    [ "$E2E_EXIT_CODE" = 0 ] || fail "exit code $E2E_EXIT_CODE after the close button ($1), expected 0"
    if [ "$2" = kept ]; then
        cmp -s "$settings" "$E2E_WORK/settings.before" || fail "the settings file changed ($1)"
    else
        grep -qx "keyPause 30" "$settings" && grep -qx "charID 3" "$settings" && grep -qx "resX 640" "$settings" ||
            fail "the settings were not saved as they were ($1): $(cat "$settings")"
        cp "$E2E_WORK/settings.before" "$settings"
    fi
    note "closed from $1"
}

start_vork
wait_for_main_menu || fail "the main menu did not appear"
close_and_expect_exit "the main menu" kept

start_vork
wait_for_main_menu || fail "the main menu did not appear"
click_main_menu_until Controls controls_shown || fail "the controls dialog did not open"
close_and_expect_exit "the controls dialog" saved

# In the library's mode selector, with another mode picked: closing is no
# choice, the mode stays (and leaving Graphics Settings saves it as it was).
selector_shown() { window_shows 5 5 "$MENU_GREY" 165 160 "$MENU_BLACK" 474 318 "$MENU_BLACK"; }
SELECTOR_800x600="400 209"  # third line of the resolution list
start_vork
wait_for_main_menu || fail "the main menu did not appear"
click_main_menu_until Graphics gfx_dialog_shown || fail "\"Graphics Settings\" did not open its dialog"
# shellcheck disable=SC2086
click_until $GFX_CHANGE_MODE selector_shown gfx_dialog_shown || fail "\"Change Graphics Mode\" did not open the selector"
# shellcheck disable=SC2086
click_at $SELECTOR_800x600
close_and_expect_exit "the mode selector" saved

start_vork
wait_for_main_menu || fail "the main menu did not appear"
click_main_menu_until Quit quit_alert_shown || fail "\"Quit\" did not ask \"Really Quit?\""
close_and_expect_exit "the question \"Really Quit?\"" kept

start_vork
wait_for_main_menu || fail "the main menu did not appear"
start_battle closeButtonBattle.png >/dev/null || fail "the battle did not start"
close_and_expect_exit "a battle" kept
# The run left that way is kept in replays/ as far as it went, and plays back.
shopt -s nullglob
runs=("$E2E_WORK"/replays/*.vrp)
[ ${#runs[@]} = 1 ] || fail "not one replay of the closed battle: $(ls -la "$E2E_WORK/replays" 2>&1)"
out=$(cd "$E2E_WORK" && "$VORK_BIN" --verify "${runs[0]}") || fail "the closed battle's replay: $out"
note "ok"
