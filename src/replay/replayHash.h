#ifndef VORK_REPLAY_REPLAYHASH_H
#define VORK_REPLAY_REPLAYHASH_H

#include <cstddef>
#include <cstdint>
#include <string>

// A 64-bit FNV-1a hash, fed piece by piece. Replays use it for what must
// match for a run to play back the same (the content tables, the battle
// state) and for the file's own checksum: a change of any one byte always
// changes the value.
//
// Numbers go in as eight bytes, least significant first, so a value hashes
// the same on every machine. Feed a table field by field: the bytes of a
// whole struct include its padding, which is not part of the content.
class replayHash {
public:
    replayHash& bytes(const void* data, std::size_t size);
    replayHash& text(const std::string& s) { return bytes(s.data(), s.size()); }
    replayHash& number(int64_t value);
    uint64_t value() const { return state; }

    static uint64_t of(const void* data, std::size_t size) { return replayHash().bytes(data, size).value(); }

private:
    uint64_t state = 0xcbf29ce484222325ULL;  // the FNV offset basis
};

#endif
