#ifndef VORK_BATTLE_RUNVERIFIER_H
#define VORK_BATTLE_RUNVERIFIER_H

#include <cstdint>
#include <string>

#include "replay/replayFormat.h"
#include "shell/gamePaths.h"

class replayReader;

// What playing a recorded run again found.
struct verifyOutcome {
    enum class kind { verified, differs, unreadable };
    kind result = kind::unreadable;
    uint32_t frame = 0;    // differs: the pass by which the state had gone another way
    uint32_t matched = 0;  // differs: the last pass whose state still matched
    std::string why;       // unreadable: the reason in words
    int campaign = 0;
    replayEnd end;         // the result as recorded

    // The one line --verify prints.
    std::string line() const;
    // The exit status of --verify: 0 verified, 1 differs, 2 unreadable.
    int exitStatus() const;
};

// Plays a recorded run again in a battle of its own, without a screen, a
// timer or sound, as fast as the machine goes, and compares the battle
// state with the hashes the recording kept every 90 passes and at its end.
// The game being played is left as it was.
class runVerifier {
public:
    // The pictures come from `paths` as for the game.
    explicit runVerifier(const gamePaths& paths) : paths(paths) {}

    verifyOutcome check(const std::string& bytes) const;
    verifyOutcome checkFile(const std::string& path) const;
    // The content hash a replay must carry; this build's by default.
    void expectContent(uint64_t hash) { content = hash; }

private:
    verifyOutcome play(const replayReader& replay) const;
    // Where the run played again first went another way from the recording.
    static verifyOutcome compare(const replayReader& recorded, const replayReader& again);

    gamePaths paths;
    uint64_t content = 0;  // 0: this build's
};

#endif
