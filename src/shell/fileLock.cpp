#include "shell/fileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

namespace {

// How long another copy may hold the lock, and how often to look again.
const int maxWaitMilliseconds = 3000;
const int retryMilliseconds = 10;

void pause(int milliseconds) {
    timespec wait{0, milliseconds * 1000000L};
    while (nanosleep(&wait, &wait) != 0 && errno == EINTR) {
    }
}

}  // namespace

fileLock::fileLock(const std::string& lockFile) : fd(-1) {
    const int opened = open(lockFile.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    if (opened < 0) return;
    // Polled rather than blocking, so neither a stuck copy nor a signal can hold the game here.
    for (int waited = 0; waited <= maxWaitMilliseconds; waited += retryMilliseconds) {
        if (flock(opened, LOCK_EX | LOCK_NB) == 0) {
            fd = opened;
            return;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) break;
        pause(retryMilliseconds);
    }
    close(opened);
}

fileLock::~fileLock() {
    if (fd >= 0) close(fd);  // closing releases the lock
}
