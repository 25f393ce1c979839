#!/usr/bin/env bash
# Records the runs under tests/replays again with the game's own battle and
# the tests' scripted players, after a change of the rules on purpose.
# Usage: bash scripts/recordReplays.sh   (from the source folder, after a build)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build"
cmake --build "$build" -j2 --target vorkTests vork >/dev/null
mkdir -p "$root/tests/replays"
cd "$build"
VORK_RECORD_REPLAYS="$root/tests/replays" ./vorkTests --gtest_filter='recordReplays.*' --gtest_brief=1
for replay in "$root"/tests/replays/*.vrp; do ./vork --verify "$replay"; done
