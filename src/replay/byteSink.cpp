/*
 * Encodes numbers into the byte string: fixed writes width bytes lowest first, varint seven bits
 * at a time.
 */
#include "replay/byteSink.h"

void byteSink::fixed(uint64_t v, int width) {
    for (int i = 0; i < width; ++i) byte(static_cast<unsigned>(v >> (8 * i)));
}

void byteSink::varint(uint64_t v) {
    // For example, 300 becomes 0xAC then 0x02.
    while (v >= 0x80) {
        byte(static_cast<unsigned>(v) | 0x80);
        v >>= 7;
    }
    byte(static_cast<unsigned>(v));
}

void byteSink::signedVarint(int64_t v) {
    const uint64_t u = static_cast<uint64_t>(v);
    // Zigzag maps 0, -1, 1, -2 to 0, 1, 2, 3.
    varint((u << 1) ^ (v < 0 ? ~uint64_t(0) : 0));
}

void byteSink::text(const std::string& s) {
    varint(s.size());
    raw(s);
}
