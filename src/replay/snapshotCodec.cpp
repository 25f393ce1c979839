/*
 * Encodes one frame's input as a head byte of flags followed only by the fields those flags name.
 * Decoding reverses this and takes the held buttons and the stick from the previous frame when
 * their bits are absent. Runs of identical frames become repeat records. A short run is held in
 * the tag itself, and a longer one is the repeatLong tag followed by a varint count, which is
 * checked against the caller's limit.
 */
#include "replay/snapshotCodec.h"

#include "replay/byteSink.h"
#include "replay/byteSource.h"
#include "replay/replayFormat.h"

namespace {

enum : unsigned {
    bitHeld = 1u << 0,
    bitPressed = 1u << 1,
    bitReleased = 1u << 2,
    bitAimSmall = 1u << 3,
    bitAim = 1u << 4,
    bitStick = 1u << 5,
    allBits = (1u << 6) - 1
};

const int smallMin = -8, smallMax = 7;
const uint32_t repeatShortMost = replayTag::repeatLast - replayTag::repeatFirst + 1;

bool small(int v) { return v >= smallMin && v <= smallMax; }

// A nibble back to -8..7.
int16_t fromNibble(unsigned n) { return static_cast<int16_t>(static_cast<int>((n & 0xf) ^ 8) - 8); }

int16_t readSigned16(byteSource& in) { return static_cast<int16_t>(in.signedVarint(INT16_MIN, INT16_MAX)); }

}  // namespace

void snapshotCodec::encode(const inputSnapshot& previous, const inputSnapshot& now, byteSink& out) {
    unsigned head = 0;
    if (now.held != previous.held) head |= bitHeld;
    // Presses and releases are flagged whenever nonzero, since they do not carry over from the
    // previous frame.
    if (now.pressed) head |= bitPressed;
    if (now.released) head |= bitReleased;
    if (now.aimX || now.aimY) head |= small(now.aimX) && small(now.aimY) ? bitAimSmall : bitAim;
    if (now.stickX != previous.stickX || now.stickY != previous.stickY) head |= bitStick;
    out.byte(head);
    if (head & bitHeld) out.varint(now.held);
    if (head & bitPressed) out.varint(now.pressed);
    if (head & bitReleased) out.varint(now.released);
    // Aim (3, -2) packs as 0x30 | 0xe = 0x3e.
    if (head & bitAimSmall) out.byte(((now.aimX & 0xf) << 4) | (now.aimY & 0xf));
    if (head & bitAim) {
        out.signedVarint(now.aimX);
        out.signedVarint(now.aimY);
    }
    if (head & bitStick) {
        out.signedVarint(now.stickX);
        out.signedVarint(now.stickY);
    }
}

void snapshotCodec::encodeRepeat(uint32_t count, byteSink& out) {
    if (count == 0) return;
    if (count <= repeatShortMost) {
        // A count of 1 writes repeatFirst and a count of repeatShortMost writes repeatLast. The
        // reader recovers the count as tag - repeatFirst + 1.
        out.byte(replayTag::repeatFirst + count - 1);
        return;
    }
    out.byte(replayTag::repeatLong);
    out.varint(count);
}

bool snapshotCodec::decode(unsigned head, const inputSnapshot& previous, byteSource& in, inputSnapshot& now) {
    // Refuses bits above bit 5, and both aim forms at once, since encode never sets either.
    if ((head & ~allBits) || ((head & bitAimSmall) && (head & bitAim))) return false;
    // Starts from a default snapshot so presses, releases and aim are none unless their bits are
    // set.
    now = inputSnapshot();
    now.held = head & bitHeld ? static_cast<uint16_t>(in.varint(UINT16_MAX)) : previous.held;
    if (head & bitPressed) now.pressed = static_cast<uint16_t>(in.varint(UINT16_MAX));
    if (head & bitReleased) now.released = static_cast<uint16_t>(in.varint(UINT16_MAX));
    if (head & bitAimSmall) {
        const unsigned both = in.byte();
        now.aimX = fromNibble(both >> 4);
        now.aimY = fromNibble(both);
    }
    if (head & bitAim) {
        now.aimX = readSigned16(in);
        now.aimY = readSigned16(in);
    }
    now.stickX = previous.stickX;
    now.stickY = previous.stickY;
    if (head & bitStick) {
        now.stickX = readSigned16(in);
        now.stickY = readSigned16(in);
    }
    return !in.failed();
}

uint32_t snapshotCodec::repeatCount(unsigned head, byteSource& in, uint32_t limit) {
    // A long count is read with `limit` as its bound. A short count comes from the tag and is
    // checked against `limit` below.
    const uint64_t count = head == replayTag::repeatLong ? in.varint(limit) : head - replayTag::repeatFirst + 1;
    if (in.failed() || count == 0 || count > limit) return 0;
    return static_cast<uint32_t>(count);
}
