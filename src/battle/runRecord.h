#ifndef VORK_BATTLE_RUNRECORD_H
#define VORK_BATTLE_RUNRECORD_H

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "scores/scoreTable.h"

class unitList;

// What a campaign run has achieved so far: the logic frames fought (the
// intro and the end-of-round countdowns do not count) and the Zudev
// defeated. A finished run waits here until the top level takes it for the
// high-score table.
class runRecord {
public:
    runRecord();

    // A new game, or a new Survival run.
    void start(int campaign);
    // Unit ids begin again with every round.
    void newRound();
    // After a logic frame: counts it when the fight was on, and the Zudev that fell.
    void afterFrame(unitList* units, bool fighting);

    int getCampaign() const { return campaign; }
    int getFrames() const { return frames; }
    int getSeconds() const;
    int getKills() const { return kills; }
    // Everything counted so far, appended, for checking a run played again.
    void addState(std::vector<int64_t>& out) const;

    // The run is over: it waits for the table with the wave it reached.
    void finish(int wave);
    // The finished run, once; false when none waits.
    bool takeFinished(int& finishedCampaign, scoreEntry& finishedRun);

private:
    int campaign;
    int frames;
    int kills;
    std::unordered_set<int> fallen;  // ids of this round's Zudev already counted
    bool waiting;
    int waitingCampaign;
    scoreEntry waitingRun;
};

#endif
