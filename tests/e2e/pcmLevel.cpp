// vorkPcmLevel: how loud a stretch of a recording is. The window tests let
// the game play into ALSA's file plugin, which writes the stream as the
// library's sound driver opens it: 16-bit unsigned little-endian samples.
// Prints the root mean square of the samples around their mean, the largest
// distance from that mean and how many samples sit at full scale (the lowest
// or highest value, where the mix clips), for bytes FROM to TO ("end" for the
// end).
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <recording> <from byte> <to byte | end>\n", argv[0]);
        return 2;
    }
    FILE* f = std::fopen(argv[1], "rb");
    if (!f) {
        std::fprintf(stderr, "vorkPcmLevel: cannot read %s\n", argv[1]);
        return 1;
    }
    const long from = std::atol(argv[2]) & ~1L;
    std::fseek(f, 0, SEEK_END);
    const long size = std::ftell(f);
    const long to = std::strcmp(argv[3], "end") == 0 ? size : std::min(size, std::atol(argv[3]));
    std::vector<unsigned char> bytes(to > from ? static_cast<size_t>(to - from) : 0);
    std::fseek(f, from, SEEK_SET);
    const size_t got = std::fread(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    const size_t count = got / 2;
    if (count == 0) {
        std::printf("0 0 0\n");
        return 0;
    }
    double sum = 0;
    for (size_t i = 0; i < count; i++) sum += bytes[2 * i] | (bytes[2 * i + 1] << 8);
    const double mean = sum / count;
    const int lowest = 0, highest = 0xffff;
    double squares = 0, peak = 0;
    long clipped = 0;
    for (size_t i = 0; i < count; i++) {
        const int sample = bytes[2 * i] | (bytes[2 * i + 1] << 8);
        const double d = sample - mean;
        squares += d * d;
        peak = std::max(peak, std::fabs(d));
        if (sample == lowest || sample == highest) clipped++;
    }
    std::printf("%ld %ld %ld\n", std::lround(std::sqrt(squares / count)), std::lround(peak), clipped);
    return 0;
}
