// Draws VORK's application icon, the title's V in its fire colours on the
// menu's night sky, at the given sizes and writes each as a PNG file; or, for
// the game's window, as an XPM picture in a C++ source that hands it to
// Allegro before the window opens.
// Usage: vorkIcons <output folder> <size>...   (writes vork-<size>.png)
//        vorkIcons --window-icon <file.cpp> <size>
// The pictures are computed, not painted: every size comes from the same
// shapes, sampled 4x4 times per pixel for smooth edges, so the output is the
// same on every machine.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

// Colour channels run from 0 to 255 and alpha from 0 to 1. The drawing code uses alpha as
// coverage, so a sample is either fully present or absent.
struct rgba {
    float r, g, b, a;
};

// A position in the unit square, with x to the right and y down.
struct point {
    float x, y;
};

// The shapes, in a unit square with y down.
const float plateMargin = 0.04f;
// Radius of the plate's rounded corners in unit-square terms; plateDepth measures against it.
const float plateCorner = 0.2f;
// The seven corners of the V, traced around its edge. sample() takes vertex 0 as the top and
// vertex 5 as the bottom of the fire gradient, so reordering the list changes the colouring.
const std::vector<point> letterV = {{0.15f, 0.2f}, {0.39f, 0.2f}, {0.5f, 0.56f}, {0.61f, 0.2f},
                                    {0.85f, 0.2f}, {0.59f, 0.83f}, {0.41f, 0.83f}};
// The ink band lies only outside the letter, because sample() tests for the inside first.
const float outlineWidth = 0.035f;
const point glowCentre = {0.5f, 0.5f};
const float glowRadius = 0.46f;
// At the glow centre the sky moves 45% of the way to glowColour, and this falls off with the
// square of the distance.
const float glowStrength = 0.45f;

// The title's colours.
const rgba skyTop = {8, 8, 30, 1};
const rgba skyBottom = {64, 22, 76, 1};
const rgba rim = {200, 130, 60, 1};
const rgba glowColour = {120, 220, 255, 1};
const rgba fireTop = {255, 244, 130, 1};
const rgba fireBottom = {255, 96, 24, 1};
const rgba ink = {40, 10, 4, 1};
// Band just inside the plate edge, measured in plateDepth units, that is painted with the rim
// colour.
const float rimWidth = 0.02f;

// Gives 16 samples per pixel, so the alpha of an edge pixel comes in steps of 1/16.
const int samplesPerSide = 4;
const int smallestSize = 16;
const int largestSize = 1024;

// Linear blend of all four channels: t = 0 gives a, t = 1 gives b. t is not clamped here.
rgba mix(const rgba& a, const rgba& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Even-odd ray test: each edge crossing to the right of p flips the result. The straddle check
// guarantees b.y != a.y before the division.
bool insidePolygon(const std::vector<point>& poly, point p) {
    bool inside = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const point& a = poly[i];
        const point& b = poly[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

// Projects p onto the line, then clamps t to keep the foot on the segment. For example, p = (0.5,
// 0.5) with a = (0, 0) and b = (1, 0) gives t = 0.5 and distance 0.5.
float distanceToSegment(point p, point a, point b) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    float t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy);
    t = std::clamp(t, 0.0f, 1.0f);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

float distanceToOutline(const std::vector<point>& poly, point p) {
    float best = 1e9f;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
        best = std::min(best, distanceToSegment(p, poly[j], poly[i]));
    return best;
}

// How far inside the rounded plate a point lies (negative outside).
float plateDepth(point p) {
    // Rounded-box distance: q is the offset from an inner rectangle of half-size 0.26. At the
    // centre q = (-0.26, -0.26), so depth = 0.2 + 0.26 = 0.46. At (0.04, 0.5) q = (0.2, -0.26), so
    // outside = 0.2 and depth = 0.
    const float half = 0.5f - plateMargin;
    const float qx = std::fabs(p.x - 0.5f) - (half - plateCorner);
    const float qy = std::fabs(p.y - 0.5f) - (half - plateCorner);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f);
    return plateCorner - outside;
}

// The colour of one sample point.
rgba sample(point p) {
    // The order of the tests sets the layering: transparent outside the plate, then the rim over
    // everything, then the fire fill, then the ink outline, then sky and glow.
    const float depth = plateDepth(p);
    if (depth < 0) return {0, 0, 0, 0};
    if (depth < rimWidth) return rim;
    if (insidePolygon(letterV, p)) {
        // Maps y from the V's top (0.2) to its bottom (0.83) onto 0 to 1. For example, y = 0.515
        // gives t = 0.5.
        const float t = (p.y - letterV[0].y) / (letterV[5].y - letterV[0].y);
        return mix(fireTop, fireBottom, std::clamp(t, 0.0f, 1.0f));
    }
    if (distanceToOutline(letterV, p) < outlineWidth) return ink;
    // The vertical sky gradient uses y itself as the blend factor, since the plate spans 0 to 1.
    rgba sky = mix(skyTop, skyBottom, p.y);
    // Distance from the glow centre as a fraction of glowRadius. For example, d = 0.5 gives a
    // blend of 0.45 × 0.25 ≈ 0.11.
    const float d = std::hypot(p.x - glowCentre.x, p.y - glowCentre.y) / glowRadius;
    if (d < 1) sky = mix(sky, glowColour, glowStrength * (1 - d) * (1 - d));
    return sky;
}

// RGBA bytes, row by row, each pixel the average of its samples.
std::vector<uint8_t> drawIcon(int size) {
    std::vector<uint8_t> pixels;
    pixels.reserve(static_cast<size_t>(size) * size * 4);
    // Spacing between samples. The +0.5 below centres each sample in its sub-cell. For example, at
    // size 16, step = 1/64 and pixel 0 samples at 0.5/64 through 3.5/64.
    const float step = 1.0f / (size * samplesPerSide);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            rgba sum = {0, 0, 0, 0};
            for (int sy = 0; sy < samplesPerSide; ++sy) {
                for (int sx = 0; sx < samplesPerSide; ++sx) {
                    const point p = {(x * samplesPerSide + sx + 0.5f) * step, (y * samplesPerSide + sy + 0.5f) * step};
                    const rgba c = sample(p);
                    // Colour is weighted by alpha so that transparent samples add nothing rather
                    // than darkening edges.
                    sum = {sum.r + c.r * c.a, sum.g + c.g * c.a, sum.b + c.b * c.a, sum.a + c.a};
                }
            }
            const float alpha = sum.a / (samplesPerSide * samplesPerSide);
            // Dividing by the summed alpha restores straight colour. For example, 8 rim samples
            // and 8 empty ones give r = 1600/8 = 200 and alpha = 0.5, stored as 128. A fully empty
            // pixel stores 0,0,0,0.
            const float unmix = sum.a > 0 ? 1.0f / sum.a : 0.0f;
            // The byte order is R, G, B, A, matching colour type 6 in the PNG header.
            for (float channel : {sum.r * unmix, sum.g * unmix, sum.b * unmix, alpha * 255.0f})
                pixels.push_back(static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 255.0f))));
        }
    }
    return pixels;
}

// ---- A small PNG writer: one IDAT of stored (uncompressed) deflate blocks.

uint32_t crc32(const uint8_t* data, size_t length, uint32_t crc = 0) {
    // The lookup table is built once, on the first call, from the reflected CRC-32 polynomial that
    // PNG uses.
    static uint32_t table[256];
    static bool tableMade = false;
    if (!tableMade) {
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
        tableMade = true;
    }
    // The CRC is inverted before and after processing, so passing an earlier result as crc
    // continues that checksum.
    crc = ~crc;
    for (size_t i = 0; i < length; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void putBigEndian(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

void putChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    putBigEndian(out, static_cast<uint32_t>(data.size()));
    // The chunk CRC covers the type and the data but not the length, so both are gathered into one
    // buffer.
    std::vector<uint8_t> typed(type, type + 4);
    typed.insert(typed.end(), data.begin(), data.end());
    out.insert(out.end(), typed.begin(), typed.end());
    putBigEndian(out, crc32(typed.data(), typed.size()));
}

std::vector<uint8_t> zlibStored(const std::vector<uint8_t>& raw) {
    // A stored block's LEN field is 16 bits wide, so 65535 is the most bytes one block can hold.
    const size_t blockLimit = 65535;
    // zlib header: deflate with a 32K window. 0x7801 = 31 × 991, which satisfies the header check.
    std::vector<uint8_t> out = {0x78, 0x01};
    size_t at = 0;
    // A do-while, so even empty input yields one final block.
    do {
        const size_t length = std::min(blockLimit, raw.size() - at);
        const bool last = at + length == raw.size();
        // BFINAL in bit 0 with BTYPE 00 (stored). The rest of the byte is the padding up to the
        // byte boundary.
        out.push_back(last ? 1 : 0);
        // LEN is little-endian, followed by NLEN, its one's complement.
        out.push_back(static_cast<uint8_t>(length & 0xFF));
        out.push_back(static_cast<uint8_t>(length >> 8));
        out.push_back(static_cast<uint8_t>(~length & 0xFF));
        out.push_back(static_cast<uint8_t>((~length >> 8) & 0xFF));
        out.insert(out.end(), raw.begin() + at, raw.begin() + at + length);
        at += length;
    } while (at < raw.size());
    // Adler-32 of the uncompressed bytes, modulo 65521, written big-endian after the blocks.
    uint32_t a = 1, b = 0;
    for (uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    putBigEndian(out, (b << 16) | a);
    return out;
}

std::vector<uint8_t> encodePng(int size, const std::vector<uint8_t>& pixels) {
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    putBigEndian(header, static_cast<uint32_t>(size));
    putBigEndian(header, static_cast<uint32_t>(size));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter, no interlace
    putChunk(png, "IHDR", header);
    std::vector<uint8_t> rows;
    // Each scanline is preceded by a filter byte. For example, size 16 gives 65-byte rows and 1040
    // bytes in all, which fits in one stored block.
    const size_t rowBytes = static_cast<size_t>(size) * 4;
    for (int y = 0; y < size; ++y) {
        rows.push_back(0);  // filter: none
        rows.insert(rows.end(), pixels.begin() + y * rowBytes, pixels.begin() + (y + 1) * rowBytes);
    }
    putChunk(png, "IDAT", zlibStored(rows));
    putChunk(png, "IEND", {});
    return png;
}

// ---- The window icon: an XPM picture, which has no partial transparency, so
// a pixel is either the icon's colour or none.

const uint8_t opaqueFrom = 128;
// Each pixel gets a two-character code: index / 62 picks the first letter and index % 62 the
// second. For example, 0 → "aa" (kept for None) and 63 → "bb".
const char xpmLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
// sizeof counts the terminating null, hence the minus one.
const int xpmLetterCount = sizeof xpmLetters - 1;

std::string xpmCode(int index) {
    return std::string(1, xpmLetters[index / xpmLetterCount]) + xpmLetters[index % xpmLetterCount];
}

std::string windowIconSource(int size, const std::vector<uint8_t>& pixels) {
    // New colours get index codes.size() + 1, so index 0 stays reserved for transparent pixels.
    std::map<uint32_t, int> codes;  // colour to its index, in order of first use
    std::vector<std::string> colourLines = {"\"" + xpmCode(0) + " c None\""};
    std::vector<std::string> rows;
    for (int y = 0; y < size; ++y) {
        std::string row;
        for (int x = 0; x < size; ++x) {
            const uint8_t* p = &pixels[(static_cast<size_t>(y) * size + x) * 4];
            // Alpha of 128 or more counts as opaque. Anything lower becomes None.
            if (p[3] < opaqueFrom) {
                row += xpmCode(0);
                continue;
            }
            // The colour is packed as 0xRRGGBB. Alpha is dropped here.
            const uint32_t rgb = (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
            auto found = codes.find(rgb);
            if (found == codes.end()) {
                found = codes.emplace(rgb, static_cast<int>(codes.size()) + 1).first;
                char hex[8];
                std::snprintf(hex, sizeof hex, "#%06X", static_cast<unsigned>(rgb));
                colourLines.push_back("\"" + xpmCode(found->second) + " c " + hex + "\"");
            }
            row += xpmCode(found->second);
        }
        rows.push_back("\"" + row + "\"");
    }
    std::string text =
        "// Made by vorkIcons: the game's window icon, which Allegro shows for the\n"
        "// window it opens when it is set before the library starts.\n"
        "extern \"C\" void* allegro_icon;\n\n"
        "namespace {\n\n"
        "const char* windowIconXpm[] = {\n";
    // The XPM values line: width, height, number of colours, and characters per pixel (2).
    text += "    \"" + std::to_string(size) + " " + std::to_string(size) + " " + std::to_string(colourLines.size()) +
            " 2\",\n";
    for (const std::string& line : colourLines) text += "    " + line + ",\n";
    for (const std::string& line : rows) text += "    " + line + ",\n";
    text +=
        "};\n\n"
        "__attribute__((constructor)) void setWindowIcon() { allegro_icon = windowIconXpm; }\n\n"
        "}  // namespace\n";
    return text;
}

bool writeFile(const std::string& name, const std::vector<uint8_t>& bytes) {
    FILE* f = std::fopen(name.c_str(), "wb");
    if (!f) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose is checked too, since buffered data may fail only when it is flushed.
    return std::fclose(f) == 0 && written;
}

bool writeFile(const std::string& name, const std::string& text) {
    return writeFile(name, std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace

// A size from the command line; 0 when it is out of range.
int readSize(const char* text) {
    // atoi gives 0 for text that is not a number, which falls below smallestSize and is rejected.
    const int size = std::atoi(text);
    if (size >= smallestSize && size <= largestSize) return size;
    std::fprintf(stderr, "vorkIcons: size %s is not from %d to %d\n", text, smallestSize, largestSize);
    return 0;
}

int main(int argc, char** argv) {
    // --window-icon needs exactly a file and one size. Otherwise the arguments are a folder
    // followed by at least one size.
    if (argc < 3 || (std::string(argv[1]) == "--window-icon" && argc != 4)) {
        std::fprintf(stderr, "usage: %s <output folder> <size>...\n       %s --window-icon <file.cpp> <size>\n",
                     argv[0], argv[0]);
        return 2;
    }
    if (std::string(argv[1]) == "--window-icon") {
        const int size = readSize(argv[3]);
        if (!size) return 2;
        if (writeFile(argv[2], windowIconSource(size, drawIcon(size)))) return 0;
        std::fprintf(stderr, "vorkIcons: cannot write %s\n", argv[2]);
        return 1;
    }
    // Sizes are handled in order, and the first bad size or failed write stops the run. Files
    // already written stay. The folder is not created.
    for (int i = 2; i < argc; ++i) {
        const int size = readSize(argv[i]);
        if (!size) return 2;
        const std::string name = std::string(argv[1]) + "/vork-" + std::to_string(size) + ".png";
        if (!writeFile(name, encodePng(size, drawIcon(size)))) {
            std::fprintf(stderr, "vorkIcons: cannot write %s\n", name.c_str());
            return 1;
        }
    }
    return 0;
}
