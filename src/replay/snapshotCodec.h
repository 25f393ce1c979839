#ifndef VORK_REPLAY_SNAPSHOTCODEC_H
#define VORK_REPLAY_SNAPSHOTCODEC_H

#include <cstdint>

#include "input/inputSnapshot.h"

class byteSink;
class byteSource;

// One frame's input in as few bytes as it takes. A frame the same as the one
// before is only counted (a repeat record); any other frame is a head byte
// whose bits tell what follows:
//   bit 0  held buttons changed: their new bits (varint)
//   bit 1  pressed bits (varint); without it none was pressed
//   bit 2  released bits (varint); without it none was released
//   bit 3  aim movement of -8..7 either way: one byte, x in the high half
//   bit 4  aim movement: x and y (signed varints); without bit 3 or 4 none
//   bit 5  the stick moved: its x and y (signed varints)
// Held buttons and the stick are states and carry over; presses, releases and
// aim movement belong to their frame.
class snapshotCodec {
public:
    // `now` as a frame record after `previous`.
    static void encode(const inputSnapshot& previous, const inputSnapshot& now, byteSink& out);
    // `count` more frames like the one before.
    static void encodeRepeat(uint32_t count, byteSink& out);
    // A frame record whose head byte was read; false for bits no writer sets.
    static bool decode(unsigned head, const inputSnapshot& previous, byteSource& in, inputSnapshot& now);
    // The frames a repeat record (head byte read) stands for, at most `limit`;
    // 0 when its count is out of range.
    static uint32_t repeatCount(unsigned head, byteSource& in, uint32_t limit);
};

#endif
