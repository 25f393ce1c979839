#ifndef VORK_BATTLE_SURVIVALMODE_H
#define VORK_BATTLE_SURVIVALMODE_H

#include "battle/battleMode.h"

// Survival: one arena and waves without end. Every start is a new run, an
// empty enemy side wins nothing, and a loss ends the run on its game-over screen.
class survivalMode : public battleMode {
public:
    bool runBegins(bool, int, int) const override { return true; }
    void loadRound(const roundStage& stage, bool loadNext) const override;
    bool enemiesGoneWins() const override { return false; }
    int lossPasses() const override;
    bool afterFightFrame(int frame, unitList* units, battleWorld& world, loader& placer) const override;
    bool runIsOver(bool lost, bool) const override { return lost; }
    int finishingWave(const runRecord& run) const override;
    int endWave(const runRecord& run, int battleRound) const override;
    bool restartBeginsRun() const override { return true; }

    // A run is not tried again: it shows its own game-over words.
    bool showsLosePicture() const override { return false; }
    bool hintsHelp(int) const override { return true; }
    std::string runStatus(const runRecord& run) const override;
    void drawTitles(BITMAP* dest, const runRecord& run, bool lost, int restartKey, int resX, int resY) const override;
};

#endif
