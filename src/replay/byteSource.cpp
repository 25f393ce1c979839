/*
 * Decodes byteSink's encodings from data[begin, end) with a sticky failure flag. take checks for
 * room before each read; once bad is set, every later read returns zero or an empty string without
 * moving, so a record can be read whole and checked with failed once.
 */
#include "replay/byteSource.h"

byteSource::byteSource(const std::string& bytes, std::size_t begin, std::size_t stop)
    : data(bytes), pos(begin), end(stop < bytes.size() ? stop : bytes.size()) {
    if (pos > end) bad = true;
}

bool byteSource::take(std::size_t n) {
    // Written as end - pos < n so a huge n cannot wrap around; pos never exceeds end, so the
    // subtraction cannot wrap either.
    if (bad || end - pos < n) {
        bad = true;
        return false;
    }
    return true;
}

unsigned byteSource::byte() {
    if (!take(1)) return 0;
    return static_cast<unsigned char>(data[pos++]);
}

uint64_t byteSource::fixed(int width) {
    if (!take(static_cast<std::size_t>(width))) return 0;
    uint64_t v = 0;
    for (int i = 0; i < width; ++i) v |= static_cast<uint64_t>(static_cast<unsigned char>(data[pos++])) << (8 * i);
    return v;
}

uint64_t byteSource::varint(uint64_t limit) {
    uint64_t v = 0;
    for (int shift = 0; shift < 64; shift += 7) {
        const unsigned b = byte();
        if (bad) return 0;
        const uint64_t bits = b & 0x7f;
        // The tenth byte has room for one bit only.
        if (shift == 63 && bits > 1) break;
        v |= bits << shift;
        if (!(b & 0x80)) {
            // A value above limit fails, as does a value still unfinished after ten bytes. For
            // example, the bytes AC 02 give 300.
            if (v <= limit) return v;
            break;
        }
    }
    bad = true;
    return 0;
}

int64_t byteSource::signedVarint(int64_t low, int64_t high) {
    const uint64_t u = varint(~uint64_t(0));
    // Zigzag undone: 3 gives -2 and 4 gives 2; the range check follows the decoding.
    const int64_t v = (u & 1) ? -static_cast<int64_t>(u >> 1) - 1 : static_cast<int64_t>(u >> 1);
    if (!bad && (v < low || v > high)) bad = true;
    return bad ? 0 : v;
}

std::string byteSource::text(std::size_t maxLength) {
    const std::size_t n = static_cast<std::size_t>(varint(maxLength));
    // If the length varint failed, bad is already set, so take fails and no substring is cut.
    if (!take(n)) return std::string();
    std::string s = data.substr(pos, n);
    pos += n;
    return s;
}
