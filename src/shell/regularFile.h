#ifndef VORK_SHELL_REGULARFILE_H
#define VORK_SHELL_REGULARFILE_H

#include <cstddef>
#include <functional>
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
    // Hands each line of a regular file (without its line end) to `take`, in
    // order, the last one also without a line end. A line longer than
    // `maxLine` is skipped whole and never held, so a file of any size is read
    // in little memory. False when the file is missing, not a regular file or
    // unreadable from the start; a read error later ends the lines there.
    static bool forEachLine(const char* name, std::size_t maxLine, const std::function<void(const std::string&)>& take);
};

#endif
