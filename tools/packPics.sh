#!/bin/bash
# Draws every picture with vorkPics and packs them, in index order, into picData.dat.
# Usage: packPics.sh <path to vorkPics> <output picData.dat>
# The output is replaced only when everything worked, and the same drawings always
# give the same bytes: file times are fixed and the packer's own notes are stripped.
set -euo pipefail

if [ $# -ne 2 ]; then
    echo "usage: $0 <vorkPics> <picData.dat>" >&2
    exit 2
fi
tool=$(readlink -f "$1") && [ -x "$tool" ] || { echo "packPics: $1 is not a program" >&2; exit 1; }
outDir=$(cd "$(dirname "$2")" 2>/dev/null && pwd) || { echo "packPics: no folder for $2" >&2; exit 1; }
out="$outDir/$(basename "$2")"
# How many pictures the game needs: the count in the one list of picture names.
ids="$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/../src/shell/pictureIds.h"
needed=$(sed -n 's/^ *pictureCount = \([0-9]*\),.*/\1/p' "$ids")
[ -n "$needed" ] || { echo "packPics: no pictureCount in $ids" >&2; exit 1; }

work=$(mktemp -d)
partial="$outDir/.picData.$$.tmp"
trap 'rm -rf "$work"; rm -f "$partial"' EXIT

mkdir "$work/pics"
"$tool" "$work/pics"

cd "$work/pics"
export LC_ALL=C
pics=(P*.bmp)
if [ ${#pics[@]} -lt "$needed" ]; then
    echo "packPics: only ${#pics[@]} pictures drawn" >&2
    exit 1
fi
touch -d @0 "${pics[@]}"

# -s1 leaves out the packer's dates and file names; -n1 keeps name order = index order.
dat -a -t BMP -bpp 24 -c0 -s1 -n1 "$work/picData.dat" "${pics[@]}" >/dev/null
listed=$(dat -l "$work/picData.dat" | grep -c '^- BMP ' || true)
if [ "$listed" -ne ${#pics[@]} ]; then
    echo "packPics: datafile lists $listed pictures, expected ${#pics[@]}" >&2
    exit 1
fi

cp "$work/picData.dat" "$partial"
mv -f "$partial" "$out"
