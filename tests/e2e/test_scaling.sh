#!/usr/bin/env bash
# On a 1920x1080 desktop a fresh start opens a 1280x960 window showing the
# game at twice its size with sharp pixels; clicks on the scaled menus land on
# the game's buttons and the battle's aim cursor follows the pointer. F11 and
# Alt+Enter switch to the whole screen and back, and the choice is saved, as
# is the scale chosen under Graphics Settings. On
# a 1280x800 screen "fit" fills the whole screen with bars at the sides.
E2E_SCREEN=1920x1080x24
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

window_is() {
    local x y w h
    read -r x y w h <<<"$(window_geometry)"
    [ "$x $y $w $h" = "0 0 $1 $2" ]
}

# The window's picture at the game's size: one pixel of every 2x2 block.
HALF="$E2E_WORK/half.ppm"
grab_half() { grab_window && convert "$E2E_WORK/now.ppm" -sample 50% "$HALF" 2>/dev/null; }
# Like window_shows, at game coordinates of a 2x picture.
half_shows() { grab_half && picture_shows "$HALF" "$@"; }
# shellcheck disable=SC2086
main_menu_at_2x() { half_shows 5 5 "$MENU_GREY" 320 100 "!$MENU_GREY" $QUIT_TOP "$MENU_BLACK" $QUIT_FACE "$MENU_GREY"; }
# shellcheck disable=SC2086
start_dialog_at_2x() { half_shows $START_POINTS; }
# The pixels of two pictures that differ, as "x0 y0 x1 y1" of their bounding box.
changed_box() {
    compare -metric AE "$1" "$2" -compose src -highlight-color white -lowlight-color black "$E2E_WORK/diff.png" \
        >/dev/null 2>&1
    convert "$E2E_WORK/diff.png" -trim -format "%X %Y %w %h" info: 2>/dev/null |
        awk '{ gsub(/\+/, "", $1); gsub(/\+/, "", $2); print $1, $2, $1 + $3 - 1, $2 + $4 - 1 }'
}

# ---- A fresh start on a large desktop -----------------------------------------
start_vork
wait_until 15 window_is 1280 960 || fail "a fresh start did not open a 1280x960 window: $(window_geometry)"
wait_until 15 main_menu_at_2x || fail "the main menu is not shown at twice its size"
# The pointer off the title, then every 2x2 block of the title one colour.
move_pointer 1270 950
shot=$(screenshot scaledTitle.png)
convert "$shot" -crop 800x640+240+0 +repage "$E2E_WORK/title.ppm"
convert "$E2E_WORK/title.ppm" -sample 50% -sample 200% "$E2E_WORK/blocks.ppm"
blurred=$(compare -metric AE "$E2E_WORK/title.ppm" "$E2E_WORK/blocks.ppm" null: 2>&1)
[ "$blurred" = 0 ] || fail "$blurred pixels of the 2x title are not in whole 2x2 blocks"

# "Start" at twice its place opens the start dialog.
read -r sx sy <<<"$(main_menu_button Start)"
click_until $((2 * sx)) $((2 * sy)) start_dialog_at_2x main_menu_at_2x || fail "the scaled \"Start\" did not open the start dialog"

# ---- The aim in a scaled battle ------------------------------------------------
battle_at_2x() { half_shows 5 5 "!$MENU_GREY" 5 5 "!$MENU_BLACK"; }
read -r gx gy <<<"$START_GO"
click_until $((2 * gx)) $((2 * gy)) battle_at_2x start_dialog_at_2x || fail "GO!!! did not start a battle in the scaled window"
sleep 1
# Paused, the picture stands still and the pointer is free: only the aim
# cursor moves with it, to the game pixel under the pointer.
press_key Tab
move_pointer 300 300
sleep 0.4
grab_half && cp "$HALF" "$E2E_WORK/aimA.ppm"
move_pointer 900 700
sleep 0.4
grab_half && cp "$HALF" "$E2E_WORK/aimB.ppm"
read -r x0 y0 x1 y1 <<<"$(changed_box "$E2E_WORK/aimA.ppm" "$E2E_WORK/aimB.ppm")"
[ -n "${y1:-}" ] || fail "the aim cursor did not follow the pointer"
note "the aim cursor's change spans ($x0, $y0) to ($x1, $y1)"
# Both places, (150, 150) and (450, 350) of the game, and nothing far from them.
[ "$x0" -ge 120 ] && [ "$x0" -le 150 ] && [ "$y0" -ge 120 ] && [ "$y0" -le 150 ] &&
    [ "$x1" -ge 450 ] && [ "$x1" -le 480 ] && [ "$y1" -ge 350 ] && [ "$y1" -le 380 ] ||
    fail "the aim cursor is not where the pointer is: the picture changed from ($x0, $y0) to ($x1, $y1)"

# ---- F11 and Alt+Enter ----------------------------------------------------------
xdotool key F11
wait_until 10 window_is 1920 1080 || fail "F11 did not fill the screen: $(window_geometry)"
shot=$(screenshot fullscreen.png)
same_colour "$(pixel_of "$shot" 100 540)" "$MENU_BLACK" || fail "no black bar beside the 2x picture on the full screen"
same_colour "$(pixel_of "$shot" 1820 540)" "$MENU_BLACK" || fail "no black bar beside the 2x picture on the full screen"
move_pointer 960 540
xdotool key F11
wait_until 10 window_is 1280 960 || fail "F11 again did not bring the window back: $(window_geometry)"
move_pointer 640 480
xdotool key alt+Return
wait_until 10 window_is 1920 1080 || fail "Alt+Enter did not fill the screen: $(window_geometry)"
# The choice is saved once the new window is open, a moment after it has its size.
wait_until 5 grep -qx "fullscreen 1" "$E2E_WORK/vorkConfig.txt" || fail "the full screen was not saved"
move_pointer 960 540
xdotool key alt+Return
wait_until 10 window_is 1280 960 || fail "Alt+Enter again did not bring the window back"
wait_until 5 grep -qx "fullscreen 0" "$E2E_WORK/vorkConfig.txt" || fail "the window was not saved"

# ---- The scale button ----------------------------------------------------------
# Esc leaves the battle; under Graphics Settings "Scale" steps from auto to 1x
# at once, and "Main Menu" saves it.
press_until Escape main_menu_at_2x battle_at_2x || fail "Esc did not leave the scaled battle"
# shellcheck disable=SC2086
gfx_at_2x() { half_shows 5 5 "$MENU_GREY" $GFX_POINTS; }
read -r bx by <<<"$(main_menu_button Graphics)"
click_until $((2 * bx)) $((2 * by)) gfx_at_2x main_menu_at_2x || fail "the scaled \"Graphics Settings\" did not open"
read -r bx by <<<"$GFX_SCALE"
click_at $((2 * bx)) $((2 * by))
wait_until 10 window_is 640 480 || fail "\"Scale\" did not step from auto to 1x: $(window_geometry)"
wait_until 5 gfx_dialog_shown || fail "Graphics Settings is not shown at 1x"
# shellcheck disable=SC2086
click_until $GFX_MAIN_MENU main_menu_shown gfx_dialog_shown || fail "\"Main Menu\" did not lead back"
grep -qx "scaleMode 1" "$E2E_WORK/vorkConfig.txt" || fail "the scale 1x was not saved"
kill "$E2E_VORK_PID" 2>/dev/null
wait_vork_exit 10 || fail "the game did not end"

# ---- Fit on a 1280x800 screen ---------------------------------------------------
kill "$E2E_XVFB_PID" 2>/dev/null
wait "$E2E_XVFB_PID" 2>/dev/null
E2E_SCREEN=1280x800x24
start_xvfb
settings_text 24 640 480 2 0 23 19 1 4 75 56 64 59 0 0 80 60 0 4 1 >"$E2E_WORK/vorkConfig.txt"
start_vork
wait_until 15 window_is 1280 800 || fail "fit on the full screen is not 1280x800: $(window_geometry)"
move_pointer 640 790
sleep 1
# The picture is 1066x800 from x 107: black bars left and right, the menu's
# grey inside at both ends.
fit_shown() {
    window_shows 50 400 "$MENU_BLACK" 1230 400 "$MENU_BLACK" 115 400 "$MENU_GREY" 1165 400 "$MENU_GREY"
}
wait_until 10 fit_shown || fail "the fit picture does not fill the height between two black bars"
screenshot fitHandheld.png >/dev/null
note "ok"
