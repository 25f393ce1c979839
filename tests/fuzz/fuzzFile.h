#ifndef VORK_TESTS_FUZZ_FUZZFILE_H
#define VORK_TESTS_FUZZ_FUZZFILE_H

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

// The game reads its files by name, so each input goes into a file of this
// process's own (in memory where the machine offers it).
inline std::string fuzzPath(const char* name) {
    const char* dir = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    return std::string(dir) + "/vorkFuzz" + std::to_string(getpid()) + "-" + name;
}

inline void writeInput(const std::string& path, const unsigned char* data, size_t size) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();
    if (size && std::fwrite(data, 1, size, f) != size) std::abort();
    if (std::fclose(f) != 0) std::abort();
}

// A finding: libFuzzer saves the input that led here.
inline void fuzzFault(const char* what) {
    std::fprintf(stderr, "fuzz finding: %s\n", what);
    std::abort();
}

#endif
