#include "shell/regularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

bool regularFile::read(const char* name, std::size_t limit, std::string& text) {
    text.clear();
    if (!name) return false;
    // Non-blocking, so that a FIFO put there after any earlier look cannot
    // hold the open; what it is only counts once it is open.
    const int fd = open(name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        return false;
    }
    char block[4096];
    bool whole = true;
    while (text.size() < limit) {
        const std::size_t want = limit - text.size() < sizeof block ? limit - text.size() : sizeof block;
        const ssize_t got = ::read(fd, block, want);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) whole = false;
        if (got <= 0) break;
        text.append(block, static_cast<std::size_t>(got));
    }
    close(fd);
    if (!whole) text.clear();
    return whole;
}

bool regularFile::create(const char* name, const std::string& text) {
    if (!name) return false;
    unlink(name);  // a stale file or link of the name; a folder stays and the open fails
    const int fd = open(name, O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t put = write(fd, text.data() + written, text.size() - written);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) break;
        written += static_cast<std::size_t>(put);
    }
    const bool whole = close(fd) == 0 && written == text.size();
    if (!whole) unlink(name);
    return whole;
}
