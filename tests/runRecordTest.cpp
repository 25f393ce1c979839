// What a run records for the high-score table: the time fought, the Zudev
// defeated, and when a Demo Campaign run counts as finished.
#include <allegro.h>
#include <gtest/gtest.h>

#include "battle/runRecord.h"
#include "battleTestKit.h"
#include "content/campaigns.h"
#include "content/loader.h"
#include "units/logicRate.h"

using battleKit::battleFixture;
using battleKit::stillUnit;

namespace {

const int stateBattle = 2, stateShowMenu = 4, stateEnterMenu = 5;

stillUnit* vuzuLike(unitList& units) {
    stillUnit* u = new stillUnit(sideEnemy);
    u->setUnitType(typeVuzu);
    units.addUnit(u);
    return u;
}

// A fallen Vuzu counts once however long it lies there; other kinds and the
// frames outside the fight do not count; a new round keeps the count, a new
// run starts it again.
TEST(runRecord, CountsFightingFramesAndEachFallenVuzuOnce) {
    unitList units;
    runRecord run;
    run.start(campaignSurvival);
    stillUnit* vuzu = vuzuLike(units);
    stillUnit* dodIzaz = new stillUnit(sideEnemy);
    dodIzaz->setUnitType(typeBadMojo);
    units.addUnit(dodIzaz);

    for (int i = 0; i < 45; ++i) run.afterFrame(&units, true);
    run.afterFrame(&units, false);
    EXPECT_EQ(run.getFrames(), 45);
    EXPECT_EQ(run.getSeconds(), 1);
    EXPECT_EQ(run.getKills(), 0);

    vuzu->setHP(0);
    dodIzaz->setHP(0);
    for (int i = 0; i < 5; ++i) run.afterFrame(&units, true);
    EXPECT_EQ(run.getKills(), 1);

    // The next round's units are numbered from the start again.
    run.newRound();
    units.clearAll();
    vuzuLike(units)->setHP(-50);
    run.afterFrame(&units, true);
    EXPECT_EQ(run.getKills(), 2);
    EXPECT_EQ(run.getCampaign(), campaignSurvival);

    run.finish(3);
    int campaign = -1;
    scoreEntry finished;
    ASSERT_TRUE(run.takeFinished(campaign, finished));
    EXPECT_EQ(campaign, campaignSurvival);
    EXPECT_EQ(finished.seconds, 1);
    EXPECT_EQ(finished.kills, 2);
    EXPECT_EQ(finished.wave, 3);
    EXPECT_EQ(finished.name, scoreTable::defaultName);
    EXPECT_FALSE(run.takeFinished(campaign, finished));

    run.start(campaignDemo);
    EXPECT_EQ(run.getFrames(), 0);
    EXPECT_EQ(run.getKills(), 0);
}

TEST(campaignChoice, AnIdWithoutACampaignPlaysTheDemoCampaign) {
    dataObj data;
    battleMain battle;
    battle.setDataObj(&data);
    battle.setPictures(battleKit::testPictures());
    const struct {
        int id, plays;
    } cases[] = {{0, campaignDemo}, {1, campaignSurvival}, {2, campaignDemo}, {-1, campaignDemo}, {7, campaignDemo}};
    for (const auto& c : cases) {
        ASSERT_TRUE(battle.newGame(gameStart::fresh(c.id)));
        EXPECT_EQ(battle.getCampaign(), c.plays) << "id " << c.id;
    }
}

class demoRun : public battleFixture {
protected:
    // The last round won with nobody left to fight: its won countdown leads
    // to the closing screen.
    void winLastRound() {
        battle.setBattleRound(2);
        battle.setNextRound(-1);
        battle.restart(false, false);
        stage(true, false);
        for (int n = 0; n < 400 && battle.getBattleRound() != -1; ++n) ASSERT_EQ(pass(), stateBattle);
        ASSERT_EQ(battle.getBattleRound(), -1);
    }
    int campaign = -1;
    scoreEntry finished;
};

// A won Demo Campaign is finished when its closing screen is left, either
// way; its time is the fighting of its rounds, not the closing screen's.
TEST_F(demoRun, AWonCampaignCountsWhenItsClosingScreenIsLeft) {
    for (bool byExitKey : {false, true}) {
        SCOPED_TRACE(byExitKey ? "exit key" : "closing screen runs out");
        ASSERT_TRUE(battle.newGame(gameStart::fresh(campaignDemo)));
        winLastRound();
        if (HasFatalFailure()) return;
        const int fought = battle.getRun().getFrames();
        EXPECT_GT(fought, 30);
        EXPECT_FALSE(battle.takeFinishedRun(campaign, finished)) << "not before the closing screen is left";

        int result = stateBattle;
        if (byExitKey) {
            pass();
            holdKey(actionQuit);
            pass();
            letGoKey(actionQuit);
            result = pass();
            EXPECT_EQ(result, stateEnterMenu);
        } else {
            for (int n = 0; n < 300 && result == stateBattle; ++n) result = pass();
            EXPECT_EQ(result, stateShowMenu);
        }
        ASSERT_TRUE(battle.takeFinishedRun(campaign, finished));
        EXPECT_EQ(campaign, campaignDemo);
        EXPECT_EQ(finished.seconds, fought / logicRate);
        EXPECT_EQ(finished.wave, 0);
    }
}

// A round lost or left gives no finished run.
TEST_F(demoRun, LeavingBeforeTheEndCountsNothing) {
    for (int n = 0; n < 100; ++n) pass();
    holdKey(actionQuit);
    pass();
    letGoKey(actionQuit);
    EXPECT_EQ(pass(), stateEnterMenu);
    EXPECT_FALSE(battle.takeFinishedRun(campaign, finished));
}

}  // namespace
