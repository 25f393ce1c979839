// The whole campaign played headless, pass by pass as the top level runs the
// battle: a scripted player works the real controls from round 0 to the
// closing screen; an idle player loses a round and gets it again without the
// intro; after the closing screen a new game starts over at round 0. No timer
// runs: every pass is handed one battle tick, as fast as the machine goes,
// and the random numbers come from a fixed seed, so every run is the same.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "battleTestKit.h"
#include "campaignPlayer.h"
#include "content/loader.h"
#include "units/hitbox.h"
#include "units/logicRate.h"

using battleKit::battleFixture;

namespace {

const unsigned campaignSeed = 20240611;
// Three minutes of play; every round is won well within it.
const int passLimitPerRound = logicRate * 60 * 3;
// The closing screen: its intro, 31 logic frames and the countdown.
const int closingPassLimit = 200;
const int vuzuDamage = 400;
const int supaVuzuDamage = 750;

enum roundEnd { roundWon, roundLost, roundTimedOut, battleLeft };

class campaignRun : public battleFixture {
protected:
    void SetUp() override {
        battleFixture::SetUp();
        newGame();
    }

    void newGame() { newGameWithSeed(campaignSeed); }

    // Plays the current round with the script until it is won (the next
    // round has begun), lost, or the pass limit runs out.
    roundEnd playRound(campaignPlayer& player) {
        const int round = battle.getBattleRound();
        for (int n = 0; n < passLimitPerRound; ++n) {
            player.beforePass();
            int result = pass();
            player.afterPass();
            if (result != MENU_MSG_BATTLE) return battleLeft;
            if (battle.getBattleRound() != round) return roundWon;
            if (battle.getRoundPhase() == PHASE_LOST) return roundLost;
        }
        return roundTimedOut;
    }

    // Wins rounds 0, 1 and 2 with the script; stops the test at the first round not won.
    void winCampaign(campaignPlayer& player) {
        for (int round = 0; round <= 2; ++round) {
            ASSERT_EQ(battle.getBattleRound(), round);
            ASSERT_EQ(battle.getRoundPhase(), PHASE_INTRO) << "round " << round << " opens with its title";
            roundEnd end = playRound(player);
            ASSERT_NE(end, roundLost) << "lost round " << round << ": " << player.describe();
            ASSERT_NE(end, roundTimedOut) << "round " << round << " not won in " << passLimitPerRound
                                          << " passes: " << player.describe();
            ASSERT_EQ(end, roundWon) << "the battle was left in round " << round << ": " << player.describe();
        }
        ASSERT_EQ(battle.getBattleRound(), -1) << "after round 2 comes the closing screen";
    }

    // Runs the closing screen out; the pass that returns 4 ends it.
    int runClosingScreen(int& passes) {
        int result = MENU_MSG_BATTLE;
        for (passes = 0; passes < closingPassLimit && result == MENU_MSG_BATTLE; ++passes) result = pass();
        return result;
    }

    unit* firstOfType(int type) {
        auto found = battle.getUnitList()->search(battle.getUnitList()->getUnits(), 0, type);
        return found->empty() ? nullptr : found->front();
    }

    // Round 0 again, straight into the fight; Rizidi and its marker are made
    // in the first two frames, and the Vuzu due at once is taken away so that
    // nothing pays juice or hurts. Null when Rizidi did not appear.
    unit* rizidiAlone() {
        battle.setBattleRound(0);
        battle.restart(false, false);
        pass();
        pass();
        removeSide(sideEnemy);
        return firstOfType(typeRizidi);
    }
};

TEST_F(campaignRun, ScriptedPlayerWinsEveryRoundAndReachesTheClosingScreen) {
    campaignPlayer player(battle, input);
    winCampaign(player);
    if (HasFatalFailure()) return;

    EXPECT_STREQ(battle.roundText(), "YOU WIN!!!");
    EXPECT_EQ(battle.getNextRound(), -1);
    EXPECT_EQ(battle.getRoundPhase(), PHASE_INTRO);

    // The closing screen holds no units and runs out into the menu.
    int passes = 0;
    int result = runClosingScreen(passes);
    EXPECT_EQ(result, MENU_MSG_SHOW_MENU) << "the closing screen still runs after " << passes << " passes";
    EXPECT_EQ(battle.getBattleRound(), -1);
    EXPECT_TRUE(battle.getUnitList()->getUnits()->empty());
    EXPECT_EQ(battle.getUnitList()->getQueueSize(), 0);

    // The campaign was won with the shots and the projectiles.
    EXPECT_GT(player.shotsSeen(), 100);
    EXPECT_GT(player.circlesSeen(), 3);
}

// Each attack answers its control through the battle pass, as the script
// works them: the left button held fires a shot at once, a right-button
// release buys the ring of three projectiles, a release of the defense key
// or of the middle button sets off the explosion.
TEST_F(campaignRun, EachAttackAnswersItsControlThroughTheBattlePass) {
    struct controlCase {
        const char* name;
        int hp;
        int buttons;    // button bits (1 left, 2 right, 4 middle) while pressed
        int keyAction;  // or -1
        bool released;  // let go in a second pass
        int type;
        int made;
        int hpAfter;
    };
    const controlCase cases[] = {
        {"left button held", 1000, 1, -1, false, typeRizidiShot, 1, 1000},
        {"right button released", 1000, 2, -1, true, typeRizidiCircle, 3, 400},
        {"defense key released", 2000, 0, actionDefense, true, typePolosion, 1, 500},
        {"middle button released", 2000, 4, -1, true, typePolosion, 1, 500},
    };
    for (const controlCase& c : cases) {
        SCOPED_TRACE(c.name);
        unit* rizidi = rizidiAlone();
        ASSERT_NE(rizidi, nullptr);
        ASSERT_NE(firstOfType(typePlayerAim), nullptr);
        rizidi->setHP(c.hp);

        input.buttons(c.buttons);
        if (c.keyAction >= 0) holdKey(c.keyAction);
        pass();
        if (c.released) {
            EXPECT_EQ(firstOfType(c.type), nullptr) << "nothing before the release";
            input.buttons(0);
            releaseKeys();
            pass();
        }
        auto made = battle.getUnitList()->search(battle.getUnitList()->getUnits(), 0, c.type);
        EXPECT_EQ((int)made->size(), c.made);
        for (unit* u : *made) EXPECT_EQ(u->getOwnerID(), rizidi->getUnitID());
        EXPECT_EQ(rizidi->getHP(), c.hpAfter);
        input.buttons(0);
        releaseKeys();
    }
}

// Nobody at the controls: the Zudev wear Rizidi down, the round is lost and
// comes back straight into the fight, built anew; then the script wins it.
TEST_F(campaignRun, IdlePlayerLosesAndTheRoundIsPlayedAgainWithoutItsIntro) {
    campaignPlayer watcher(battle, input);
    int passes = 0;
    while (battle.getRoundPhase() != PHASE_LOST && passes < passLimitPerRound) {
        ASSERT_EQ(pass(), MENU_MSG_BATTLE);
        ++passes;
    }
    ASSERT_EQ(battle.getRoundPhase(), PHASE_LOST) << "an idle Rizidi lasted " << passes
                                                  << " passes: " << watcher.describe();
    EXPECT_EQ(battle.getBattleRound(), 0);
    EXPECT_EQ(firstOfType(typeRizidi), nullptr) << watcher.describe();

    // The lost countdown runs out into the same round, without its title.
    int countdown = 0;
    while (battle.getRoundPhase() == PHASE_LOST && countdown < 100) {
        ASSERT_EQ(pass(), MENU_MSG_BATTLE);
        ++countdown;
    }
    EXPECT_EQ(countdown, 30) << "the 31st pass, counting the one that lost, ends it";
    ASSERT_EQ(battle.getRoundPhase(), PHASE_SPAWNING);
    EXPECT_FALSE(battle.isPaused());
    EXPECT_EQ(battle.getBattleRound(), 0);
    EXPECT_EQ(battle.getNextRound(), 1);
    EXPECT_STREQ(battle.roundText(), "0: My Friend, the Juice Box");

    // Built from scratch: the replay's first logic frame made the units due
    // at once (Rizidi and the first Vuzu); the rest of the schedule waits.
    EXPECT_EQ(battle.frameNumber(), 1);
    unit* rizidi = firstOfType(typeRizidi);
    ASSERT_NE(rizidi, nullptr);
    EXPECT_EQ(rizidi->getHP(), 1000);
    EXPECT_EQ(rizidi->getPosX(), itofix(150));
    EXPECT_EQ(rizidi->getPosY(), itofix(150));
    EXPECT_EQ(battle.getUnitList()->getUnits()->size(), 2u);
    EXPECT_EQ(battle.getUnitList()->getQueueSize(), 11) << "nine Zudev and two juice boxes to come";

    // The replayed round is a whole round: played, it is won and round 1 follows.
    campaignPlayer player(battle, input);
    roundEnd end = playRound(player);
    ASSERT_EQ(end, roundWon) << "replayed round 0 not won: " << player.describe();
    EXPECT_EQ(battle.getBattleRound(), 1);
    EXPECT_EQ(battle.getRoundPhase(), PHASE_INTRO);
}

// After the closing screen the top level starts a new game: it begins at
// round 0 with its intro, and nothing of the finished campaign carries over,
// not even the harder Vuzu hits that came with the SupaVuzu.
TEST_F(campaignRun, NewGameAfterTheClosingScreenBeginsAtRoundZeroWithItsIntro) {
    campaignPlayer player(battle, input);
    winCampaign(player);
    if (HasFatalFailure()) return;
    int passes = 0;
    ASSERT_EQ(runClosingScreen(passes), MENU_MSG_SHOW_MENU);

    newGame();
    if (HasFatalFailure()) return;
    EXPECT_EQ(battle.getBattleRound(), 0);
    EXPECT_EQ(battle.getNextRound(), 1);
    EXPECT_EQ(battle.getRoundPhase(), PHASE_INTRO);
    EXPECT_STREQ(battle.roundText(), "0: My Friend, the Juice Box");
    EXPECT_EQ(battle.frameNumber(), 0);
    EXPECT_TRUE(battle.getUnitList()->getUnits()->empty());
    EXPECT_EQ(battle.getUnitList()->getQueueSize(), 13) << "Rizidi, ten Zudev and two juice boxes";

    // The intro lasts 16 passes; its last one runs the first logic frame.
    for (int i = 1; i <= 15; ++i) {
        ASSERT_EQ(pass(), MENU_MSG_BATTLE);
        ASSERT_EQ(battle.getRoundPhase(), PHASE_INTRO) << "intro pass " << i;
    }
    ASSERT_EQ(pass(), MENU_MSG_BATTLE);
    EXPECT_EQ(battle.getRoundPhase(), PHASE_SPAWNING);
    EXPECT_EQ(battle.frameNumber(), 1);
    unit* rizidi = firstOfType(typeRizidi);
    ASSERT_NE(rizidi, nullptr);
    EXPECT_EQ(rizidi->getHP(), 1000);
    unit* vuzu = firstOfType(typeVuzu);
    ASSERT_NE(vuzu, nullptr);
    ASSERT_NE(vuzu->getHitbox(), nullptr);
    EXPECT_EQ(vuzu->getHitbox()->damage, vuzuDamage) << "not the SupaVuzu's " << supaVuzuDamage;

    // And the new game plays: round 0 is won again.
    roundEnd end = playRound(player);
    ASSERT_EQ(end, roundWon) << "round 0 of the new game not won: " << player.describe();
    EXPECT_EQ(battle.getBattleRound(), 1);
}

// Circling projectiles ignore the walls, so with Rizidi by the left wall they
// orbit beyond it and are drawn at negative coordinates. The sanitizer build
// catches any undefined arithmetic on the way to the library's sprite call.
TEST_F(campaignRun, ProjectilesCirclingBeyondTheLeftWallAreDrawnSoundly) {
    unit* rizidi = rizidiAlone();
    ASSERT_NE(rizidi, nullptr);
    rizidi->setPos(itofix(20), itofix(150));  // at the left wall

    input.buttons(2);  // a right-button release buys the ring
    pass();
    input.buttons(0);
    pass();
    ASSERT_EQ((int)battle.getUnitList()->search(battle.getUnitList()->getUnits(), 0, typeRizidiCircle)->size(), 3);

    // Half a turn of the ring, drawn every pass.
    bool beyondTheWall = false;
    for (int i = 0; i < 32; ++i) {
        pass();
        for (unit* u : *battle.getUnitList()->getUnits())
            if (u->getUnitType() == typeRizidiCircle && u->getDrawPosX() < 0) beyondTheWall = true;
    }
    EXPECT_TRUE(beyondTheWall);
}

}  // namespace
