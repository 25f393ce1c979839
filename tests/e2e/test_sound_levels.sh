#!/usr/bin/env bash
# The mix at the default volumes, recorded through ALSA's file plugin: over a
# whole loop the menu music sits within 2 dB of -20 dBFS RMS, and a long, busy
# battle (round 0's fanfare, shots held while the aim sweeps, circling
# projectiles bought, explosions, Zudev hit and killed, the won jingle and the
# next round's fanfare) never puts a sample at full scale.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

# The menu loop: 32 eighth notes at 100 beats a minute, 9.6 s.
MENU_LOOP=$((SECOND * 96 / 10))
TARGET_DBFS=-20
TOLERANCE_DB=2
BUSY_SECONDS=16

# An RMS level of 16-bit samples in dB below full scale, to a tenth.
dbfs() { awk -v r="$1" 'BEGIN { if (r <= 0) print -99; else printf "%.1f\n", 20 * log(r / 32768) / log(10) }'; }

use_sound_device record
start_vork
wait_for_main_menu || fail "the main menu did not appear"
# A moment for the music to settle in, then one whole loop.
wait_for_recording 15 $(($(recording_size) + SECOND)) || fail "no sound recorded in the menu"
from=$(recording_size)
wait_for_recording 20 $((from + MENU_LOOP)) || fail "under a loop of the menu music recorded"
read -r rms peak clipped <<<"$(recording_level "$from" $((from + MENU_LOOP)))"
menu=$(dbfs "$rms")
note "menu music: RMS $rms ($menu dBFS), peak $peak, $clipped samples at full scale"
awk -v d="$menu" -v t="$TARGET_DBFS" -v e="$TOLERANCE_DB" 'BEGIN { exit !(d >= t - e && d <= t + e) }' ||
    fail "the menu music sits at $menu dBFS RMS, not within $TOLERANCE_DB dB of $TARGET_DBFS"
[ "$clipped" = 0 ] || fail "the menu music reaches full scale ($clipped samples)"

battleFrom=$(recording_size)
start_battle soundLevels.png >/dev/null || fail "no battle screen after GO!!!"
pointer_to 320 150
xdotool mousedown 1
for ((i = 0; i < BUSY_SECONDS * 4; i++)); do
    # The aim sweeps round so the stream of shots finds the Zudev.
    xdotool mousemove_relative -- $((i % 8 < 4 ? 30 : -30)) $((i % 16 < 8 ? 20 : -20))
    ((i % 4 == 1)) && xdotool click 3  # circling projectiles, when Rizidi can pay
    ((i % 6 == 3)) && xdotool key space  # an explosion, when Rizidi can pay
    sleep 0.25
done
xdotool mouseup 1
vork_running || fail "the game ended in the battle"
read -r rms peak clipped <<<"$(recording_level "$battleFrom" end)"
seconds=$((($(recording_size) - battleFrom) / SECOND))
note "busy battle: ${seconds} s, RMS $rms ($(dbfs "$rms") dBFS), peak $peak ($(dbfs "$peak") dBFS), $clipped samples at full scale"
[ "$seconds" -ge $((BUSY_SECONDS - 2)) ] || fail "only $seconds s of the battle recorded"
[ "$clipped" = 0 ] || fail "the battle's mix clips: $clipped samples at full scale (peak $peak)"

leave_battle || fail "Esc did not lead back to the main menu"
quit_from_main_menu
note "ok"
