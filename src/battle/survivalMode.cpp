/*
 * Survival's rules for the battle. Each load builds the arena and starts a fresh run record, and a
 * fight frame queues any wave that starts at that frame. The wave shown, ended on and reported
 * comes from the frames fought. Titles show the game-over screen when the run was lost and the
 * wave banner otherwise.
 */
#include "battle/survivalMode.h"

#include "battle/runDisplay.h"
#include "battle/runRecord.h"
#include "content/survivalWaves.h"

namespace {

// Passes of the game-over screen before the high-score table.
const int gameOverPasses = 150;

int waveOf(const runRecord& run) { return survivalWaves::waveAt(run.getFrames()); }

}  // namespace

// Every start of Survival is a new run from the first wave.
void survivalMode::loadRound(const roundStage& stage, bool) const {
    survivalWaves::loadArena(&stage.world, stage.video, stage.pictures, stage.units, stage.title, stage.text);
    stage.run.start(stage.campaign);
}

int survivalMode::lossPasses() const { return gameOverPasses; }

bool survivalMode::afterFightFrame(int frame, unitList* units, battleWorld& world, loader& placer) const {
    // A result of 0 queues nothing, and the call then returns false.
    const int wave = survivalWaves::waveStartingAt(frame);
    if (wave) survivalWaves::queueWave(wave, units, &world, placer);
    return wave != 0;
}

int survivalMode::finishingWave(const runRecord& run) const { return waveOf(run); }

int survivalMode::endWave(const runRecord& run, int) const { return waveOf(run); }

std::string survivalMode::runStatus(const runRecord& run) const {
    return runDisplay::statusText(waveOf(run), run.getSeconds(), run.getKills());
}

void survivalMode::drawTitles(BITMAP* dest, const runRecord& run, bool lost, int restartKey, int resX,
                              int resY) const {
    const int wave = waveOf(run);
    // The frames into a wave are the run's frames less that wave's start frame; drawWaveTitle
    // compares them with titleFrames.
    if (lost)
        runDisplay::drawGameOver(dest, wave, run.getSeconds(), run.getKills(), restartKey, resX, resY);
    else
        runDisplay::drawWaveTitle(dest, wave, run.getFrames() - survivalWaves::startFrame(wave), resX, resY);
}
