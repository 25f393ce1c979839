#!/usr/bin/env bash
# Without a display the game says in one line on stderr that it needs one, and
# ends with a result other than 0: DISPLAY unset, and DISPLAY naming no server.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

for display in unset ":$((${E2E_DISPLAY#:} + 1000))"; do
    if [ "$display" = unset ]; then
        (cd "$E2E_WORK" && exec env -u DISPLAY "$VORK_BIN" >out.txt 2>err.txt)
    else
        (cd "$E2E_WORK" && DISPLAY="$display" exec "$VORK_BIN" >out.txt 2>err.txt)
    fi
    code=$?
    [ "$code" != 0 ] || fail "exit code 0 with DISPLAY $display"
    [ "$(wc -l <"$E2E_WORK/err.txt")" = 1 ] || fail "not one line on stderr with DISPLAY $display: $(cat "$E2E_WORK/err.txt")"
    grep -q 'graphical display (X11).*DISPLAY is unset or unreachable' "$E2E_WORK/err.txt" ||
        fail "unexpected message with DISPLAY $display: $(cat "$E2E_WORK/err.txt")"
    [ ! -s "$E2E_WORK/out.txt" ] || fail "output on stdout with DISPLAY $display"
    note "DISPLAY $display: exit $code, \"$(cat "$E2E_WORK/err.txt")\""
done
note "ok"
