#include "shell/datafileCheck.h"

#include <allegro.h>
#include <cstdint>
#include <vector>

namespace {

bool readLong(PACKFILE* f, long& value) {
    unsigned char bytes[4];
    if (pack_fread(bytes, 4, f) != 4) return false;
    const unsigned long v = (static_cast<unsigned long>(bytes[0]) << 24) | (bytes[1] << 16) | (bytes[2] << 8) | bytes[3];
    value = static_cast<long>(static_cast<int32_t>(v));  // stored big-endian and signed
    return true;
}

bool skipBytes(PACKFILE* f, long count) {
    char scratch[4096];
    while (count > 0) {
        const long step = count < static_cast<long>(sizeof scratch) ? count : static_cast<long>(sizeof scratch);
        if (pack_fread(scratch, step, f) != step) return false;
        count -= step;
    }
    return true;
}

bool readWord(PACKFILE* f, int& value) {
    unsigned char bytes[2];
    if (pack_fread(bytes, 2, f) != 2) return false;
    value = (bytes[0] << 8) | bytes[1];
    return true;
}

const long bitmapHeaderBytes = 6;

// A plain bitmap chunk starts with colour depth, width and height. The loader
// misbehaves on a depth it does not know, so that and a pixel count larger
// than the chunk are refused here.
bool bitmapHeaderFits(PACKFILE* f, long chunkLength) {
    int depth = 0, width = 0, height = 0;
    if (chunkLength < bitmapHeaderBytes || !readWord(f, depth) || !readWord(f, width) || !readWord(f, height))
        return false;
    long bytesPerPixel = 0;
    switch (static_cast<int16_t>(depth)) {
        case 8: bytesPerPixel = 1; break;
        case 15: case 16: bytesPerPixel = 2; break;
        case 24: case 32: bytesPerPixel = 3; break;  // 32-bit pictures are stored without alpha
        case -32: bytesPerPixel = 4; break;          // ... or with it
        default: return false;
    }
    if (width < 1 || height < 1) return false;
    return static_cast<long long>(width) * height * bytesPerPixel <= chunkLength - bitmapHeaderBytes;
}

const long sampleHeaderBytes = 8;

// A sample chunk starts with its bits per sample (negative for stereo), its
// rate and its length in samples; the loader reads that many samples
// whatever the chunk holds, so they must fit.
bool sampleHeaderFits(PACKFILE* f, long chunkLength) {
    int bits = 0, rate = 0;
    long length = 0;
    if (chunkLength < sampleHeaderBytes || !readWord(f, bits) || !readWord(f, rate) || !readLong(f, length))
        return false;
    long channels = 1;
    int size = static_cast<int16_t>(bits);
    if (size < 0) {
        channels = 2;
        size = -size;
    }
    if ((size != 8 && size != 16) || rate < 1 || length < 1) return false;
    return static_cast<long long>(length) * channels * (size / 8) <= chunkLength - sampleHeaderBytes;
}

// One level of objects: the object count, then per object its properties, its
// type and its data chunk. `types` receives the types of this level.
bool walkObjects(PACKFILE* f, std::vector<long>* types) {
    long count = 0;
    if (!readLong(f, count) || count < 0) return false;
    for (long i = 0; i < count; ++i) {
        long type = 0;
        if (!readLong(f, type)) return false;
        while (type == DAT_PROPERTY) {
            long propertyType = 0, length = 0;
            if (!readLong(f, propertyType) || !readLong(f, length) || length < 0 || !skipBytes(f, length)) return false;
            if (!readLong(f, type)) return false;
        }
        if (type == DAT_END) return false;  // no loader exists for it
        if (types) types->push_back(type);
        if (type == DAT_FILE) {
            // A nested datafile: walk its chunk the same way.
            PACKFILE* chunk = pack_fopen_chunk(f, FALSE);
            if (!chunk) return false;
            const bool whole = walkObjects(chunk, nullptr);
            pack_fclose_chunk(chunk);
            if (!whole) return false;
        } else {
            // The chunk header gives its bytes in the file and its bytes after
            // unpacking, negative when packed. The loader reads as many bytes
            // as the unpacked size of a plain chunk, and the stored size of a
            // packed one; the walk takes the same steps.
            long stored = 0, unpacked = 0;
            if (!readLong(f, stored) || !readLong(f, unpacked)) return false;
            long length = unpacked >= 0 ? unpacked : stored;
            if (length < 0) return false;
            if (type == DAT_BITMAP && unpacked >= 0) {
                if (!bitmapHeaderFits(f, length)) return false;
                length -= bitmapHeaderBytes;
            } else if (type == DAT_SAMPLE && unpacked >= 0) {
                if (!sampleHeaderFits(f, length)) return false;
                length -= sampleHeaderBytes;
            }
            if (!skipBytes(f, length)) return false;
        }
    }
    return true;
}

}  // namespace

bool datafileCheck::holdsPictures(const char* name, int count) { return holds(name, count, DAT_BITMAP); }

bool datafileCheck::holdsSamples(const char* name, int count) { return holds(name, count, DAT_SAMPLE); }

bool datafileCheck::holds(const char* name, int count, long type) {
    if (!name) return false;
    PACKFILE* f = pack_fopen(name, F_READ_PACKED);
    if (!f) return false;
    long magic = 0;
    std::vector<long> types;
    const bool whole = readLong(f, magic) && magic == DAT_MAGIC && walkObjects(f, &types);
    pack_fclose(f);
    if (!whole || types.size() < static_cast<size_t>(count)) return false;
    for (int i = 0; i < count; ++i)
        if (types[i] != type) return false;
    return true;
}
