// The battle controller driven pass by pass: round phases and their
// countdowns, the round timer, pause, restart and exit, and the logic rate.
#include <allegro.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "battleTestKit.h"
#include "input/cursor.h"
#include "input/inputObj.h"
#include "input/pointerHold.h"
#include "shell/datafilePicture.h"
#include "shell/pictureIds.h"
#include "shell/videoSettings.h"
#include "shell/windowFocus.h"
#include "units/arena.h"

using battleKit::battleFixture;

namespace {

class battlePhases : public battleFixture {
protected:
    // Round `round` replayed straight into the fight (no intro), holding only standing units.
    void fightIn(int round, bool withPlayer, bool withEnemy) {
        battle.setBattleRound(round);
        battle.restart(false, false);
        stage(withPlayer, withEnemy);
        ASSERT_EQ(battle.getRoundPhase(), PHASE_SPAWNING);
        ASSERT_EQ(battle.frameNumber(), 0);
    }
    // Presses and lets go of an action's key over two passes.
    void tap(int action, bool tick = true) {
        holdKey(action);
        pass(tick);
        letGoKey(action);
    }
};

TEST_F(battlePhases, IntroLastsSixteenPassesWithLogicAndRoundTimerFrozen) {
    ASSERT_EQ(battle.getRoundPhase(), PHASE_INTRO);
    ASSERT_EQ(battle.getBattleRound(), 0);
    EXPECT_EQ(battle.getNextRound(), 1);
    EXPECT_STREQ(battle.roundText(), "0: My Friend, the Juice Box");
    // The tick before the first pass still counts; the intro stops the timer.
    pass();
    int timer = battle.roundTimer();
    EXPECT_LE(timer, 1);
    for (int i = 2; i <= 15; ++i) {
        pass();
        ASSERT_EQ(battle.getRoundPhase(), PHASE_INTRO) << "pass " << i;
        EXPECT_EQ(battle.frameNumber(), 0);
        EXPECT_TRUE(battle.isPaused());
        EXPECT_TRUE(battle.timerHeld());
    }
    EXPECT_EQ(battle.roundTimer(), timer);
    // The 16th pass ends the intro and already runs the first logic frame.
    pass();
    EXPECT_EQ(battle.getRoundPhase(), PHASE_SPAWNING);
    EXPECT_FALSE(battle.isPaused());
    EXPECT_FALSE(battle.timerHeld());
    EXPECT_EQ(battle.frameNumber(), 1);
    pass();
    EXPECT_EQ(battle.roundTimer(), timer + 1);
}

TEST_F(battlePhases, PauseDuringIntroIsTakenBackByTheNextIntroPass) {
    tap(actionPause);
    pass();  // the release toggles the pause off ...
    pass();  // ... and the intro sets it again
    EXPECT_TRUE(battle.isPaused());
    EXPECT_EQ(battle.getRoundPhase(), PHASE_INTRO);
    passes(13);
    EXPECT_EQ(battle.getRoundPhase(), PHASE_SPAWNING);
    EXPECT_FALSE(battle.isPaused());
}

// Win and loss wait for more than 30 logic frames; the loss test comes first.
TEST_F(battlePhases, RoundEndIsDecidedAfterThirtyLogicFrames) {
    struct endCase {
        const char* name;
        bool player, enemy;
        int phase;
        int countdown;
    };
    const endCase cases[] = {
        {"enemies gone", true, false, PHASE_WON, 150},
        {"player gone", false, true, PHASE_LOST, 30},
        {"both gone", false, false, PHASE_LOST, 30},
    };
    for (const endCase& c : cases) {
        SCOPED_TRACE(c.name);
        fightIn(0, c.player, c.enemy);
        passes(31);
        EXPECT_EQ(battle.frameNumber(), 31);
        EXPECT_EQ(battle.getRoundPhase(), PHASE_SPAWNING);
        EXPECT_FALSE(battle.timerHeld());
        // The pass that enters the phase also counts down once.
        pass();
        EXPECT_EQ(battle.getRoundPhase(), c.phase);
        EXPECT_EQ(battle.getPhaseCountdown(), c.countdown - 1);
        EXPECT_TRUE(battle.timerHeld());
    }
}

// Round 0's last creation (a juice box) is due at its 201st logic frame; the
// schedule counts as run out in the pass after it.
TEST_F(battlePhases, ScheduleRunsOutAfterItsLastCreationAndBothSidesFightOn) {
    fightIn(0, true, true);
    passes(201);
    EXPECT_EQ(battle.getRoundPhase(), PHASE_SPAWNING);
    pass();
    EXPECT_EQ(battle.getRoundPhase(), PHASE_FIGHT);
    passes(100);
    EXPECT_EQ(battle.getRoundPhase(), PHASE_FIGHT);
    EXPECT_EQ(battle.frameNumber(), 302);
}

// The won countdown ends in its 151st pass with the next round's intro; the
// lost one in its 31st pass with the same round, straight into the fight.
TEST_F(battlePhases, EndOfRoundCountdownsLeadToTheNextOrTheSameRound) {
    struct countdownCase {
        const char* name;
        int round, nextRound;
        int removedSide;
        int countdownPasses;
        int phaseAfter, roundAfter, nextAfter;
        const char* descAfter;
    };
    const countdownCase cases[] = {
        {"won round 0", 0, 1, sideEnemy, 151, PHASE_INTRO, 1, 2, "1: Dod Izaz Shojo!"},
        {"won last round", 2, -1, sideEnemy, 151, PHASE_INTRO, -1, -1, "YOU WIN!!!"},
        {"lost round 1", 1, 2, sidePlayer, 31, PHASE_SPAWNING, 1, 2, "1: Dod Izaz Shojo!"},
    };
    for (const countdownCase& c : cases) {
        SCOPED_TRACE(c.name);
        battle.setNextRound(c.nextRound);
        fightIn(c.round, true, true);
        passes(31);
        removeSide(c.removedSide);
        ASSERT_EQ(passes(c.countdownPasses - 1), MENU_MSG_BATTLE);
        EXPECT_EQ(battle.getRoundPhase(), c.removedSide == sideEnemy ? PHASE_WON : PHASE_LOST);
        EXPECT_EQ(battle.getPhaseCountdown(), 0);
        EXPECT_EQ(pass(), MENU_MSG_BATTLE);
        EXPECT_EQ(battle.getRoundPhase(), c.phaseAfter);
        EXPECT_EQ(battle.getBattleRound(), c.roundAfter);
        EXPECT_EQ(battle.getNextRound(), c.nextAfter);
        EXPECT_STREQ(battle.roundText(), c.descAfter);
        EXPECT_FALSE(battle.timerHeld());
        EXPECT_EQ(battle.roundTimer(), 0);
    }
}

// The closing screen queues nothing: its schedule is over after the first
// logic frame, it is "lost" once 30 frames have run, and its countdown hands
// back to the menu without a picture or a replay.
TEST_F(battlePhases, ClosingScreenRunsOutIntoTheMenu) {
    battle.setNextRound(-1);
    fightIn(-1, false, false);
    EXPECT_STREQ(battle.roundText(), "YOU WIN!!!");
    pass();
    EXPECT_EQ(battle.getRoundPhase(), PHASE_SPAWNING);
    pass();
    EXPECT_EQ(battle.getRoundPhase(), PHASE_FIGHT);
    passes(29);
    EXPECT_EQ(battle.frameNumber(), 31);
    EXPECT_EQ(battle.getRoundPhase(), PHASE_FIGHT);
    EXPECT_EQ(pass(), MENU_MSG_BATTLE);
    EXPECT_EQ(battle.getRoundPhase(), PHASE_LOST);
    EXPECT_EQ(passes(29), MENU_MSG_BATTLE);
    EXPECT_EQ(pass(), MENU_MSG_SHOW_MENU);
    EXPECT_EQ(battle.getBattleRound(), -1);
}

TEST_F(battlePhases, PauseFreezesLogicAndRoundTimerOnlyWhileFighting) {
    fightIn(0, true, true);
    passes(40);
    ASSERT_EQ(battle.getRoundPhase(), PHASE_SPAWNING);
    int timerBefore = battle.roundTimer();
    tap(actionPause);
    pass();
    ASSERT_TRUE(battle.isPaused());
    passes(10);
    EXPECT_EQ(battle.frameNumber(), 42);
    EXPECT_EQ(battle.roundTimer(), timerBefore + 2);
    tap(actionPause);
    pass();
    EXPECT_FALSE(battle.isPaused());
    passes(5);
    EXPECT_EQ(battle.roundTimer(), timerBefore + 2 + 5);

    // Won: the countdown and the timer stop; resuming keeps the timer stopped.
    removeSide(sideEnemy);
    pass();
    ASSERT_EQ(battle.getRoundPhase(), PHASE_WON);
    tap(actionPause);
    pass();
    ASSERT_TRUE(battle.isPaused());
    int countdown = battle.getPhaseCountdown();
    int timer = battle.roundTimer();
    passes(20);
    EXPECT_EQ(battle.getPhaseCountdown(), countdown);
    EXPECT_EQ(battle.roundTimer(), timer);
    tap(actionPause);
    pass();
    EXPECT_FALSE(battle.isPaused());
    EXPECT_TRUE(battle.timerHeld());
    passes(5);
    EXPECT_EQ(battle.roundTimer(), timer);
    EXPECT_EQ(battle.getPhaseCountdown(), countdown - 5);
}

// Turning to another window pauses a running round once, as the pause key
// would; the key resumes it. A loss during the intro pauses when the intro
// ends, and one from before the battle (in the menus) is forgotten.
TEST_F(battlePhases, LosingTheFocusPausesTheRound) {
    fightIn(0, true, true);
    passes(5);
    windowFocus::switchedOut();
    pass();
    EXPECT_TRUE(battle.isPaused());
    EXPECT_TRUE(battle.timerHeld());
    const int frames = battle.frameNumber();
    passes(10);
    EXPECT_EQ(battle.frameNumber(), frames);
    windowFocus::switchedIn();
    tap(actionPause);
    pass();
    EXPECT_FALSE(battle.isPaused());
    passes(3);
    EXPECT_FALSE(battle.isPaused()) << "one loss pauses once";

    battle.restart(false, true);
    windowFocus::switchedOut();
    windowFocus::switchedIn();
    passes(16);
    ASSERT_EQ(battle.getRoundPhase(), PHASE_SPAWNING);
    pass();
    EXPECT_TRUE(battle.isPaused()) << "a loss in the intro pauses after it";

    windowFocus::switchedOut();
    windowFocus::switchedIn();
    ASSERT_TRUE(battle.newGame(gameStart::fresh(campaign)));
    stage(true, true);
    passes(20);
    EXPECT_FALSE(battle.isPaused()) << "a loss before the battle began";
}

// The pointer is the aim's only while the round runs unpaused.
TEST_F(battlePhases, PointerIsHeldOnlyWhileTheRoundRuns) {
    pass();
    EXPECT_FALSE(pointerHold::held()) << "intro";
    fightIn(0, true, true);
    pass();
    EXPECT_TRUE(pointerHold::held());
    // A pass decides the hold before it polls the keys that toggle the pause.
    tap(actionPause);
    passes(2);
    EXPECT_FALSE(pointerHold::held()) << "paused";
    tap(actionPause);
    passes(2);
    EXPECT_TRUE(pointerHold::held());
    windowFocus::switchedOut();
    pass();
    EXPECT_FALSE(pointerHold::held()) << "behind another window";
    windowFocus::switchedIn();
    pointerHold::hold(false);
}

// After start-up's fall-back the battle is built for the screen in use, not
// for the configured mode.
TEST_F(battlePhases, BattleIsBuiltForTheScreenInUse) {
    videoSettings* video = data.getVideoSettings();
    video->setResolution(1280, 1024);
    video->setModeInUse(GFX_SAFE, 640, 480);
    ASSERT_TRUE(battle.newGame(gameStart::fresh(campaign)));
    ASSERT_NE(view.getBuffer(), nullptr);
    EXPECT_EQ(view.getBuffer()->w, 640);
    EXPECT_EQ(view.getBuffer()->h, 480);
    // Round 0's 300x300 arena on 640x480: scale 1.12, at (152, 72).
    EXPECT_EQ(video->getArenaPosX(), 152);
    EXPECT_EQ(video->getArenaPosY(), 72);
    EXPECT_EQ(video->getHPBarSizeX(), 448);
    EXPECT_EQ(video->getResolutionX(), 1280);
}

TEST_F(battlePhases, RestartDuringTheWonCountdownReplaysTheRoundJustWon) {
    fightIn(0, true, true);
    passes(31);
    removeSide(sideEnemy);
    passes(50);
    ASSERT_EQ(battle.getRoundPhase(), PHASE_WON);
    tap(actionMenu);
    pass();
    EXPECT_EQ(battle.getRoundPhase(), PHASE_SPAWNING);
    EXPECT_EQ(battle.getBattleRound(), 0);
    EXPECT_EQ(battle.getNextRound(), 1);
    EXPECT_EQ(battle.frameNumber(), 0);
    EXPECT_EQ(battle.roundTimer(), 0);
    EXPECT_STREQ(battle.roundText(), "0: My Friend, the Juice Box");
    EXPECT_GT(battle.getUnitList()->getQueueSize(), 0);
}

TEST_F(battlePhases, AtMostOneLogicFramePerPassAndNoneWithoutTick) {
    fightIn(0, true, true);
    struct rateCase {
        int ticks, frames;
    };
    const rateCase cases[] = {{0, 0}, {1, 1}, {2, 1}, {7, 1}};
    for (const rateCase& c : cases) {
        SCOPED_TRACE(c.ticks);
        int before = battle.frameNumber();
        for (int t = 0; t < c.ticks; ++t) battleClock::tick();
        EXPECT_EQ(battle.go(battleClock::take()), MENU_MSG_BATTLE);
        EXPECT_EQ(battle.frameNumber() - before, c.frames);
        EXPECT_EQ(battleClock::due(), 0);
    }
}

// The round timer counts every tick a pass takes, even when the pass runs
// only one logic frame for them, and none while it is held.
TEST_F(battlePhases, RoundTimerCountsEveryTickItIsNotHeld) {
    fightIn(0, true, true);
    const struct {
        int ticks;
        bool paused;
        int counted;
    } cases[] = {{0, false, 0}, {1, false, 1}, {3, false, 3}, {3, true, 0}, {1, true, 0}};
    // The pause key toggles on its release, seen by the pass after the tap.
    auto togglePause = [this] {
        tap(actionPause, false);
        pass(false);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ticks);
        if (c.paused) togglePause();
        ASSERT_EQ(battle.timerHeld(), c.paused);
        const int before = battle.roundTimer();
        battle.go(c.ticks);
        EXPECT_EQ(battle.roundTimer() - before, c.counted);
        if (c.paused) togglePause();
    }
}

// The released flag stays latched through passes without a tick; each
// release still toggles, restarts or leaves exactly once.
TEST_F(battlePhases, EachKeyReleaseActsOnce) {
    struct releaseCase {
        const char* name;
        const char* script;  // per pass: d key down, u key up; upper case with a tick
        bool pausedAfter;
    };
    const releaseCase cases[] = {
        {"release with tick, then passes without", "DUuuuU", true},
        {"release without tick, then more", "Duuuu", true},
        {"release without tick, then a tick", "duuU", true},
        {"two releases without ticks", "dudu", false},
        {"three releases mixed", "DudUduuU", true},
        {"held, never released", "DDdddD", false},
    };
    for (const releaseCase& c : cases) {
        SCOPED_TRACE(c.name);
        fightIn(0, true, true);
        for (const char* s = c.script; *s; ++s) {
            if (*s == 'd' || *s == 'D')
                holdKey(actionPause);
            else
                letGoKey(actionPause);
            pass(*s == 'D' || *s == 'U');
        }
        EXPECT_EQ(battle.isPaused(), c.pausedAfter);
    }
}

TEST_F(battlePhases, ExitLeavesOncePerRelease) {
    fightIn(0, true, true);
    holdKey(actionQuit);
    EXPECT_EQ(pass(), MENU_MSG_BATTLE);
    letGoKey(actionQuit);
    EXPECT_EQ(pass(false), MENU_MSG_ENTER_MENU);
    EXPECT_EQ(pass(false), MENU_MSG_BATTLE);
    EXPECT_EQ(pass(true), MENU_MSG_BATTLE);
}

TEST_F(battlePhases, RestartKeyActsOncePerRelease) {
    fightIn(0, true, true);
    passes(10);
    holdKey(actionMenu);
    pass();
    letGoKey(actionMenu);
    pass();
    EXPECT_EQ(battle.frameNumber(), 0);
    // Passes without a tick still see the latched flag: no second restart.
    stage(true, true);
    battle.setFrameNumber(5);
    passes(3, false);
    EXPECT_EQ(battle.frameNumber(), 5);
    EXPECT_EQ(battle.getUnitList()->getQueueSize(), 0);
}

// A new game sets everything up anew, from round 0 whatever round the last
// one stood at, with the game's pictures.
TEST_F(battlePhases, NewGameReplacesBuffersAndPicturePointers) {
    passes(20);
    battle.setBattleRound(2);
    battle.setNextRound(-1);
    // Two new games as the top level starts them.
    for (int game = 0; game < 2; ++game) {
        ASSERT_TRUE(battle.newGame(gameStart::fresh(campaign)));
        ASSERT_NE(view.getBuffer(), nullptr);
    }
    EXPECT_EQ(battle.getBattleRound(), 0);
    EXPECT_EQ(battle.getNextRound(), 1);
    EXPECT_EQ(view.getBuffer()->w, 640);
    EXPECT_EQ(view.getBuffer()->h, 480);
    EXPECT_EQ(battle.getWorld().getArena()->getArenaPic(), datafilePicture(battleKit::testPictures(), picFloorRound0));
    EXPECT_EQ(data.getInputObj()->getCursor()->getCursorPic(), datafilePicture(battleKit::testPictures(), picCursor));
    EXPECT_EQ(battle.getRoundPhase(), PHASE_INTRO);
    // Draw with the fresh pictures (a dangling one shows up under the sanitizer).
    passes(40);
    EXPECT_EQ(battle.getRoundPhase(), PHASE_SPAWNING);
}

TEST_F(battlePhases, NewGameWithoutPicturesDropsTheOldBattle) {
    battle.setPictures(nullptr);
    EXPECT_FALSE(battle.newGame(gameStart::fresh(campaign)));

    EXPECT_EQ(battle.getUnitList(), nullptr);
    EXPECT_EQ(battle.getWorld().getArena()->getArenaPic(), nullptr);
    EXPECT_EQ(data.getInputObj()->getCursor()->getCursorPic(), nullptr);
    // Nothing to play: a pass leads back to the menu instead of crashing.
    EXPECT_EQ(pass(), MENU_MSG_ENTER_MENU);
}

}  // namespace
