#ifndef VORK_REPLAY_REPLAYWRITER_H
#define VORK_REPLAY_REPLAYWRITER_H

#include <cstdint>
#include <string>

#include "input/inputSnapshot.h"
#include "replay/byteSink.h"
#include "replay/replayFormat.h"

// Records a run while it is played: its header, then the input of every
// logic frame, with the battle state's hash every few seconds, and at the end
// the result; finish() gives the whole file, save() writes it.
//
// Each frame costs a byte or a few, kept in memory: a player who moves and
// aims all the time makes 5 to 7 KB a minute.
class replayWriter {
public:
    // Three seconds: a replay that differs is found within that many frames of where it begins.
    static const uint32_t checkpointEvery = 90;

    explicit replayWriter(const replayHeader& header);

    // The input of the next logic frame. False past the longest replay a
    // reader takes; the recording is then spoilt and saves nothing.
    bool addFrame(const inputSnapshot& snapshot);
    uint32_t frameCount() const { return frames; }
    // True when a state hash is due after the frames so far (frame 0, 90, 180 ...).
    bool checkpointDue() const;
    // The battle state's hash after the frames so far; one per frame count,
    // false for a second.
    bool addCheckpoint(uint64_t stateHash);

    // The file: the header, the frames and checkpoints, the end record (with
    // finalFrame set to the frames recorded) and the checksum. Empty when
    // spoilt or larger than a reader takes.
    std::string finish(const replayEnd& end) const;
    // finish() written atomically to `path`; false when spoilt or not written.
    bool save(const std::string& path, const replayEnd& end) const;

private:
    void flushRepeats();

    replayHeader header;
    byteSink body;
    inputSnapshot previous;  // the frame before the next; none yet: all zero
    uint32_t frames = 0;
    uint32_t repeats = 0;    // frames like `previous` not yet written
    int64_t lastCheckpoint = -1;  // the frame count of the last state hash; none yet: -1
    bool spoilt = false;
};

#endif
