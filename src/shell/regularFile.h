#ifndef VORK_SHELL_REGULARFILE_H
#define VORK_SHELL_REGULARFILE_H

#include <cstddef>
#include <string>

// The game's own files are only ever read when they are regular files: a
// folder, a FIFO, a device or a socket of the same name counts as missing, so
// no read can fail half-way with an exception, block on a pipe or run for
// ever on /dev/zero.
class regularFile {
public:
    // The first `limit` bytes of a regular file (all of a shorter one). False,
    // with `text` empty, when the file is missing, not a regular file or unreadable.
    static bool read(const char* name, std::size_t limit, std::string& text);
    // Writes `text` as a new regular file of that name. A stale file or link
    // of the name is replaced; anything else there (a folder) makes it fail.
    // False when the file could not be written whole; nothing is left then.
    static bool create(const char* name, const std::string& text);
};

#endif
