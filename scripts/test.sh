#!/usr/bin/env bash
# Sets up and builds VORK, then runs every test. The steps, in order:
#  1. scripts/setup.sh installs what is missing and builds build/ (the game,
#     its data files and the tests);
#  2. the unit tests of a sanitizer build in build-asan/: AddressSanitizer
#     with its leak checker, and UndefinedBehaviorSanitizer; the game itself
#     is built there too, since the kept replays are verified by `vork --verify`;
#  3. every CTest test of build/: the unit tests, the layout checks, the window
#     tests (each starts its own Xvfb) and the package test, which builds the
#     Debian package and checks it;
#  4. a one-minute run of each fuzz target (scripts/fuzz.sh).
# Benchmarks are built but never run here.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/scripts/setup.sh"
jobs=$(nproc 2>/dev/null || echo 2)

echo "== Sanitizer build of the unit tests"
cmake -S "$root" -B "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DVORK_SANITIZE=ON -DVORK_E2E=OFF
cmake --build "$root/build-asan" -j"$jobs" --target vorkTests picData vork
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$root/build-asan" --output-on-failure -L unit -j"$jobs"
unset ASAN_OPTIONS UBSAN_OPTIONS

echo "== Unit tests, layout checks, window tests and package test"
ctest --test-dir "$root/build" --output-on-failure

echo "== Fuzz targets, one minute each"
bash "$root/scripts/fuzz.sh" 60
