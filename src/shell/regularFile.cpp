/*
 * Reads the game's files only after an open descriptor shows them to be regular. read gathers a
 * bounded prefix in 4 KB blocks, and forEachLine streams lines to a callback while holding at most
 * maxLine bytes of any one line.
 */
#include "shell/regularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

// An open regular file, or -1. Non-blocking, so that a FIFO put there after
// any earlier look cannot hold the open; what it is only counts once it is open.
int openRegular(const char* name) {
    if (!name) return -1;
    const int fd = open(name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

bool regularFile::read(const char* name, std::size_t limit, std::string& text) {
    text.clear();
    const int fd = openRegular(name);
    if (fd < 0) return false;
    char block[4096];
    bool whole = true;
    while (text.size() < limit) {
        // Asks for no more than what remains of the limit, so text never exceeds it; with limit
        // 5000, after 4096 bytes it asks for 904.
        const std::size_t want = limit - text.size() < sizeof block ? limit - text.size() : sizeof block;
        const ssize_t got = ::read(fd, block, want);
        if (got < 0 && errno == EINTR) continue;
        // A read error discards everything already gathered, so the caller never gets part of a
        // file.
        if (got < 0) whole = false;
        if (got <= 0) break;
        text.append(block, static_cast<std::size_t>(got));
    }
    close(fd);
    if (!whole) text.clear();
    return whole;
}

bool regularFile::forEachLine(const char* name, std::size_t maxLine,
                              const std::function<void(const std::string&)>& take) {
    const int fd = openRegular(name);
    if (fd < 0) return false;
    std::string line;
    bool overlong = false;
    char block[4096];
    while (true) {
        const ssize_t got = ::read(fd, block, sizeof block);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        for (ssize_t i = 0; i < got; ++i) {
            if (block[i] == '\n') {
                if (!overlong) take(line);
                line.clear();
                overlong = false;
            } else if (line.size() < maxLine) {
                line.push_back(block[i]);
            } else {
                overlong = true;
            }
        }
    }
    close(fd);
    // A last line with no newline is still passed on, unless it is empty or overlong.
    if (!overlong && !line.empty()) take(line);
    return true;
}
