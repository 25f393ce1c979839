#!/usr/bin/env bash
# Two copies of the game sharing one settings folder, each on a display of its
# own, both start Survival from an empty table and play until Rizidi falls.
# Each names its run, and both runs are in vorkScores.txt afterwards: the
# second save takes in the first instead of writing over it.
source "$(dirname "$0")/lib.sh"
# A run's line may carry fields behind tabs after the name (its replay).
tab=$'\t'
e2e_init "$@"

# The table, the run marked in the first or the second row (the other copy's
# run may be better).
table_shown() {
    grab_window || return 1
    picture_shows "$E2E_WORK/now.ppm" 5 5 "$MENU_GREY" 138 94 "$SCORE_MARK" ||
        picture_shows "$E2E_WORK/now.ppm" 5 5 "$MENU_GREY" 138 112 "$SCORE_MARK"
}

# The first copy plays on the test's display, the second on one more.
FIRST_DISPLAY=$E2E_DISPLAY
FIRST_XVFB=$E2E_XVFB_PID
start_xvfb
SECOND_DISPLAY=$E2E_DISPLAY
SECOND_XVFB=$E2E_XVFB_PID
FIRST_PID=""
SECOND_PID=""
two_copies_cleanup() {
    for pid in $FIRST_PID $SECOND_PID; do kill "$pid" 2>/dev/null; done
    kill "$FIRST_XVFB" 2>/dev/null
    wait "$FIRST_XVFB" 2>/dev/null
    e2e_cleanup
}
trap two_copies_cleanup EXIT

# $1 first or second: the helpers of lib.sh then look at that copy.
use_copy() {
    if [ "$1" = first ]; then
        export DISPLAY=$FIRST_DISPLAY E2E_VORK_PID=$FIRST_PID
    else
        export DISPLAY=$SECOND_DISPLAY E2E_VORK_PID=$SECOND_PID
    fi
    E2E_DISPLAY=$DISPLAY
}

# Starts copy $1 in the shared folder and into Survival.
start_survival() {
    use_copy "$1"
    (cd "$E2E_WORK" && exec "$VORK_BIN" >"$E2E_WORK/vork-$1.log" 2>&1) &
    if [ "$1" = first ]; then FIRST_PID=$!; else SECOND_PID=$!; fi
    use_copy "$1"
    wait_for_main_menu || fail "the main menu of the $1 copy did not appear"
    click_main_menu_until Start start_dialog_shown || fail "\"Start\" did not open the $1 copy's start dialog"
    # shellcheck disable=SC2086
    click_until 200 273 survival_selected start_dialog_shown || fail "the $1 copy did not select Survival"
    press_go "twoCopies-$1.png" "$SURVIVAL_BKG" >/dev/null || fail "no Survival battle in the $1 copy"
    note "the $1 copy plays Survival"
}

# Copy $1 names its run $2 once Rizidi has fallen, and shows the table.
name_run() {
    use_copy "$1"
    wait_until 120 name_entry_shown || fail "no name entry in the $1 copy within 120 seconds"
    xdotool type --delay 120 "$2"
    press_until Return table_shown name_entry_shown || fail "Enter did not show the $1 copy's table"
    screenshot "twoCopiesTable-$1.png" >/dev/null
    note "the $1 copy saved $2"
}

start_survival first
start_survival second
name_run first Alpha
name_run second Bravo

for name in Alpha Bravo; do
    grep -Eq "^1 [0-9]+ [0-9]+ [0-9]+ $name($tab.*)?$" "$E2E_WORK/vorkScores.txt" ||
        fail "the run of $name is not in vorkScores.txt: $(cat "$E2E_WORK/vorkScores.txt")"
done

for copy in first second; do
    use_copy "$copy"
    press_until space main_menu_shown table_shown || fail "a key did not leave the $copy copy's table"
    quit_from_main_menu
done
note "ok"
