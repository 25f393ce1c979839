#include "battle/campaignMode.h"

#include "content/loader.h"

namespace {

// Passes of the countdown from a lost round to playing it again.
const int lostPasses = 30;

}  // namespace

// A run begins as a new game loads round 0; a round played again goes on with it.
bool campaignMode::runBegins(bool loadNext, int battleRound, int nextRound) const {
    return loadNext && nextRound == 0 && battleRound == 0;
}

void campaignMode::loadRound(const roundStage& stage, bool loadNext) const {
    stage.rounds.loadRound(stage.battleRound, stage.nextRound, stage.units, stage.title, &stage.world, stage.video,
                           stage.pictures, loadNext, stage.text);
}

int campaignMode::lossPasses() const { return lostPasses; }
