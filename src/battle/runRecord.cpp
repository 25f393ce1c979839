/*
 * Counts a campaign run's fought frames and Vuzu kills. It also holds a finished run for the
 * high-score table until it is taken, and appends its counts to a state vector for replay checks.
 * afterFrame runs after each logic frame, and newRound clears the counted ids because ids restart
 * each round.
 */
#include "battle/runRecord.h"

#include <algorithm>

#include "units/logicRate.h"
#include "units/unit.h"
#include "units/unitList.h"
#include "units/unitTypes.h"

runRecord::runRecord() : campaign(0), frames(0), kills(0), waiting(false), waitingCampaign(0) {}

void runRecord::start(int id) {
    campaign = id;
    frames = 0;
    kills = 0;
    fallen.clear();
}

void runRecord::newRound() { fallen.clear(); }

// Whole seconds, rounded down: at a rate of 60, 125 frames give 2.
int runRecord::getSeconds() const { return frames / logicRate; }

void runRecord::afterFrame(unitList* units, bool fighting) {
    if (fighting) ++frames;
    if (!units) return;
    // A Vuzu never expires: once its hit points are gone, it was defeated.
    for (unit* u : *units->getUnits())
        if (u->getUnitType() == typeVuzu && u->getHP() <= 0 && fallen.insert(u->getUnitID()).second) ++kills;
}

void runRecord::finish(int wave) {
    waiting = true;
    waitingCampaign = campaign;
    // Reset first, so no field of an earlier waiting run carries over.
    waitingRun = scoreEntry();
    waitingRun.name = scoreTable::defaultName;
    waitingRun.seconds = getSeconds();
    waitingRun.kills = kills;
    waitingRun.wave = wave;
}

bool runRecord::takeFinished(int& finishedCampaign, scoreEntry& finishedRun) {
    if (!waiting) return false;
    waiting = false;
    finishedCampaign = waitingCampaign;
    finishedRun = waitingRun;
    return true;
}

void runRecord::addState(std::vector<int64_t>& out) const {
    std::vector<int> ids(fallen.begin(), fallen.end());
    std::sort(ids.begin(), ids.end());  // the set's order is no part of the state
    out.insert(out.end(), {campaign, frames, kills, static_cast<int64_t>(ids.size())});
    out.insert(out.end(), ids.begin(), ids.end());
}
