// The battle's parts apart from its rounds: the battle timer's count, the
// mode a campaign plays in, the view's notice after M, and a run checked in
// the middle of a game, which leaves that game as it stood.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "battle/battleClock.h"
#include "battle/battleMode.h"
#include "battle/runVerifier.h"
#include "battleTestKit.h"
#include "content/campaigns.h"
#include "content/loader.h"
#include "content/survivalWaves.h"
#include "shell/gamePaths.h"
#include "shell/gameSpeed.h"

namespace {

using battleKit::battleFixture;

// The ticks add up until a pass takes them, or until they are dropped.
TEST(battleClock, TicksAddUpUntilTakenOrDropped) {
    battleClock::drop();
    const struct {
        int ticks;
        bool dropped;
        int taken;
    } cases[] = {{0, false, 0}, {1, false, 1}, {3, false, 3}, {2, true, 0}};
    for (const auto& c : cases) {
        for (int t = 0; t < c.ticks; ++t) battleClock::tick();
        EXPECT_EQ(battleClock::due(), c.ticks);
        if (c.dropped) battleClock::drop();
        EXPECT_EQ(battleClock::take(), c.taken) << c.ticks << " ticks";
        EXPECT_EQ(battleClock::take(), 0) << "taken once";
    }
}

// Without a system timer (the tests' SYSTEM_NONE) there is none to install,
// and resting for a tick returns at once instead of waiting for ever.
TEST(battleClock, WithoutASystemTimerNothingWaits) {
    EXPECT_FALSE(battleClock::install(gameSpeed::full));
    EXPECT_FALSE(battleClock::installed());
    battleClock::drop();
    battleClock::rest();
    EXPECT_EQ(battleClock::due(), 0);
}

// Where the campaign's rounds and Survival's waves differ, by campaign id.
TEST(battleMode, EachCampaignIdGetsItsMode) {
    const struct {
        int id;
        bool survival;
    } cases[] = {{campaignDemo, false}, {campaignSurvival, true}, {2, false}, {-1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const std::unique_ptr<battleMode> mode = battleMode::forCampaign(c.id);
        EXPECT_EQ(mode->enemiesGoneWins(), !c.survival);
        EXPECT_EQ(mode->showsLosePicture(), !c.survival);
        EXPECT_EQ(mode->restartBeginsRun(), c.survival);
        EXPECT_EQ(mode->lossPasses(), c.survival ? 150 : 30);
        // A run begins with round 0 of a new game, and with every start of Survival.
        EXPECT_TRUE(mode->runBegins(true, 0, 0));
        EXPECT_EQ(mode->runBegins(false, 0, 0), c.survival);
        EXPECT_EQ(mode->runBegins(true, 1, 2), c.survival);
        // A campaign ends on its closing screen; Survival when it is lost.
        EXPECT_EQ(mode->runIsOver(true, false), c.survival);
        EXPECT_EQ(mode->runIsOver(false, true), !c.survival);
        EXPECT_EQ(mode->hintsHelp(1), c.survival) << "only the first round's title hints at the help";
        EXPECT_TRUE(mode->hintsHelp(0));
        EXPECT_EQ(mode->runStatus(runRecord()).empty(), !c.survival);
    }
}

// Survival sends each wave at the frame it begins, once; the rounds of a
// campaign send nothing after their schedule.
TEST(battleMode, SurvivalQueuesEachWaveAtItsFirstFrameOnly) {
    battleWorld world;
    world.field.setArenaSize(survivalWaves::arenaWidth, survivalWaves::arenaHeight);
    loader placer;
    for (int campaign : {campaignDemo, campaignSurvival}) {
        SCOPED_TRACE(campaign);
        const std::unique_ptr<battleMode> mode = battleMode::forCampaign(campaign);
        unitList units;
        units.setLoader(&placer);
        for (int wave : {1, 2}) {
            const int start = survivalWaves::startFrame(wave);
            const int before = units.getQueueSize();
            EXPECT_FALSE(mode->afterFightFrame(start - 1, &units, world, placer));
            EXPECT_EQ(mode->afterFightFrame(start, &units, world, placer), campaign == campaignSurvival);
            EXPECT_FALSE(mode->afterFightFrame(start + 1, &units, world, placer));
            const int sent = campaign == campaignSurvival ? survivalWaves::unitCount(wave) : 0;
            EXPECT_EQ(units.getQueueSize() - before, sent) << "wave " << wave;
        }
    }
}

class battleParts : public battleFixture {};

// The notice after M stands over the next 45 drawn frames and then goes;
// passes without a logic frame draw nothing and so do not use it up.
TEST_F(battleParts, TheMuteNoticeShowsForItsDrawnFrames) {
    char folder[] = "/tmp/vorkNoticeXXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    pathSources own;
    own.configFile = std::string(folder) + "/vorkConfig.txt";
    data.setPaths(gamePaths(own));
    BITMAP* buffer = view.getBuffer();
    ASSERT_NE(buffer, nullptr);
    // The notice's row, at the top of the screen in white on black.
    const int row = text_height(font) + text_height(font) / 2;
    auto noticeShows = [&] {
        for (int x = 0; x < buffer->w; ++x)
            if (getpixel(buffer, x, row) == makecol(255, 255, 255)) return true;
        return false;
    };
    pass();
    EXPECT_FALSE(noticeShows());
    input.pressMute();
    pass(false);
    pass(false);
    for (int frame = 1; frame <= 45; ++frame) {
        pass();
        ASSERT_TRUE(noticeShows()) << "drawn frame " << frame;
    }
    pass();
    EXPECT_FALSE(noticeShows());
    std::remove(own.configFile.c_str());
    rmdir(folder);
}

// Checking a recorded run plays a battle of its own: the game being played
// keeps its round, timer, pause and words, and the timer's ticks stay due.
TEST_F(battleParts, CheckingARunLeavesTheGameAsItStood) {
    newGameWithSeed(5);
    for (int i = 0; i < 60; ++i) pass();
    input.hold(actionQuit);
    pass();
    input.letGo(actionQuit);
    ASSERT_EQ(pass(), MENU_MSG_ENTER_MENU);
    const std::string bytes = battle.getRecorder().lastBytes();

    newGameWithSeed(6);
    for (int i = 0; i < 70; ++i) pass();
    input.hold(actionPause);
    pass();
    input.letGo(actionPause);
    pass();
    ASSERT_TRUE(battle.isPaused());
    battle.setRoundText("kept");
    battleClock::drop();
    battleClock::tick();
    const int frames = battle.frameNumber(), timer = battle.roundTimer();
    const uint64_t hash = battle.stateHash();

    const verifyOutcome outcome = runVerifier(gamePaths()).check(bytes);
    EXPECT_EQ(outcome.result, verifyOutcome::kind::verified) << outcome.line();
    EXPECT_EQ(battle.frameNumber(), frames);
    EXPECT_EQ(battle.roundTimer(), timer);
    EXPECT_TRUE(battle.isPaused());
    EXPECT_TRUE(battle.timerHeld());
    EXPECT_STREQ(battle.roundText(), "kept");
    EXPECT_EQ(battle.stateHash(), hash);
    EXPECT_EQ(battleClock::take(), 1);
}

}  // namespace
