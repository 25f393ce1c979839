#ifndef VORK_SHELL_DATAFILECHECK_H
#define VORK_SHELL_DATAFILECHECK_H

#include <allegro.h>

#include <string>

// Stands between a datafile on disk and the library's loader. The loader
// trusts every count, type, size and length in a file: a damaged one makes it
// allocate gigabytes, free memory twice, call a loader for a kind of object it
// cannot read or recurse until the stack runs out. Its unpacker also reads
// memory it never set for some packed streams, so no look at a packed file
// through the library can tell what the loader will see in it.
//
// So the check reads the file itself, unpacks packed parts with an unpacker
// that refuses such streams, and accepts only the kinds of object the game
// uses, each whole and of a sane size, within a memory budget. The loader then
// reads a plain copy the check wrote from what it accepted, never the file.
class datafileCheck {
public:
    // What a datafile may hold. Raw data objects (the packer's own notes) are
    // always allowed; so are properties on every object.
    struct rules {
        bool bitmaps;           // pictures of 8, 15, 16, 24 or 32 bits
        bool samples;           // 8- or 16-bit sounds, mono or stereo
        long leadingType;       // objects 0 to leadingCount-1 of the top level are of this type
        int leadingCount;
        int maxNesting;         // datafiles inside datafiles, this many levels deep at most
        int maxObjects;         // objects per level
        int maxSide;            // a picture's width and height
        long maxSampleLength;   // a sound's frames
        long long budgetBytes;  // the memory the loaded file may take in all
    };

    // picData.dat: `count` pictures first.
    static rules pictures(int count);
    // A sound datafile: `count` samples first.
    static rules sounds(int count);

    // The named regular file as a plain datafile holding what it holds, or
    // false when the rules refuse it.
    static bool clean(const char* name, const rules& allowed, std::string& plain);
    static bool accepts(const char* name, const rules& allowed);
    // Loads the named file's plain copy; null when the rules refuse the file.
    static DATAFILE* load(const char* name, const rules& allowed);
};

#endif
