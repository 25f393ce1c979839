#!/usr/bin/env bash
# The game speed slows the battle timer against the clock: a battle started
# at 50 % ticks about half as often over two seconds as one at full speed
# (a loose bound, for a busy machine), and 75 % in between. The frames
# themselves are the same at every speed (the unit tests play them).
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

# "speed S ticks N" of a battle started at speed $1, over 2 s.
ticks_at() {
    local out
    out=$(cd "$E2E_WORK" && "$(e2e_helper vorkTimerRate)" "$1" 2) || fail "no battle timer at speed $1"
    note "$out" >&2
    [ "${out% ticks *}" = "speed $1" ] || fail "the battle took speed ${out% ticks *} for $1"
    echo "${out##* }"
}

full=$(ticks_at 100)
[ "$full" -ge 40 ] || fail "only $full ticks in 2 s at full speed"
half=$(ticks_at 50)
threeQuarters=$(ticks_at 75)
# Between 0.4 and 0.6 of full speed's ticks, and 75 % between the two.
[ $((half * 10)) -ge $((full * 4)) ] && [ $((half * 10)) -le $((full * 6)) ] ||
    fail "$half ticks at 50 % against $full at full speed"
[ "$threeQuarters" -gt "$half" ] && [ "$threeQuarters" -lt "$full" ] ||
    fail "$threeQuarters ticks at 75 %, not between $half and $full"
note "ok"
