/*
 * Campaign rules for the battle: emptying the enemy side wins a round, and the run is over only
 * once the closing screen is reached, whether or not a round was lost. Its end wave is the round
 * number and its finishing wave 0, it draws no titles or status, and only round 0 hints at help.
 */
#ifndef VORK_BATTLE_CAMPAIGNMODE_H
#define VORK_BATTLE_CAMPAIGNMODE_H

#include "battle/battleMode.h"

// A campaign's rounds: won rounds lead to the next, lost ones are played
// again, and the closing screen ends the run.
class campaignMode : public battleMode {
public:
    bool runBegins(bool loadNext, int battleRound, int nextRound) const override;
    void loadRound(const roundStage& stage, bool loadNext) const override;
    bool enemiesGoneWins() const override { return true; }
    int lossPasses() const override;
    // Nothing is queued after a fight frame, so the answer is false.
    bool afterFightFrame(int, unitList*, battleWorld&, loader&) const override { return false; }
    bool runIsOver(bool, bool closingScreen) const override { return closingScreen; }
    int finishingWave(const runRecord&) const override { return 0; }
    int endWave(const runRecord&, int battleRound) const override { return battleRound; }
    bool restartBeginsRun() const override { return false; }

    bool showsLosePicture() const override { return true; }
    bool hintsHelp(int battleRound) const override { return battleRound == 0; }
    std::string runStatus(const runRecord&) const override { return ""; }
    void drawTitles(BITMAP*, const runRecord&, bool, int, int, int) const override {}
};

#endif
