#ifndef VORK_SHELL_SETTINGSFILE_H
#define VORK_SHELL_SETTINGSFILE_H

#include <string>

#include "shell/settings.h"

// The settings file's format, read and written. A file holds one
// "name value" pair per line: the game's fifteen first, then the two
// volumes, the mute, the pad's lines, the scale choice, the full screen
// and the game speed; each newer line follows the older ones, so an older
// game skips what it does not know, and a newer file reads here the same way.
class settingsFile {
public:
    // Reads `text` over `into`. A malformed value, or one the game cannot use
    // (a screen mode the mode selector would not offer, a key code or
    // threshold out of range), loses only its own setting, which keeps the
    // value `into` had; an unknown name or stray token is skipped.
    static void parse(const std::string& text, settings& into);
    // Every setting, in the file's order.
    static std::string format(const settings& values);

    // The named file read over `into`: only a regular file, only its first
    // 64 KB. False, with `into` untouched, when there is no such file.
    static bool load(const std::string& fileName, settings& into);
    // Written through the one careful writer, which makes the folder first
    // when it is missing; false when it cannot be written (or a folder stands
    // in its place), and then the file on disk is unchanged.
    static bool save(const std::string& fileName, const settings& values);
};

#endif
