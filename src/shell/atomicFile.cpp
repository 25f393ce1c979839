#include "shell/atomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Per-user configuration is the player's own.
const mode_t folderMode = 0700;
const mode_t fileMode = 0644;
// Names taken by other saves (or planted there) before one is free.
const int maxNameTries = 100;

// A name beside `file` that no other save of this or another copy picks.
std::string temporaryName(const std::string& file) {
    static std::atomic<unsigned> counter{0};
    return file + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
}

bool writeAll(int fd, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t put = ::write(fd, text.data() + written, text.size() - written);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        written += static_cast<std::size_t>(put);
    }
    return true;
}

// A fresh file of its own: O_EXCL never opens what is there already, a link
// included, so nothing is written through one.
int createFresh(const std::string& file, std::string& name) {
    for (int tries = 0; tries < maxNameTries; ++tries) {
        name = temporaryName(file);
        const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, fileMode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// The rename itself reaches the disk only with its folder.
void syncFolderOf(const std::string& file) {
    const std::string folder = fs::path(file).parent_path().string();
    const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

}  // namespace

bool atomicFile::makeFolder(const std::string& folder) {
    if (folder.empty()) return true;
    // Each missing folder on the way, from the top down.
    const fs::path whole = fs::path(folder).lexically_normal();
    fs::path made;
    for (const fs::path& part : whole) {
        made /= part;
        if (part.empty() || part == made.root_path()) continue;
        if (mkdir(made.c_str(), folderMode) != 0 && errno != EEXIST) return false;
    }
    struct stat info;
    return stat(whole.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool atomicFile::makeFolderOf(const std::string& file) { return makeFolder(fs::path(file).parent_path().string()); }

bool atomicFile::write(const std::string& file, const std::string& text) {
    if (file.empty() || !makeFolderOf(file)) return false;
    std::string temporary;
    const int fd = createFresh(file, temporary);
    if (fd < 0) return false;
    // The contents are on the disk before the name points at them.
    const bool whole = writeAll(fd, text) && fsync(fd) == 0;
    if (close(fd) != 0 || !whole || std::rename(temporary.c_str(), file.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    syncFolderOf(file);
    return true;
}
