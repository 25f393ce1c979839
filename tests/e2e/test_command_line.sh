#!/usr/bin/env bash
# The command line: --help and --version answer without a window, a bad option
# is refused with exit code 2; --data, --config and --size take effect, and
# the size given for this run is not saved over the player's own.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

# Answers without a display: nothing may try to open a window.
answer() { env -u DISPLAY "$VORK_BIN" "$@" >"$E2E_WORK/out" 2>"$E2E_WORK/err"; }
answer --version || fail "--version ended with $?"
grep -qx 'vork [0-9][0-9.]*' "$E2E_WORK/out" || fail "--version printed: $(cat "$E2E_WORK/out")"
answer --help || fail "--help ended with $?"
grep -q '^Usage: vork' "$E2E_WORK/out" || fail "--help printed: $(cat "$E2E_WORK/out")"
[ ! -s "$E2E_WORK/err" ] || fail "--help wrote to stderr: $(cat "$E2E_WORK/err")"
for bad in --bogus "--size 12x12" "--config"; do
    # shellcheck disable=SC2086
    answer $bad
    code=$?
    [ "$code" = 2 ] || fail "\"$bad\" ended with $code, expected 2"
    grep -q '^Usage: vork' "$E2E_WORK/err" || fail "\"$bad\" printed no usage on stderr: $(cat "$E2E_WORK/err")"
    [ ! -s "$E2E_WORK/out" ] || fail "\"$bad\" wrote to stdout: $(cat "$E2E_WORK/out")"
done

# The player's settings ask for 800x600; this run is 640x480.
mkdir "$E2E_WORK/cfg" "$E2E_WORK/elsewhere" "$E2E_WORK/xdg"
settings_text 24 800 600 2 0 23 19 1 4 75 56 64 59 0 0 >"$E2E_WORK/cfg/mine.txt"
(cd "$E2E_WORK/elsewhere" &&
    XDG_CONFIG_HOME="$E2E_WORK/xdg" exec "$VORK_BIN" --data "$E2E_WORK" --config ../cfg/mine.txt --size 640x480 \
        >"$E2E_WORK/vork.log" 2>&1) &
E2E_VORK_PID=$!

wait_for_main_menu || fail "the main menu did not appear"
read -r wx wy ww wh <<<"$(window_geometry)"
[ "$ww" = 640 ] && [ "$wh" = 480 ] || fail "window is ${ww}x${wh}, expected the 640x480 of --size"
click_main_menu_until Controls controls_shown || fail "\"Controls\" did not open the controls dialog"
# shellcheck disable=SC2086
click_until $KEYS_UP key_prompt_shown controls_shown || fail "\"Up\" did not ask to \"Press any key\""
press_until t controls_shown key_prompt_shown || fail "the key T did not close \"Press any key\""
# shellcheck disable=SC2086
click_until $KEYS_MAIN_MENU main_menu_shown controls_shown || fail "\"Main Menu\" did not lead back to the main menu"

# The new key is saved in the named file; the screen size stays the player's.
[ "$(cat "$E2E_WORK/cfg/mine.txt")" = "$(settings_text 24 800 600 2 0 20 19 1 4 75 56 64 59 0 0)" ] ||
    fail "settings file differs: $(cat "$E2E_WORK/cfg/mine.txt")"
written=$(find "$E2E_WORK/elsewhere" "$E2E_WORK/xdg" -mindepth 1)
[ -z "$written" ] || fail "files written beside the named settings file: $written"

quit_from_main_menu
note "ok"
