/*
 * Replaces path's contents by writing the bytes to path plus ".tmp" and renaming that over path;
 * an empty path fails, and a failed rename removes the temporary.
 */
#include "replay/atomicFile.h"

#include <cstdio>

#include "shell/regularFile.h"

bool atomicFile::replace(const std::string& path, const std::string& bytes) {
    if (path.empty()) return false;
    const std::string temporary = path + ".tmp";
    if (!regularFile::create(temporary.c_str(), bytes)) return false;
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}
