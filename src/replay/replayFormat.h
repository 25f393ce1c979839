#ifndef VORK_REPLAY_REPLAYFORMAT_H
#define VORK_REPLAY_REPLAYFORMAT_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// What a replay holds besides the input of its frames, and the numbers that
// bound its file. The layout of the bytes is told in the README ("Replays").

// A setting that changes the logic (such as the mouse sensitivity), by the
// name it has in the settings file.
struct replaySetting {
    std::string name;
    int64_t value = 0;
};

// Everything a run starts from.
struct replayHeader {
    std::string gameVersion = currentGameVersion();  // the game that recorded it
    uint64_t contentHash = 0;  // the content tables that decide the logic
    int campaign = 0;
    uint64_t seed = 0;
    int speedPercent = 100;
    std::vector<replaySetting> settings;

    // This build's version, the default of gameVersion.
    static std::string currentGameVersion();
    // The value of a setting by its name, or `otherwise` when the run has none.
    int64_t setting(const char* name, int64_t otherwise) const;
};

// The names of the settings a recorded run starts from.
namespace replayKeys {
const char* const randomDrawn = "randomDrawn";  // numbers drawn after the seed when the run began
const char* const intro = "intro";              // 1: the run began with the round's intro
const char* const controlThreshold = "controlThreshold";  // the aim's snap, as set in Controls
}  // namespace replayKeys

// The battle state's hash after `frame` frames of input.
struct replayCheckpoint {
    uint32_t frame = 0;
    uint64_t stateHash = 0;
};

// How the run ended.
struct replayEnd {
    uint32_t finalFrame = 0;  // the frames recorded: the writer fills it in
    int seconds = 0;          // the score: seconds survived, or the time a won campaign took
    int frames = 0;           // logic frames fought
    int kills = 0;
    int wave = 0;             // the round or wave reached
    uint64_t stateHash = 0;   // the whole battle state at the end
};

// What reading a replay found. Everything but `readable` is a file this game
// cannot play back; the reader's message says why in words.
enum class replayCheck { readable, missing, tooLarge, notReplay, otherVersion, truncated, damaged };

namespace replayLimits {
const uint16_t formatVersion = 1;
// "VORKRPL" and a Ctrl-Z, which shows a transfer that mangled the bytes as text.
const char magic[] = "VORKRPL\x1a";
const std::size_t magicSize = 8;
// The fixed start: the magic word, the version (2 bytes), the length and its inverse (4 each).
const std::size_t versionAt = magicSize;
const std::size_t lengthAt = versionAt + 2;
const std::size_t fieldsAt = lengthAt + 8;
const std::size_t checksumSize = 8;  // the file's last bytes
const std::size_t maxFileBytes = 8 * 1024 * 1024;
// Six hours at 30 logic frames a second.
const uint32_t maxFrames = 6 * 60 * 60 * 30;
const std::size_t maxTextLength = 32;  // the game version, a setting's name
const std::size_t maxSettings = 32;
}  // namespace replayLimits

// The first byte of each record after the header. Below frameFlagsEnd it is a
// frame that differs from the one before (snapshotCodec tells its bits).
namespace replayTag {
const unsigned frameFlagsEnd = 0x80;
const unsigned repeatFirst = 0x80;  // 0x80 + n - 1: the frame before, n more times (n up to 112)
const unsigned repeatLast = 0xef;
const unsigned repeatLong = 0xf0;   // then a varint: the frame before, that many more times
const unsigned checkpoint = 0xf1;   // then the state hash (8 bytes) after the frames so far
const unsigned end = 0xf2;          // then the end record
}  // namespace replayTag

#endif
