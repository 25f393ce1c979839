#!/usr/bin/env bash
# A gamepad is found at start-up and read through Allegro's joystick: with
# the test's pad plugged in, Allegro reports one pad of 8 axes and 11
# buttons, and the game's pad reader sees a button, the split right stick and
# a trigger as the battle will use them. The game itself starts with the pad,
# opens it, shows its main menu and quits as ever, and says no more than
# without a pad.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
make_pad

# ---- Allegro and the game's pad reader, through the probe ----
probe_out="$E2E_WORK/probe.txt"
with_pad "$(e2e_helper vorkPadProbe)" 30 >"$probe_out" 2>&1 &
probe=$!
probe_says() { grep -qsx "$1" "$probe_out"; }
wait_until 10 probe_says "pads 1 axes 8 buttons 11" || fail "the probe found no pad: $(cat "$probe_out")"

# Each event, then the line the probe prints for it (held bits in slot
# numbering: bit 4 the explosion, bit 0 up, bit 8 fire; the aim stick -1024..1024).
pad_send b0=1 || fail "could not send to the pad"
wait_until 5 probe_says "held 0x0010 stick 0 0" || fail "button A was not read: $(cat "$probe_out")"
pad_send b0=0 a3=32767
wait_until 5 probe_says "held 0x0000 stick 1024 0" || fail "the right stick's x (axis 3) was not read: $(cat "$probe_out")"
pad_send a3=0 a4=-32767
wait_until 5 probe_says "held 0x0000 stick 0 -1024" || fail "the right stick's y (axis 4) was not read: $(cat "$probe_out")"
pad_send a4=0 a5=32767 a1=-32767
wait_until 5 probe_says "held 0x0101 stick 0 0" || fail "the trigger and the left stick were not read: $(cat "$probe_out")"
# A trigger let go rests at its lowest end again, which is no press.
pad_send a5=-32767 a1=0
wait_until 5 probe_says "held 0x0000 stick 0 0" || fail "the released trigger still fires: $(cat "$probe_out")"
pad_send b8=1
wait "$probe"
[ $? = 0 ] || fail "the probe did not end on button 8: $(cat "$probe_out")"
note "the probe read the pad"

# ---- The game without a pad, then with one: the same start, the same words ----
start_vork
wait_for_main_menu || fail "the main menu did not appear without a pad"
quit_from_main_menu
cp "$E2E_WORK/vork.log" "$E2E_WORK/withoutPad.log"

rm -f "$E2E_PAD_LOG"
start_vork_with_pad
wait_for_main_menu || fail "the main menu did not appear with a pad plugged in"
for call in open "ioctl version" "ioctl axes" "ioctl buttons"; do
    grep -qx "$call" "$E2E_PAD_LOG" 2>/dev/null || fail "the game never made the pad's call \"$call\": $(cat "$E2E_PAD_LOG" 2>/dev/null)"
done
# The game holds the pad open: events can be sent to it.
pad_send b1=1 b1=0 || fail "the game does not hold the pad open"
quit_from_main_menu
cmp -s "$E2E_WORK/vork.log" "$E2E_WORK/withoutPad.log" ||
    fail "the game said other things with a pad: $(cat "$E2E_WORK/vork.log") --- without: $(cat "$E2E_WORK/withoutPad.log")"
note "ok"
