#ifndef VORK_SHELL_ATOMICFILE_H
#define VORK_SHELL_ATOMICFILE_H

#include <string>

// The one way the game writes a file (settings, scores, anything later): the
// file's folder is made first when missing, the new contents go into a fresh
// temporary file beside it, and that is renamed over the old one. Whatever
// stops the game half-way, the old file stays whole; nothing is ever written
// through a link, and a folder or anything else in the file's place is left
// alone.
class atomicFile {
public:
    // Makes `folder` and any missing parents, owner-only as per-user
    // configuration is; true when it is a folder afterwards. An empty name is
    // the working directory, which is there.
    static bool makeFolder(const std::string& folder);
    // The same for the folder `file` lives in.
    static bool makeFolderOf(const std::string& file);

    // Replaces `file` with `text`. False, with the old file untouched and no
    // temporary file left, when the folder cannot be made or written, or
    // something that is not a file stands in the way.
    static bool write(const std::string& file, const std::string& text);
};

#endif
