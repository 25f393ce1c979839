#ifndef VORK_SHELL_FILELOCK_H
#define VORK_SHELL_FILELOCK_H

#include <string>

// An exclusive lock between copies of the game on a lock file (made when
// missing and left in place), held from construction to destruction. A copy
// that holds it longer than a few seconds is taken to be stuck, and the lock
// is then done without, as it is where no lock file can be made: the work
// under it must stay safe without (a later save merges again).
class fileLock {
public:
    explicit fileLock(const std::string& lockFile);
    ~fileLock();
    fileLock(const fileLock&) = delete;
    fileLock& operator=(const fileLock&) = delete;

    bool held() const { return fd >= 0; }

private:
    int fd;
};

#endif
