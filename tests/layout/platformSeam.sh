#!/usr/bin/env bash
# The game's logic reads the player's input only from its snapshot and draws
# its random numbers only from its seeded source: no file of the logic's
# folders touches Allegro's input globals, and only the random source may
# name the C library's generator.
# Usage: platformSeam.sh [source root]
set -euo pipefail
root=${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}
failed=0

# Comments may name them; code may not.
code() { sed -e 's://.*$::' "$1"; }

inputGlobals='\bkey\[|\bkey_shifts\b|\bmouse_[bxyz]\b|get_mouse_mickeys|\bjoy\[|poll_joystick|\bkeypressed\(|\breadkey\(|\bpoll_(keyboard|mouse)\('
for folder in units kinds content battle scores; do
    for file in "$root"/src/$folder/*.h "$root"/src/$folder/*.cpp; do
        [ -e "$file" ] || continue
        if code "$file" | grep -qE "$inputGlobals"; then
            echo "platform seam: ${file#$root/} reads Allegro's input; take it from the input snapshot" >&2
            failed=1
        fi
    done
done

for file in $(find "$root/src" -name '*.h' -o -name '*.cpp'); do
    case "$file" in */units/randomSource.*) continue ;; esac
    if code "$file" | grep -qE '\b(s?rand)\s*\('; then
        echo "platform seam: ${file#$root/} draws from rand(); use the battle's randomSource" >&2
        failed=1
    fi
done
exit $failed
