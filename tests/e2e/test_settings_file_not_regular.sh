#!/usr/bin/env bash
# A folder, a FIFO or a link to /dev/zero named vorkConfig.txt counts as no
# settings file: the game still reaches the main menu, and leaves it be.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

settings="$E2E_WORK/vorkConfig.txt"
for kind in folder FIFO "link to /dev/zero"; do
    note "vorkConfig.txt: $kind"
    rm -rf "$settings"
    case $kind in
        folder) mkdir "$settings" ;;
        FIFO) mkfifo "$settings" ;;
        *) ln -s /dev/zero "$settings" ;;
    esac
    start_vork
    wait_for_main_menu || fail "the main menu did not appear with vorkConfig.txt a $kind"
    quit_from_main_menu
    case $kind in
        folder) [ -d "$settings" ] ;;
        FIFO) [ -p "$settings" ] ;;
        *) [ -L "$settings" ] ;;
    esac || fail "vorkConfig.txt is no longer the $kind it was"
done
note "ok"
