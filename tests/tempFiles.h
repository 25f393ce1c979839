// Files for tests that read and write the game's files: a fresh folder per
// use, and whole files written and read back as bytes.
#ifndef VORK_TESTS_TEMPFILES_H
#define VORK_TESTS_TEMPFILES_H

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace tempFiles {

inline std::filesystem::path makeFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vorkTestXXXXXX").string();
    const char* made = mkdtemp(pattern.data());
    if (!made) throw std::runtime_error("mkdtemp failed");
    return std::filesystem::path(made);
}

inline void write(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

inline std::string read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace tempFiles

#endif
