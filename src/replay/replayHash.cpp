/*
 * Folds each byte into the running FNV-1a state, xor then multiply, so every call continues the
 * same hash; number() first lays a value out as eight bytes, least significant first.
 */
#include "replay/replayHash.h"

namespace {
const uint64_t fnvPrime = 0x100000001b3ULL;
}

replayHash& replayHash::bytes(const void* data, std::size_t size) {
    const unsigned char* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) state = (state ^ p[i]) * fnvPrime;
    return *this;
}

replayHash& replayHash::number(int64_t value) {
    const uint64_t v = static_cast<uint64_t>(value);
    unsigned char le[8];
    for (int i = 0; i < 8; ++i) le[i] = static_cast<unsigned char>(v >> (8 * i));
    return bytes(le, sizeof le);
}
