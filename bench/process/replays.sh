#!/usr/bin/env bash
# The recorded runs under tests/replays: their size per minute of play and
# how long `vork --verify` takes for each (median of 5, the whole process).
# Usage: replays.sh VORK_BINARY WORK_FOLDER (holding picData.dat)  -> Markdown on stdout
set -euo pipefail
vork=$1
work=$2
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
echo "## Replays"
echo
echo "The runs kept under \`tests/replays\`, checked with \`vork --verify\` (no window; the"
echo "whole process, with loading the pictures; median of 5):"
echo
echo "| Run | Passes | Bytes | Bytes a minute | Verify |"
echo "|---|---|---|---|---|"
for replay in "$root"/tests/replays/*.vrp; do
    passes=$(cd "$work" && "$vork" --verify "$replay" | sed -n 's/.* \([0-9]*\) frames: verified$/\1/p')
    bytes=$(stat -c %s "$replay")
    times=()
    for _ in 1 2 3 4 5; do
        start=${EPOCHREALTIME/./}
        (cd "$work" && "$vork" --verify "$replay" >/dev/null)
        times+=($(( ${EPOCHREALTIME/./} - start )))
    done
    median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n 3p)
    echo "| $(basename "$replay") | $passes | $bytes | $(awk -v b="$bytes" -v p="$passes" 'BEGIN { printf "%.1f KB", b * 1800 / p / 1024 }') | $(awk -v t="$median" 'BEGIN { printf "%.0f ms", t / 1000 }') |"
done
