#!/usr/bin/env bash
# Measures what a frame of VORK costs and writes bench/RESULTS.md: builds at
# -O2 into build-bench/, runs the benchmarks (logic frame, drawn frame, a
# machine baseline first and last), then the whole-process figures on a
# private Xvfb: start to main menu, the screen copy at 1920x1080x32, memory
# over a headless campaign and over 50 new games. Takes a few minutes; never
# part of scripts/test.sh. Extra arguments go to the benchmark binary.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build-bench"
results="$root/bench/RESULTS.md"
budget_ms=33.333

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
      -DVORK_E2E=OFF >/dev/null
cmake --build "$build" -j"$(nproc 2>/dev/null || echo 2)" \
      --target vork vorkBench vorkCampaignMemory vorkStartPhases vorkScreenCopy vorkStartProbe picData
# The hand-to-screen probe needs XTest (libxtst-dev); without it that figure is left out.
cmake --build "$build" -j"$(nproc 2>/dev/null || echo 2)" --target vorkLatencyProbe 2>/dev/null || true

work=$(mktemp -d "${TMPDIR:-/tmp}/vorkBench.XXXXXX")
mkdir -p "$work/sections"
# Figures measured by the tests rather than here, kept with the rest.
cp "$root/bench/simulatedPlayers.md" "$work/sections/"
# The kept replays: size a minute and the time --verify takes.
mkdir -p "$work/replays"
cp "$build/picData.dat" "$work/replays/"
bash "$root/bench/process/replays.sh" "$build/vork" "$work/replays" >"$work/sections/replays.md"
xvfb_pid=""
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# A private display big enough for the 1920x1080 copy.
for ((n = 200 + $$ % 300, tries = 0; tries < 50; n++, tries++)); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 1920x1080x24 -nolisten tcp -noreset >/dev/null 2>&1 &
    xvfb_pid=$!
    for ((w = 0; w < 100; w++)); do
        kill -0 "$xvfb_pid" 2>/dev/null || break  # the number was taken after all
        DISPLAY=":$n" xdotool getdisplaygeometry >/dev/null 2>&1 && break 2
        sleep 0.1
    done
    kill "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
done
[ -n "$xvfb_pid" ] || { echo "bench.sh: could not start Xvfb" >&2; exit 1; }
export DISPLAY=":$n"

started=$(date -u '+%Y-%m-%d %H:%M UTC')
load_before=$(cut -d' ' -f1-3 /proc/loadavg)

echo "== benchmarks"
(cd "$build" && ./vorkBench --results="$work/frames.md" "$@")
baseline_ms=$(sed -n 's/^Baseline in this run: \([0-9.]*\) ms.*/\1/p' "$work/frames.md")

echo "== start to main menu"
cp "$build/picData.dat" "$work/"
"$build/vorkStartProbe" "$build/vork" "$work" 7 | tee "$work/start.txt"
start_ms=$(sed -n 's/^median \([0-9.]*\) ms/\1/p' "$work/start.txt")
(cd "$work" && "$build/vorkStartPhases") | tee "$work/phases.txt"

echo "== hand to screen"
# A key pressed through XTest to the first changed pixel of the real window,
# at 1x so the probe finds Rizidi where the 640x480 picture has it. Set
# VORK_BEFORE to another build's game to measure it beside this one.
latency_row() {
    sed -n "s/^$2: min \([0-9.]*\) median \([0-9.]*\) p90 \([0-9.]*\) max \([0-9.]*\) ms (\(.*\))/| $1 | \1 ms | \2 ms | \3 ms | \4 ms | \5 | $3 |/p" "$4"
}
measure_latency() {
    local dir="$work/latency-$1"
    mkdir -p "$dir"
    cp "$build/picData.dat" "$dir/"
    echo "scaleMode 1" >"$dir/vorkConfig.txt"
    "$build/vorkLatencyProbe" "$2" "$dir" 32 2>/dev/null | tee "$work/latency-$1.txt"
}
if [ -x "$build/vorkLatencyProbe" ]; then
    measure_latency now "$build/vork"
    if [ -n "${VORK_BEFORE:-}" ]; then measure_latency before "$VORK_BEFORE"; fi
    {
        echo "## Hand to screen"
        echo
        echo "A key pressed through XTest, timed to the first changed pixel of the game's window"
        echo "(XGetImage polling; Xvfb, 640x480 at 1x), 32 tries each: D held until Rizidi moves,"
        echo "and Tab, which acts on release, from its release until the battle dims. A try is lost"
        echo "when the picture was not still before the key or showed nothing within a second."
        echo
        echo "| Build, action | Min | Median | p90 | Max | Tries | Goal |"
        echo "|---|---|---|---|---|---|---|"
        if [ -f "$work/latency-before.txt" ]; then
            latency_row "before: held D" "held D" "" "$work/latency-before.txt"
            latency_row "before: Tab" "Tab, from the release" "" "$work/latency-before.txt"
        fi
        latency_row "held D" "held D" "median < 25 ms, p90 < 40 ms" "$work/latency-now.txt"
        latency_row "Tab" "Tab, from the release" "" "$work/latency-now.txt"
    } >"$work/sections/latency.md"
fi

echo "== screen copy"
"$build/vorkScreenCopy" | tee "$work/copy.txt"
copy_ms=$(sed -n 's/^screen \([0-9.]*\) ms/\1/p' "$work/copy.txt")
memcopy_ms=$(sed -n 's/^memory \([0-9.]*\) ms/\1/p' "$work/copy.txt")

echo "== memory"
(cd "$build" && ./vorkCampaignMemory) | tee "$work/memory.txt"
campaign_kb=$(sed -n 's/^campaign peak \([0-9]*\) KB/\1/p' "$work/memory.txt")
game10_kb=$(sed -n 's/^after game 10 \([0-9]*\) KB/\1/p' "$work/memory.txt")
game50_kb=$(sed -n 's/^after game 50 \([0-9]*\) KB/\1/p' "$work/memory.txt")
series=$(sed -n 's/^after game \([0-9]*\) \([0-9]*\) KB/\1: \2/p' "$work/memory.txt" | paste -sd, - | sed 's/,/, /g')

calc() { awk "BEGIN { printf \"$1\", $2 }"; }
cpu=$(lscpu 2>/dev/null | sed -n 's/^Model name: *//p' | head -1)
{
    echo "# VORK performance figures"
    echo
    echo "Made by \`bash scripts/bench.sh\` on $started: $cpu, $(nproc) cores, $(free -m | awk '/^Mem:/ {print $2}') MB,"
    echo "$(uname -sr), $(g++ --version | head -1), Allegro $(pkg-config --modversion allegro), built at -O2."
    echo "Load average at the start: $load_before; at the end: $(cut -d' ' -f1-3 /proc/loadavg)."
    echo
    echo "The machine may be shared and busy, so every figure also appears as a multiple of a"
    echo "baseline measured in the same run (200,000 fixhypot distances, first and last), and"
    echo "where a goal compares with something, both are measured in the same iterations."
    echo "The logic frame is the three unit passes plus createUnits; a logic frame and its"
    echo "drawing share a budget of 33.3 ms (30 frames a second)."
    echo
    echo "## Frame"
    echo
    cat "$work/frames.md"
    echo
    echo "## Whole process"
    echo
    echo "| Figure | Value | Share of 33.3 ms | x baseline | Measured beside it | Goal | Met |"
    echo "|---|---|---|---|---|---|---|"
    echo "| Process start to the main menu on screen (median of 7, Xvfb) | $(calc '%.1f ms' "$start_ms") | - | $(calc '%.1f' "$start_ms / $baseline_ms") | | < 200 ms | $(calc '%s' "($start_ms < 200) ? \"yes\" : \"no\"") |"
    echo "| Copy of one pass to the screen, 1920x1080x32 (Xvfb) | $(calc '%.2f ms' "$copy_ms") | $(calc '%.1f %%' "100 * $copy_ms / $budget_ms") | $(calc '%.2f' "$copy_ms / $baseline_ms") | memory to memory: $(calc '%.2f ms' "$memcopy_ms") ($(calc '%.1f' "$copy_ms / $memcopy_ms")x) | reported | |"
    echo "| Peak resident size, whole campaign played headless | $(calc '%.1f MB' "$campaign_kb / 1024") | - | | | < 32 MB | $(calc '%s' "($campaign_kb < 32768) ? \"yes\" : \"no\"") |"
    echo "| Resident size after new game 10 and 50 | $(calc '%.1f' "$game10_kb / 1024") / $(calc '%.1f MB' "$game50_kb / 1024") | - | | | no growth | $(calc '%s' "($game50_kb - $game10_kb <= 1024) ? \"yes (within 1 MB)\" : \"no\"") |"
    echo
    echo "Resident size in KB after every fifth new game: $series."
    echo
    echo "Where start-up time goes (one run, the game's own steps in its order):"
    echo
    echo '```'
    cat "$work/phases.txt"
    echo '```'
    echo
    echo "Start-up runs (from the fork of the game; the window appears, then the menu is drawn in it):"
    echo
    echo '```'
    cat "$work/start.txt"
    echo '```'
    # Further figures: a step above may leave a Markdown section in
    # $work/sections/; they follow here in name order.
    for section in "$work"/sections/*.md; do
        [ -f "$section" ] || continue
        echo
        cat "$section"
    done
} >"$results"
echo "== wrote $results"
