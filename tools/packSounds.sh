#!/bin/bash
# Synthesizes every sound with vorkSounds and packs them, in index order, into sndData.dat.
# Usage: packSounds.sh <path to vorkSounds> <output sndData.dat>
# The output is replaced only when everything worked, and the same sounds always
# give the same bytes: file times are fixed and the packer's own notes are stripped.
set -euo pipefail

if [ $# -ne 2 ]; then
    echo "usage: $0 <vorkSounds> <sndData.dat>" >&2
    exit 2
fi
tool=$(readlink -f "$1") && [ -x "$tool" ] || { echo "packSounds: $1 is not a program" >&2; exit 1; }
outDir=$(cd "$(dirname "$2")" 2>/dev/null && pwd) || { echo "packSounds: no folder for $2" >&2; exit 1; }
out="$outDir/$(basename "$2")"
expected=$("$tool" --count)

work=$(mktemp -d)
partial="$outDir/.sndData.$$.tmp"
trap 'rm -rf "$work"; rm -f "$partial"' EXIT

mkdir "$work/sounds"
"$tool" "$work/sounds"

cd "$work/sounds"
export LC_ALL=C
sounds=(S*.wav)
if [ ${#sounds[@]} -ne "$expected" ]; then
    echo "packSounds: ${#sounds[@]} sounds made, expected $expected" >&2
    exit 1
fi
touch -d @0 "${sounds[@]}"

# -s1 leaves out the packer's dates and file names; -n1 keeps name order = index order.
dat -a -t SAMP -c0 -s1 -n1 "$work/sndData.dat" "${sounds[@]}" >/dev/null
listed=$(dat -l "$work/sndData.dat" | grep -c '^- SAMP ' || true)
if [ "$listed" -ne "$expected" ]; then
    echo "packSounds: datafile lists $listed sounds, expected $expected" >&2
    exit 1
fi

cp "$work/sndData.dat" "$partial"
mv -f "$partial" "$out"
