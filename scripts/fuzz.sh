#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs them.
#   scripts/fuzz.sh [seconds] [settings|datafile|scores|replay ...]
# Each target runs for the given time (default 60) on its growing corpus in
# build-fuzz/corpus/, started from seeds made here: settings files, and small
# datafiles packed with the library's dat tool plus the game's picData.dat and
# sndData.dat, high-score tables, and replays.
# Inputs that crash or break a target's checks land in build-fuzz/findings/;
# the script then fails. Long run: nice -n 19 bash scripts/fuzz.sh 1800 datafile
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-60}
shift || true
targets=("$@")
((${#targets[@]})) || targets=(settings datafile scores replay)
out="$root/build-fuzz"

CC=clang CXX=clang++ cmake -S "$root" -B "$out" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORK_FUZZ=ON -DVORK_E2E=OFF >/dev/null
cmake --build "$out" -j"$(nproc 2>/dev/null || echo 2)" --target settingsFuzz datafileFuzz scoresFuzz replayFuzz picData sndData >/dev/null

# ---- Seeds --------------------------------------------------------------------

settingsSeeds() {
    local dir=$1
    printf 'colorDepth 24\nresX 640\nresY 480\ngfxDriver 2\ncontrolThreshold 0\nkeyUp 23\nkeyDown 19\nkeyLeft 1\nkeyRight 4\nkeyDefense 75\nkeyMenu 56\nkeyPause 64\nkeyQuit 59\ncampaignID 0\ncharID 0\n' >"$dir/default.txt"
    printf 'keyPause 30 resX 800\r\n\r\ncontrolThreshold 7, keyUp 84 unknown 5 resY -1 colorDepth 8\n' >"$dir/mixed.txt"
    printf 'soundVolume 35\nmusicVolume 170\n' >"$dir/volumes.txt"
    printf 'padTriggers 2,5\ngameSpeed 50\ngameSpeed 60 gameSpeed\n' >"$dir/speed.txt"
    printf 'padUp b9,a3-\npadFire b2\npadCircle b4,a2\npadAim a0+,a1-\npadDeadZone 140\npadTriggers -,4\npadQuit keyUp 5\n' >"$dir/pad.txt"
    # Only the first 64 KB count: a pair on each side of the limit.
    { printf 'resX 800 '; head -c 65530 /dev/zero | tr '\0' ' '; printf 'resY 600 charID 7\n'; } >"$dir/large.txt"
}

scoresSeeds() {
    local dir=$1
    printf 'vorkScores 1\n0 240 81 0 Rizidi\n1 185 42 9 Mary Ann\n1 61 7 3 Bob\n' >"$dir/table.txt"
    printf '1  100   5 4   Good  \r\n5 300 1 1 Other\n1 -3 1 1 Minus\n1 300 1 1\n' >"$dir/handEdited.txt"
    # Runs past the first 64 KB and after an overlong line must count too.
    {
        printf 'vorkScores 1\n'
        for i in $(seq 1 5000); do printf '1 %d 0 1 filler\n' "$((i % 97))"; done
        head -c 70000 /dev/zero | tr '\0' 7
        printf '\n1 900 3 9 Late\n0 120 4 0 Quick'
    } >"$dir/large.txt"
    printf 'vorkScores 1\n1 300 20 6 Slow Sam\tspeed 50\n1 90 2 2 Ann\tlater x\tspeed 75\n1 9 1 1 Bad\tspeed 0\n' >"$dir/speeds.txt"
    printf 'vorkScores 1\n1 185 42 9 Mary Ann\treplay survival-2026-12-13-041500.vrp\n1 61 7 3 Bob\tspeed 50\treplay ../x.vrp\n' >"$dir/replays.txt"
}

# Replays begin with the target's mode byte: odd has the target stamp the
# length (the zeros after the version) and the checksum (the last 8 bytes).
replaySeeds() {
    local dir=$1
    local start='\x01VORKRPL\x1a\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00'
    # version text, content hash, campaign, seed, speed 100, one setting
    local header='\x051.0.0\xef\xcd\xab\x89\x67\x45\x23\x01\x02\x10\x32\x54\x76\x98\xba\xdc\xfe\xc8\x01\x01\x10controlThreshold\x0e'
    local hash='\x11\x22\x33\x44\x55\x66\x77\x88'
    local zero='\x00\x00\x00\x00\x00\x00\x00\x00'
    # a state hash at frame 0; held, a repeat, small and large aim, the
    # stick, a press and a release, a long repeat (211 frames in all), a state
    # hash; the end record: 211 frames, 7 s, 211 frames fought, 3 kills, wave 2
    local records="\xf1$hash\x01\x01\x85\x08\x3f\x10\x50\x4f\x20\x03\x04\x06\x01\x02\xf0\xc8\x01\xf1$hash"
    local end="\xf2\xd3\x01\x0e\xa6\x03\x06\x04$hash"
    printf "$start$header$records$end$zero" >"$dir/run.vrp"
    printf "$start$header\x80\xf2\x01\x00\x00\x00\x00$hash$zero" >"$dir/idle.vrp"
    printf "\x00VORKRPL\x1a\x01\x00\x40\x00\x00\x00\xbf\xff\xff\xff\x05" >"$dir/cutOff.vrp"
}

# A mono 8-bit WAV of `count` samples.
wav() {
    local file=$1 count=$2
    {
        printf 'RIFF'; printf "\\x$(printf %02x $(((36 + count) & 255)))\\x$(printf %02x $(((36 + count) >> 8)))\\x00\\x00"
        printf 'WAVEfmt \x10\x00\x00\x00\x01\x00\x01\x00\x22\x56\x00\x00\x22\x56\x00\x00\x01\x00\x08\x00'
        printf 'data'; printf "\\x$(printf %02x $((count & 255)))\\x$(printf %02x $((count >> 8)))\\x00\\x00"
        head -c "$count" /dev/urandom
    } >"$file"
}

datafileSeeds() {
    local dir=$1 work
    work=$(mktemp -d)
    (
        cd "$work"
        for i in $(seq -w 0 59); do convert -size 4x3 xc:magenta -fill white -draw 'point 1,1' "BMP3:p$i.bmp"; done
        convert -size 7x5 gradient:red-blue BMP3:wide.bmp
        wav beep.wav 64
        dat -a -t BMP -bpp 24 -c0 -s1 "$dir/sixty.dat" p*.bmp >/dev/null
        dat -a -t BMP -bpp 16 -c0 -s1 "$dir/plain16.dat" p00.bmp wide.bmp >/dev/null
        dat -a -t BMP -bpp 32 -c1 "$dir/packedObjects.dat" p00.bmp wide.bmp >/dev/null
        dat -a -t BMP -bpp 8 -c2 "$dir/packedFile.dat" wide.bmp >/dev/null
        dat -a -t SAMP -c0 -s1 "$dir/sound.dat" beep.wav >/dev/null
        dat -a -t SAMP -c1 -s1 "$dir/packedSound.dat" beep.wav >/dev/null
        cp "$dir/plain16.dat" inner.dat
        dat -a -t FILE -c0 -s1 "$dir/nested.dat" inner.dat >/dev/null 2>&1 || true
    )
    rm -rf "$work"
    cp "$out/picData.dat" "$out/sndData.dat" "$dir/"
}

# ---- Runs ---------------------------------------------------------------------

export ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
failed=0
for t in "${targets[@]}"; do
    case $t in
        settings | datafile | scores | replay) ;;
        *) echo "fuzz: unknown target $t (settings, datafile, scores or replay)" >&2; exit 2 ;;
    esac
    seeds="$out/seeds/$t" corpus="$out/corpus/$t" findings="$out/findings/$t"
    rm -rf "$seeds"
    mkdir -p "$seeds" "$corpus" "$findings"
    "${t}Seeds" "$seeds"
    echo "== Fuzzing the $t reader for $seconds s"
    log="$out/$t.log"
    # The text readers' inputs may grow past the 64 KB their limits are
    # about; the datafiles' size follows their largest seed.
    sizeLimit=()
    [ "$t" = datafile ] || sizeLimit=(-max_len=$((256 * 1024)))
    # Inputs take well under a second; the long time-out only keeps a busy
    # machine from passing for a hang.
    if ! "$out/${t}Fuzz" -max_total_time="$seconds" -timeout=120 -rss_limit_mb=2048 "${sizeLimit[@]}" \
        -dict="$root/tests/fuzz/$t.dict" -artifact_prefix="$findings/" -print_final_stats=1 \
        "$corpus" "$seeds" >"$log" 2>&1; then
        failed=1
        echo "FAIL: the $t target found a fault; inputs in $findings/" >&2
        tail -40 "$log" >&2
    fi
    grep -E '^stat::(number_of_executed_units|average_exec_per_sec|new_units_added)|^Done ' "$log" || true
done
exit $failed
