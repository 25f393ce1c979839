/*
 * Checks a replay by playing it again without a screen. The header's content hash is checked
 * first. A fresh battle with its own data and pictures then runs the stored frames while events
 * are silenced, and its recorder writes the run again. compare walks the recorded checkpoints
 * against the new ones, then the final frame and hash, and verifyOutcome turns the result into the
 * printed line and exit status.
 */
#include "battle/runVerifier.h"

#include <vector>

#include "battle/battleMain.h"
#include "events/eventSink.h"
#include "input/storedInput.h"
#include "replay/contentHash.h"
#include "replay/replayReader.h"
#include "shell/gameAssets.h"
#include "shell/dataObj.h"
#include "shell/topLevelStates.h"

namespace {

// The sounds belong to the game being played: a check reports to no one.
class quietEvents {
public:
    // Saves the current sink and installs the private one; the destructor puts the saved one back,
    // so the swap lasts for the enclosing scope.
    quietEvents() : sink(&eventSink::current()) { eventSink::install(&quiet); }
    ~quietEvents() { eventSink::install(sink); }
    // Copies are forbidden, so the saved sink is put back once.
    quietEvents(const quietEvents&) = delete;
    quietEvents& operator=(const quietEvents&) = delete;

private:
    eventSink quiet;
    eventSink* sink;
};

// The result stays at its default, unreadable, and only the reason is set.
verifyOutcome unreadable(const std::string& why) {
    verifyOutcome out;
    out.why = why;
    return out;
}


}  // namespace

std::string verifyOutcome::line() const {
    switch (result) {
        case kind::verified:
            return "wave/round " + std::to_string(end.wave) + ", " + std::to_string(end.seconds) + " s, " +
                   std::to_string(end.kills) + " kills, " + std::to_string(end.finalFrame) + " frames: verified";
        case kind::differs:
            return "differs by frame " + std::to_string(frame) + " (frame " + std::to_string(matched) +
                   " still matched)";
        case kind::unreadable:
            break;
    }
    // Reached for unreadable and for any value the switch does not return on.
    return "not a readable replay of this version: " + why;
}

int verifyOutcome::exitStatus() const {
    // Verified maps to 0 and differs to 1; anything else gives 2.
    return result == kind::verified ? 0 : result == kind::differs ? 1 : 2;
}

verifyOutcome runVerifier::checkFile(const std::string& path) const {
    replayReader replay;
    if (replay.load(path) != replayCheck::readable) return unreadable(replay.message());
    return play(replay);
}

verifyOutcome runVerifier::check(const std::string& bytes) const {
    replayReader replay;
    if (replay.parse(bytes) != replayCheck::readable) return unreadable(replay.message());
    return play(replay);
}

verifyOutcome runVerifier::play(const replayReader& replay) const {
    const replayHeader& header = replay.header();
    // A content of 0 means this build's own hash is expected.
    if (header.contentHash != (content ? content : contentHash::value()))
        return unreadable("recorded under other rules (its content hash differs)");
    quietEvents quiet;
    dataObj data;
    data.setPaths(paths);
    gameAssets assets;
    if (!assets.load(paths.pictureFile())) return unreadable("the pictures could not be loaded");
    battleMain battle;
    storedInput passes(replay.frames());
    battle.setHeadless(true);
    battle.setDataObj(&data);
    battle.setPictures(assets.pictures());
    if (!battle.beginStoredRun(header, &passes)) return unreadable("the pictures could not be loaded");
    if (battle.getCampaign() != header.campaign) return unreadable("a campaign this game does not have");

    // The battle records the run again as it plays it: the hashes are then
    // taken at the very same points of the same passes.
    for (std::size_t pass = 0; pass < passes.size(); ++pass)
        if (battle.go(0) != MENU_MSG_BATTLE) break;
    // A run played another way may still be going: its hashes so far count.
    battle.stopRecording();
    replayReader again;
    // If the new bytes do not parse, compare finds no checkpoints or an unreadable end and reports
    // differs.
    again.parse(battle.getRecorder().lastBytes());
    verifyOutcome out = compare(replay, again);
    out.campaign = header.campaign;
    // end is the result as recorded, not the one just played.
    out.end = replay.end();
    return out;
}

verifyOutcome runVerifier::compare(const replayReader& recorded, const replayReader& again) {
    verifyOutcome out;
    // Starts as differs; only passing every check below turns it to verified.
    out.result = verifyOutcome::kind::differs;
    const std::vector<replayCheckpoint>& want = recorded.checkpoints();
    const std::vector<replayCheckpoint>& got = again.checkpoints();
    for (std::size_t i = 0; i < want.size(); ++i) {
        // frame is set before the test, so a mismatch reports the failing checkpoint while matched
        // keeps the last one that passed: if the third hash differs, frame is the third's frame
        // and matched the second's.
        out.frame = want[i].frame;
        // Fewer checkpoints in the replayed run than in the recording also counts as a difference.
        if (i >= got.size() || got[i].frame != want[i].frame || got[i].stateHash != want[i].stateHash) return out;
        out.matched = want[i].frame;
    }
    // With every checkpoint matched, the end must still agree in its final frame and state hash.
    out.frame = recorded.end().finalFrame;
    if (!again.readable() || again.end().finalFrame != out.frame || again.end().stateHash != recorded.end().stateHash)
        return out;
    out.result = verifyOutcome::kind::verified;
    return out;
}
