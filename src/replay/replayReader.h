#ifndef VORK_REPLAY_REPLAYREADER_H
#define VORK_REPLAY_REPLAYREADER_H

#include <string>
#include <vector>

#include "input/inputSnapshot.h"
#include "replay/replayFormat.h"

class byteSource;

// Reads a replay file whole, or refuses it with the reason in words: a file
// that is missing or not a regular file, larger than 8 MiB, not a replay,
// of another format version, cut off, or damaged (its checksum, its length
// or its records do not hold). Nothing of a refused file is kept.
class replayReader {
public:
    replayCheck load(const std::string& path);
    replayCheck parse(const std::string& bytes);

    replayCheck check() const { return result; }
    bool readable() const { return result == replayCheck::readable; }
    // Why it was refused; empty when readable.
    const std::string& message() const { return why; }

    const replayHeader& header() const { return head; }
    // The input of every logic frame, in order.
    const std::vector<inputSnapshot>& frames() const { return input; }
    // The state hashes by frame, frames rising.
    const std::vector<replayCheckpoint>& checkpoints() const { return marks; }
    const replayEnd& end() const { return last; }

private:
    void forget();
    replayCheck refuse(replayCheck reason, const std::string& message);
    replayCheck checkWhole(const std::string& bytes);
    bool readHeader(byteSource& in);
    bool readRecords(byteSource& in);
    bool readRecord(unsigned tag, byteSource& in, bool& ended);
    bool readEnd(byteSource& in);

    replayCheck result = replayCheck::missing;
    std::string why = "nothing read";
    replayHeader head;
    std::vector<inputSnapshot> input;
    std::vector<replayCheckpoint> marks;
    replayEnd last;
};

#endif
