#!/usr/bin/env bash
# Controls: choosing for "Left" the key D, which "Right" has, swaps the two:
# Right takes A, and "Main Menu" saves keyLeft 4 (D) and keyRight 1 (A).
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

KEYS_LEFT=$(row_centre "${KEYS_ACTION_ROWS[KEYS_SLOT_LEFT]}")

start_vork
wait_for_main_menu || fail "the main menu did not appear"
click_main_menu_until Controls controls_shown || fail "\"Controls\" did not open the controls dialog"
before=$(screenshot controlsBeforeSwap.png)
# shellcheck disable=SC2086
click_until $KEYS_LEFT key_prompt_shown controls_shown || fail "\"Left\" did not ask to \"Press any key\""
press_until d controls_shown key_prompt_shown || fail "the key D did not close \"Press any key\""
after=$(screenshot controlsSwapped.png)
# Both names changed: the rows of Left and Right beside the buttons.
for slot in "$KEYS_SLOT_LEFT" "$KEYS_SLOT_RIGHT"; do
    read -r x y _ _ <<<"${KEYS_NAME_ROWS[slot]}"
    changed=$(convert "$before" "$after" -crop 100x8+$x+$y +repage -metric AE -compare \
        -format "%[distortion]" info: 2>/dev/null)
    [ "${changed:-0}" != 0 ] || fail "the key name in the row at ($x, $y) did not change"
done
# shellcheck disable=SC2086
click_until $KEYS_MAIN_MENU main_menu_shown controls_shown || fail "\"Main Menu\" did not lead back to the main menu"
expect_settings 24 640 480 2 0 23 19 4 1 75 56 64 59 0 0

quit_from_main_menu
note "ok"
