#!/usr/bin/env bash
# Without picData.dat the game says "Graphics datafile not found. Now exiting."
# once, never opens the menus, and ends with 0.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

rm "$E2E_WORK/picData.dat"
start_vork
expect_datafile_refused missingDatafile.png
note "ok"
