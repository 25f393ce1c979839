#!/usr/bin/env bash
# Sets up and builds VORK, then runs every test: the unit tests under
# AddressSanitizer (with its leak checker) and UndefinedBehaviorSanitizer, then
# the unit tests, the window tests (each starts its own Xvfb) and the package
# test, which builds the Debian package and checks it; last, a one-minute run
# of each fuzz target (scripts/fuzz.sh).
# Benchmarks are built but never run here.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/scripts/setup.sh"
jobs=$(nproc 2>/dev/null || echo 2)

echo "== Sanitizer build of the unit tests"
cmake -S "$root" -B "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DVORK_SANITIZE=ON -DVORK_E2E=OFF
cmake --build "$root/build-asan" -j"$jobs" --target vorkTests picData
supp="$root/tests/lsan.supp"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
[ -f "$supp" ] && export LSAN_OPTIONS="suppressions=$supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$root/build-asan" --output-on-failure -L unit -j"$jobs"
unset ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS

echo "== Unit and window tests"
ctest --test-dir "$root/build" --output-on-failure

echo "== Fuzz targets, one minute each"
bash "$root/scripts/fuzz.sh" 60
