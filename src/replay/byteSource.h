#ifndef VORK_REPLAY_BYTESOURCE_H
#define VORK_REPLAY_BYTESOURCE_H

#include <cstddef>
#include <cstdint>
#include <string>

// Reads what byteSink wrote from a bounded piece of bytes. Nothing reads past
// the end: a read that would, or a number out of its range, fails, and the
// source stays failed, so a caller may read a whole record and look once.
class byteSource {
public:
    byteSource(const std::string& bytes, std::size_t begin, std::size_t end);

    unsigned byte();
    uint64_t fixed(int width);
    // A varint of at most `limit`.
    uint64_t varint(uint64_t limit);
    // A signed varint within [low, high].
    int64_t signedVarint(int64_t low, int64_t high);
    // A length varint of at most `maxLength`, then that many bytes.
    std::string text(std::size_t maxLength);

    bool failed() const { return bad; }
    bool atEnd() const { return pos == end; }
    std::size_t offset() const { return pos; }

private:
    bool take(std::size_t n);

    const std::string& data;
    std::size_t pos;
    std::size_t end;
    bool bad = false;
};

#endif
