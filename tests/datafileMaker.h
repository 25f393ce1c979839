#ifndef VORK_TESTS_DATAFILEMAKER_H
#define VORK_TESTS_DATAFILEMAKER_H

// Writes datafiles byte by byte, whole or damaged on purpose, so that the
// tests need no binary files: every damaged file the datafile check must
// refuse is made here from a recipe.
#include <functional>
#include <string>
#include <vector>

class datafileMaker {
public:
    // Big-endian numbers as the library stores them.
    static std::string long32(long value);
    static std::string word16(int value);

    // An object's chunk: plain, or packed with the library's LZSS.
    static std::string plainChunk(const std::string& content);
    static std::string packedChunk(const std::string& content);
    // A chunk whose header states other sizes than its content has.
    static std::string chunkStating(long stored, long unpacked, const std::string& content);
    // The library's LZSS stream of `content` (all bytes sent as they are).
    static std::string lzss(const std::string& content);

    // One object: its properties (id and text), its type and its chunk.
    static std::string object(long type, const std::string& chunk,
                              const std::vector<std::pair<long, std::string>>& properties = {});
    static std::string level(const std::vector<std::string>& objects);
    // A whole file around a top level, plain or packed as a whole.
    static std::string file(const std::string& level);
    static std::string packedFile(const std::string& level);

    // A picture's content: depth, width, height, then the pixels as the
    // loader reads them for that depth (`rgb` repeated for 24 and 32 bits).
    static std::string picture(int depth, int width, int height, unsigned rgb = 0x336699);
    static std::string sample(int bits, int frequency, long length);

    // The pictures the game needs (4 by 4, 24 bits), as plain objects.
    static std::vector<std::string> gamePictures();

    struct recipe {
        const char* name;
        std::function<std::string()> make;
    };
    // Files the loader chokes on (a crash, a hang, gigabytes allocated or
    // memory freed twice), each from the kinds of damage found so far.
    static const std::vector<recipe>& damaged();
};

#endif
