#!/usr/bin/env bash
# A damaged picData.dat, or a FIFO of that name, gets the same message as a
# missing one and the game ends with 0: no crash, no hang, no black window.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

damage=$(e2e_helper vorkDamage)
for kind in "datafiles nested 50,000 deep" "packed stream reading the unpacker's unset memory" FIFO; do
    note "picData.dat: $kind"
    rm -f "$E2E_WORK/picData.dat"
    if [ "$kind" = FIFO ]; then
        mkfifo "$E2E_WORK/picData.dat"
    else
        "$damage" "$kind" "$E2E_WORK/picData.dat" || fail "could not make the datafile \"$kind\""
    fi
    start_vork
    expect_datafile_refused "damagedDatafile.png"
done
note "ok"
