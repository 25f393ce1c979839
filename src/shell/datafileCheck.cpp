#include "shell/datafileCheck.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "shell/regularFile.h"

namespace {

// The file's first four bytes: plain, or packed as a whole.
const long plainMagic = DAT_ID('s', 'l', 'h', '.');
const long packedMagic = DAT_ID('s', 'l', 'h', '!');
// The packer's notes about the file it made.
const long infoType = DAT_ID('i', 'n', 'f', 'o');

// Limits no file of the game comes near; each keeps one loader call cheap.
const std::size_t maxFileBytes = 64u << 20;
const int maxProperties = 64;        // per object
const long maxPropertyBytes = 4096;  // names and notes
const long long pictureBudget = 64LL << 20;
const long long soundBudget = 64LL << 20;
const int pictureSide = 2048;
const long soundFrames = 10L * 60 * 48000;  // ten minutes at 48 kHz

// A picture's colour depth as stored, and the bytes per pixel the loader reads for it.
struct storedDepth {
    int depth;
    int bytesPerPixel;
};
const storedDepth storedDepths[] = {
    {8, 1}, {15, 2}, {16, 2}, {24, 3},
    {32, 3},   // without alpha
    {-32, 4},  // with alpha
};
// The most bytes a pixel takes once loaded (converted to a 32-bit screen).
const int loadedBytesPerPixel = 4;

// ---- Unpacking ------------------------------------------------------------------

// The library's LZSS: a 4 KB ring buffer whose last 18 bytes start unset, a
// flag byte per eight items, each item a byte or a 12-bit position with a
// length of 3 to 18.
const int ringSize = 4096;
const int longestMatch = 18;
const int shortestMatch = 3;

// Unpacks `in` to `out` until `want` bytes are out, or to the end of the
// input when `want` is negative. Refuses a reference to a part of the ring
// never written (the library would read unset memory there), a stream cut
// off inside an item, one that ends before `want` bytes, and output beyond `limit`.
// A whole packed file simply ends after its last item.
bool unpack(const std::string& in, long long want, long long limit, std::string& out) {
    unsigned char ring[ringSize] = {};
    const int unsetStart = ringSize - longestMatch;  // where writing starts, too
    int r = unsetStart;
    long long produced = 0;
    std::size_t pos = 0;
    unsigned flags = 0;
    // The unset part is written by the first bytes out, in order.
    auto unset = [&](int p) { return p >= unsetStart && p - unsetStart >= produced; };
    auto put = [&](unsigned char c) {
        ring[r] = c;
        r = (r + 1) & (ringSize - 1);
        out.push_back(static_cast<char>(c));
        ++produced;
    };
    while (want < 0 || produced < want) {
        if (produced >= limit) return false;
        if (((flags >>= 1) & 256) == 0) {
            if (pos == in.size()) return want < 0;
            flags = static_cast<unsigned char>(in[pos++]) | 0xFF00;
        }
        // Unused flag bits at the very end stand for items that never come.
        if (pos == in.size()) return want < 0;
        if (flags & 1) {
            put(static_cast<unsigned char>(in[pos++]));
        } else {
            if (in.size() - pos < 2) return false;
            const int lo = static_cast<unsigned char>(in[pos++]);
            const int hi = static_cast<unsigned char>(in[pos++]);
            const int from = lo | ((hi & 0xF0) << 4);
            const int length = (hi & 0x0F) + shortestMatch;
            for (int k = 0; k < length && (want < 0 || produced < want); ++k) {
                const int p = (from + k) & (ringSize - 1);
                if (produced < longestMatch && unset(p)) return false;
                put(ring[p]);
            }
        }
    }
    return true;
}

// ---- Reading --------------------------------------------------------------------

// Big-endian reads over a piece of memory, every one checked.
class reader {
public:
    explicit reader(const std::string& bytes) : data(bytes) {}
    bool atEnd() const { return pos == data.size(); }
    bool take(std::size_t n, std::string& into) {
        if (data.size() - pos < n) return false;
        into.assign(data, pos, n);
        pos += n;
        return true;
    }
    bool skip(std::size_t n) {
        if (data.size() - pos < n) return false;
        pos += n;
        return true;
    }
    bool longValue(long& value) {
        if (data.size() - pos < 4) return false;
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(data[pos++]);
        value = static_cast<int32_t>(v);  // stored signed
        return true;
    }
    bool word(int& value) {
        if (data.size() - pos < 2) return false;
        const int v = (static_cast<unsigned char>(data[pos]) << 8) | static_cast<unsigned char>(data[pos + 1]);
        pos += 2;
        value = static_cast<int16_t>(v);  // the loader reads these as signed shorts
        return true;
    }

private:
    const std::string& data;
    std::size_t pos = 0;
};

void putLong(std::string& out, long value) {
    const uint32_t v = static_cast<uint32_t>(value);
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

// One walk over a file's objects, writing the plain copy as it goes, with the
// memory the loader would take added up against the budget.
class walk {
public:
    explicit walk(const datafileCheck::rules& r) : allowed(r) {}

    // One level of objects: the count, then per object its properties, its
    // type and its chunk. The top level also checks the leading objects.
    bool level(reader& in, int depth, std::string& out) {
        long count = 0;
        if (!in.longValue(count) || count < 0 || count > allowed.maxObjects) return false;
        if (depth == 0 && count < allowed.leadingCount) return false;
        if (!charge((count + 1) * static_cast<long long>(sizeof(DATAFILE)))) return false;
        putLong(out, count);
        for (long i = 0; i < count; ++i) {
            long type = 0;
            if (!in.longValue(type)) return false;
            for (int properties = 0; type == DAT_PROPERTY; ++properties) {
                if (properties == maxProperties || !property(in, out) || !in.longValue(type)) return false;
            }
            if (depth == 0 && i < allowed.leadingCount && type != allowed.leadingType) return false;
            if (!object(in, type, depth, out)) return false;
        }
        return true;
    }

private:
    bool charge(long long bytes) {
        spent += bytes;
        return bytes >= 0 && spent <= allowed.budgetBytes;
    }

    bool property(reader& in, std::string& out) {
        long type = 0, size = 0;
        std::string text;
        if (!in.longValue(type) || !in.longValue(size)) return false;
        // An end mark would cut the object's property list short.
        if (type == DAT_END || size < 0 || size > maxPropertyBytes || !in.take(size, text)) return false;
        if (!charge(size + 1 + static_cast<long long>(sizeof(DATAFILE_PROPERTY)))) return false;
        putLong(out, DAT_PROPERTY);
        putLong(out, type);
        putLong(out, size);
        out += text;
        return true;
    }

    // A chunk holds its bytes in the file and its unpacked bytes, negative
    // when packed; a plain chunk states the same number twice.
    bool chunk(reader& in, std::string& content) {
        long stored = 0, unpacked = 0;
        if (!in.longValue(stored) || !in.longValue(unpacked) || stored < 0) return false;
        if (unpacked >= 0) return stored == unpacked && in.take(stored, content);
        std::string packed;
        const long long size = -static_cast<long long>(unpacked);
        return size <= allowed.budgetBytes && in.take(stored, packed) && unpack(packed, size, size, content);
    }

    bool object(reader& in, long type, int depth, std::string& out) {
        std::string content;
        if (!chunk(in, content)) return false;
        std::string plain;
        if (type == DAT_FILE) {
            reader nested(content);
            if (depth >= allowed.maxNesting || !level(nested, depth + 1, plain) || !nested.atEnd()) return false;
        } else {
            if (!accepted(type, content)) return false;
            plain.swap(content);
        }
        putLong(out, type);
        putLong(out, static_cast<long>(plain.size()));
        putLong(out, static_cast<long>(plain.size()));
        out += plain;
        return true;
    }

    bool accepted(long type, const std::string& content) {
        if (type == DAT_BITMAP && allowed.bitmaps) return bitmap(content);
        if (type == DAT_SAMPLE && allowed.samples) return sample(content);
        if (type == DAT_DATA || type == infoType) return charge(static_cast<long long>(content.size()));
        return false;  // fonts, sprites, palettes, music, animations, unknown kinds
    }

    bool bitmap(const std::string& content) {
        reader in(content);
        int depth = 0, width = 0, height = 0;
        if (!in.word(depth) || !in.word(width) || !in.word(height)) return false;
        int bytesPerPixel = 0;
        for (const storedDepth& d : storedDepths)
            if (d.depth == depth) bytesPerPixel = d.bytesPerPixel;
        if (bytesPerPixel == 0) return false;
        if (width < 1 || height < 1 || width > allowed.maxSide || height > allowed.maxSide) return false;
        const long long pixels = static_cast<long long>(width) * height;
        // The loader makes the picture in its stored depth, then converts it.
        if (!charge(pixels * (bytesPerPixel + loadedBytesPerPixel) + height * 2LL * sizeof(void*) +
                    2 * sizeof(BITMAP)))
            return false;
        return pixels * bytesPerPixel == static_cast<long long>(content.size()) - 6;
    }

    bool sample(const std::string& content) {
        reader in(content);
        int bits = 0, frequency = 0;
        long length = 0;
        if (!in.word(bits) || !in.word(frequency) || !in.longValue(length)) return false;
        const int channels = bits < 0 ? 2 : 1;
        const int bytesPerValue = (bits == 8 || bits == -8) ? 1 : (bits == 16 || bits == -16) ? 2 : 0;
        // The frequency is an unsigned word: any but 0 plays.
        if (bytesPerValue == 0 || (frequency & 0xFFFF) == 0) return false;
        if (length < 1 || length > allowed.maxSampleLength) return false;
        const long long data = static_cast<long long>(length) * channels * bytesPerValue;
        if (!charge(data + static_cast<long long>(sizeof(SAMPLE)))) return false;
        return data == static_cast<long long>(content.size()) - 8;
    }

    const datafileCheck::rules& allowed;
    long long spent = 0;
};

// A file the loader can open by name that lives in memory only: no folder
// needs to be writable and nothing is left behind.
class memoryFile {
public:
    explicit memoryFile(const std::string& bytes) {
        fd = memfd_create("vorkDatafile", MFD_CLOEXEC);
        if (fd < 0) {
            spare = std::tmpfile();
            if (!spare) return;
            fd = dup(fileno(spare));
        }
        std::size_t written = 0;
        while (fd >= 0 && written < bytes.size()) {
            const ssize_t put = write(fd, bytes.data() + written, bytes.size() - written);
            if (put <= 0) {
                close(fd);
                fd = -1;
            } else {
                written += static_cast<std::size_t>(put);
            }
        }
    }
    ~memoryFile() {
        if (fd >= 0) close(fd);
        if (spare) std::fclose(spare);
    }
    memoryFile(const memoryFile&) = delete;
    memoryFile& operator=(const memoryFile&) = delete;

    bool ready() const { return fd >= 0; }
    std::string name() const { return "/proc/self/fd/" + std::to_string(fd); }

private:
    int fd = -1;
    FILE* spare = nullptr;
};

}  // namespace

datafileCheck::rules datafileCheck::pictures(int count) {
    rules r{};
    r.bitmaps = true;
    r.leadingType = DAT_BITMAP;
    r.leadingCount = count;
    r.maxNesting = 2;
    r.maxObjects = 1024;
    r.maxSide = pictureSide;
    r.budgetBytes = pictureBudget;
    return r;
}

datafileCheck::rules datafileCheck::sounds(int count) {
    rules r{};
    r.samples = true;
    r.leadingType = DAT_SAMPLE;
    r.leadingCount = count;
    r.maxNesting = 2;
    r.maxObjects = 1024;
    r.maxSampleLength = soundFrames;
    r.budgetBytes = soundBudget;
    return r;
}

bool datafileCheck::clean(const char* name, const rules& allowed, std::string& plain) {
    plain.clear();
    // A FIFO or device would block or never end; a larger file is no datafile of the game.
    std::string file;
    if (!regularFile::read(name, maxFileBytes + 1, file) || file.size() > maxFileBytes) return false;

    reader raw(file);
    long magic = 0;
    if (!raw.longValue(magic)) return false;
    std::string unpacked;
    if (magic == packedMagic) {
        if (!unpack(file.substr(4), -1, allowed.budgetBytes, unpacked)) return false;
    } else if (magic == plainMagic) {
        unpacked = file.substr(4);
    } else {
        return false;
    }
    file.clear();

    reader in(unpacked);
    walk w(allowed);
    putLong(plain, plainMagic);
    putLong(plain, DAT_MAGIC);
    // Bytes after the last object are never read by the loader either.
    if (!in.longValue(magic) || magic != DAT_MAGIC || !w.level(in, 0, plain)) {
        plain.clear();
        return false;
    }
    return true;
}

bool datafileCheck::accepts(const char* name, const rules& allowed) {
    std::string plain;
    return clean(name, allowed, plain);
}

DATAFILE* datafileCheck::load(const char* name, const rules& allowed) {
    std::string plain;
    if (!clean(name, allowed, plain)) return nullptr;
    memoryFile copy(plain);
    return copy.ready() ? load_datafile(copy.name().c_str()) : nullptr;
}
