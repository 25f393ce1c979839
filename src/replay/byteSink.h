#ifndef VORK_REPLAY_BYTESINK_H
#define VORK_REPLAY_BYTESINK_H

#include <cstdint>
#include <string>

// Appends the replay file's building blocks to a byte string: fixed-width
// numbers (least significant byte first), varints (seven bits a byte, high
// bit "more follows") and signed varints (zigzag: small either way is short).
class byteSink {
public:
    void byte(unsigned v) { out.push_back(static_cast<char>(v & 0xff)); }
    void fixed(uint64_t v, int width);
    void varint(uint64_t v);
    void signedVarint(int64_t v);
    // A length varint, then the text.
    void text(const std::string& s);
    void raw(const std::string& s) { out += s; }

    const std::string& bytes() const { return out; }
    std::size_t size() const { return out.size(); }

private:
    std::string out;
};

#endif
