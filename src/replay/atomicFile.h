#ifndef VORK_REPLAY_ATOMICFILE_H
#define VORK_REPLAY_ATOMICFILE_H

#include <string>

// Writes a file whole or not at all: the bytes go to a new temporary file in
// the same folder (created exclusively, so never through a link someone put
// there), which is then renamed over the target. A crash leaves the old file
// or the new one, never half of one.
class atomicFile {
public:
    // False, with the target untouched and no temporary file left, when the
    // folder cannot be written.
    static bool replace(const std::string& path, const std::string& bytes);
};

#endif
