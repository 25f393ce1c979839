#ifndef VORK_BATTLE_RUNRECORDER_H
#define VORK_BATTLE_RUNRECORDER_H

#include <cstdint>
#include <ctime>
#include <memory>
#include <set>
#include <string>

#include "input/inputSnapshot.h"
#include "replay/replayFormat.h"
#include "replay/replayWriter.h"

// Records the run being played: the header when it begins, every pass's
// snapshot (with its pass flags), the battle state's hash every 90 passes
// and the result at the end. An ended run is kept as its file's bytes and,
// when a folder is set, written there under a new name.
class runRecorder {
public:
    // Where ended runs are written; empty (the start) keeps them in memory only.
    void setFolder(const std::string& path) { folder = path; }
    const std::string& getFolder() const { return folder; }

    // A new run; a run still being recorded is dropped unsaved.
    void begin(const replayHeader& header, uint64_t startHash);
    bool recording() const { return writer != nullptr; }
    // One pass; stateHash is asked for only when a checkpoint is due.
    template <typename hashFn>
    void pass(const inputSnapshot& snapshot, hashFn stateHash) {
        if (!writer) return;
        writer->addFrame(snapshot);
        if (writer->checkpointDue()) writer->addCheckpoint(stateHash());
    }
    // Ends the run: its bytes are kept and written to the folder. Nothing
    // happens without a run being recorded or with no pass in it.
    void end(const replayEnd& result);

    // Removes the folder's runs but the newest and those named in `keep`.
    void prune(const std::set<std::string>& keep) const;

    // The last ended run: its bytes and its file's name (empty when not written).
    const std::string& lastBytes() const { return bytes; }
    const std::string& lastName() const { return name; }

private:
    std::string folder;
    std::unique_ptr<replayWriter> writer;
    int campaign = 0;
    std::tm began{};
    std::string bytes;
    std::string name;
};

#endif
