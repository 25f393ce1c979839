/*
 * Builds datafile bytes in memory from nested strings. Callers compose bottom-up: picture or
 * sample content goes into a chunk, the chunk into an object, objects into a level, and the level
 * into a plain or whole-packed file. long32 and word16 write every number big-endian. A chunk
 * carries a stored and an unpacked size before its content, an object puts its properties before
 * its type, and a level starts with its object count. lzss sends only literal groups, so its
 * output has one flag byte per eight input bytes or part of eight. damaged() keeps named recipes
 * whose lambdas build each damaged file only when called.
 */
#include "datafileMaker.h"

#include <allegro.h>

#include "shell/pictureIds.h"

namespace {

// The plain magic heads a plain file. The packed magic heads a file whose whole rest is one packed
// stream.
const long plainMagic = DAT_ID('s', 'l', 'h', '.');
const long packedMagic = DAT_ID('s', 'l', 'h', '!');

// Extra objects come after all pictureCount game pictures, so every leading picture is still good.
std::string withPictures(const std::vector<std::string>& extra) {
    std::vector<std::string> objects = datafileMaker::gamePictures();
    objects.insert(objects.end(), extra.begin(), extra.end());
    return datafileMaker::file(datafileMaker::level(objects));
}

// The first picture replaced by `first`.
std::string withFirstPicture(const std::string& first) {
    std::vector<std::string> objects = datafileMaker::gamePictures();
    // Only the first object changes. The count stays pictureCount.
    objects[0] = first;
    return datafileMaker::file(datafileMaker::level(objects));
}

// `depth` datafiles inside each other, the innermost empty. Written front to
// back: each level's size is known from how many levels it holds.
std::string nestedLevels(long depth) {
    // One level is a count, a type and an 8-byte chunk header: 16 bytes.
    const long perLevel = 4 + 4 + 8;  // count, type, chunk header
    std::string out;
    out.reserve(depth * perLevel + 4);
    for (long d = 0; d < depth; ++d) {
        // A chunk's size covers every level below plus the final 4-byte zero count. With depth 2,
        // the outer chunk is 16 + 4 = 20 bytes and the inner one 4, for a total of 36, the size
        // reserved.
        const long inner = (depth - d - 1) * perLevel + 4;
        out += datafileMaker::long32(1) + datafileMaker::long32(DAT_FILE) + datafileMaker::long32(inner) +
               datafileMaker::long32(inner);
    }
    return out + datafileMaker::long32(0);
}

}  // namespace

std::string datafileMaker::long32(long value) {
    // Converting to unsigned gives negative values their two's-complement bytes, so -1 becomes FF
    // FF FF FF. Bits above the lowest 32 are dropped.
    const unsigned long v = static_cast<unsigned long>(value);
    std::string out;
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xFF));
    return out;
}

std::string datafileMaker::word16(int value) {
    const unsigned v = static_cast<unsigned>(value);
    // High byte first, like long32, so 24 becomes 00 18.
    return std::string{static_cast<char>((v >> 8) & 0xFF), static_cast<char>(v & 0xFF)};
}

std::string datafileMaker::chunkStating(long stored, long unpacked, const std::string& content) {
    return long32(stored) + long32(unpacked) + content;
}

std::string datafileMaker::plainChunk(const std::string& content) {
    const long size = static_cast<long>(content.size());
    return chunkStating(size, size, content);
}

std::string datafileMaker::lzss(const std::string& content) {
    std::string out;
    for (size_t i = 0; i < content.size(); i += 8) {
        const size_t n = content.size() - i < 8 ? content.size() - i : 8;
        // A flag bit per literal byte in the group: 8 bytes give 0xFF, and a last group of 3 gives
        // 0x07. Empty content gives an empty stream.
        out.push_back(static_cast<char>((1u << n) - 1));  // n literal bytes follow
        out += content.substr(i, n);
    }
    return out;
}

std::string datafileMaker::packedChunk(const std::string& content) {
    const std::string packed = lzss(content);
    // The unpacked size is stored negated. That is how the packed cases state a packed chunk,
    // while plainChunk's two sizes are equal and positive.
    return chunkStating(static_cast<long>(packed.size()), -static_cast<long>(content.size()), packed);
}

std::string datafileMaker::object(long type, const std::string& chunk,
                                  const std::vector<std::pair<long, std::string>>& properties) {
    std::string out;
    for (const auto& p : properties)
        out += long32(DAT_PROPERTY) + long32(p.first) + long32(static_cast<long>(p.second.size())) + p.second;
    return out + long32(type) + chunk;
}

std::string datafileMaker::level(const std::vector<std::string>& objects) {
    std::string out = long32(static_cast<long>(objects.size()));
    for (const std::string& o : objects) out += o;
    return out;
}

// DAT_MAGIC follows the plain magic unpacked.
std::string datafileMaker::file(const std::string& level) { return long32(plainMagic) + long32(DAT_MAGIC) + level; }

std::string datafileMaker::packedFile(const std::string& level) {
    // Here DAT_MAGIC goes inside the packed stream with the level. Only the packed magic stays
    // outside.
    return long32(packedMagic) + lzss(long32(DAT_MAGIC) + level);
}

std::string datafileMaker::picture(int depth, int width, int height, unsigned rgb) {
    std::string out = word16(depth) + word16(width) + word16(height);
    const unsigned char r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    // The pixel count is computed in long. Depth 32 and unknown depths such as 12 fall to the
    // default of three bytes per pixel, as for 24.
    for (long i = 0; i < static_cast<long>(width) * height; ++i) {
        switch (depth) {
            case 8: out.push_back(static_cast<char>(r)); break;
            case 15:
            case 16: {  // stored as 5-6-5, low byte first
                // For 0xff8000, r>>3 is 31, g>>2 is 32 and b>>3 is 0, so v is 0xFC00, written as
                // 00 then FC.
                const unsigned v = ((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3);
                out.push_back(static_cast<char>(v & 0xFF));
                out.push_back(static_cast<char>(v >> 8));
                break;
            }
            case -32: out += std::string{static_cast<char>(r), static_cast<char>(g), static_cast<char>(b), '\xff'}; break;
            default: out += std::string{static_cast<char>(r), static_cast<char>(g), static_cast<char>(b)}; break;
        }
    }
    return out;
}

std::string datafileMaker::sample(int bits, int frequency, long length) {
    // Negative bits mean stereo, and 16 or -16 means two bytes per value. sample(16, 8000, 10)
    // writes 8 header bytes and then 20 data bytes.
    const int channels = bits < 0 ? 2 : 1;
    const int bytes = (bits == 16 || bits == -16) ? 2 : 1;
    std::string out = word16(bits) + word16(frequency) + long32(length);
    // Byte i is i*37 truncated to a char, which lets a loaded sample be checked position by
    // position.
    for (long i = 0; i < length * channels * bytes; ++i) out.push_back(static_cast<char>(i * 37));
    return out;
}

std::vector<std::string> datafileMaker::gamePictures() {
    std::vector<std::string> pictures;
    for (int i = 0; i < pictureCount; ++i)
        pictures.push_back(object(DAT_BITMAP, plainChunk(picture(24, 4, 4, 0x102030 * (i + 1)))));
    return pictures;
}

const std::vector<datafileMaker::recipe>& datafileMaker::damaged() {
    // Built once on the first call and kept, so the returned reference stays valid. Each file is
    // made only when a test calls make.
    static const std::vector<recipe> recipes = {
        // Packed chunks, whose content a look at the file alone does not show.
        {"packed picture of an unknown depth",
         [] { return withFirstPicture(object(DAT_BITMAP, packedChunk(picture(12, 4, 4)))); }},
        {"packed picture 65535 by 65535",
         [] { return withFirstPicture(object(DAT_BITMAP, packedChunk(word16(24) + word16(65535) + word16(65535)))); }},
        {"packed picture shorter than its size",
         [] { return withFirstPicture(object(DAT_BITMAP, packedChunk(picture(24, 300, 300).substr(0, 36)))); }},
        // Kinds of object the game never uses, after its pictures.
        {"font after the pictures",
         [] {
             // A font chunk that ends right after a very large stated count.
             return withPictures({object(DAT_FONT, plainChunk(word16(0) + word16(1) + std::string(1, '\1') +
                                                              long32(0) + long32(0x7ffffff0)))});
         }},
        {"RLE sprite after the pictures",
         [] { return withPictures({object(DAT_RLE_SPRITE, plainChunk(word16(8) + word16(4) + word16(4) + long32(0x7fffffff)))}); }},
        {"compiled sprite after the pictures",
         [] { return withPictures({object(DAT_C_SPRITE, plainChunk(word16(12) + word16(4) + word16(4)))}); }},
        {"sound after the pictures",
         [] { return withPictures({object(DAT_SAMPLE, plainChunk(word16(16) + word16(22050) + long32(0x40000000)))}); }},
        {"music after the pictures",
         [] { return withPictures({object(DAT_MIDI, plainChunk(word16(96) + long32(0x7fffffff)))}); }},
        {"raw data claiming 2 GB",
         [] { return withPictures({object(DAT_DATA, chunkStating(0x7fffffff, 0x7fffffff, "tiny"))}); }},
        // Nested datafiles.
        {"font in a nested datafile",
         [] {
             return withPictures({object(DAT_FILE, plainChunk(level({object(DAT_FONT, plainChunk(word16(1) + "abc"))})))});
         }},
        {"datafiles nested 50,000 deep", [] { return withPictures({object(DAT_FILE, plainChunk(nestedLevels(50000)))}); }},
        {"packed nested datafile of 2^31-1 objects",
         [] { return withPictures({object(DAT_FILE, packedChunk(long32(0x7fffffff) + long32(DAT_BITMAP)))}); }},
        {"property of negative size in a nested datafile",
         [] {
             // The property states a length of -1 inside a packed nested level.
             return withPictures({object(DAT_FILE, packedChunk(long32(1) + long32(DAT_PROPERTY) + long32(DAT_ID('N', 'A', 'M', 'E')) +
                                                               long32(-1) + long32(DAT_DATA) + plainChunk("x")))});
         }},
        {"whole file packed, an RLE sprite after the pictures",
         [] {
             // The same damage as the RLE sprite recipe, but hidden inside a whole-file packed
             // stream.
             std::vector<std::string> objects = gamePictures();
             objects.push_back(object(DAT_RLE_SPRITE, plainChunk(word16(8) + word16(4) + word16(4) + long32(0x7fffffff))));
             return packedFile(level(objects));
         }},
        // Found by the fuzzer: a packed stream whose first copy reads the
        // part of the unpacker's ring it never set, so the loader reads a
        // count of whatever that memory held.
        {"packed stream reading the unpacker's unset memory",
         [] { return long32(packedMagic) + std::string("\xef" "ALL.\xff\xff" "\x00\x00\x00", 10); }},
    };
    return recipes;
}
