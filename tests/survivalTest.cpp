// The Survival campaign played headless, pass by pass as the top level runs
// it, with a fixed seed and the real key map: how the waves grow, how a run
// ends and is handed to the high-score table, and that playing well lasts
// longer than standing still.
#include <allegro.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "battleTestKit.h"
#include "campaignPlayer.h"
#include "content/campaigns.h"
#include "content/loader.h"
#include "content/survivalWaves.h"
#include "menus/scoreScreens.h"
#include "novicePlayer.h"

using battleKit::battleFixture;

namespace fs = std::filesystem;

namespace {

const int stateBattle = 2, stateShowMenu = 4, stateEnterMenu = 5;
const unsigned survivalSeed = 20240611;
const int passesPerSecond = 30;
const int gameOverPasses = 150;

int countOf(const std::vector<waveGroup>& groups, int type, bool supa) {
    int n = 0;
    for (const waveGroup& g : groups)
        if (g.type == type && (type != typeVuzu || (g.initArg3 == 1) == supa)) n += g.count;
    return n;
}

// Each wave sends more than the one before, sooner after it, with SupaVuzu
// and Dod Izaz joining later and never growing fewer; its units come from
// its start on, before the next wave begins.
TEST(survivalSchedule, EachWaveIsLargerAndQuickerThanTheOneBefore) {
    int firstSupa = 0, firstDodIzaz = 0;
    for (int wave = 1; wave <= 30; ++wave) {
        SCOPED_TRACE("wave " + std::to_string(wave));
        const std::vector<waveGroup> now = survivalWaves::groups(wave);
        const std::vector<waveGroup> next = survivalWaves::groups(wave + 1);
        EXPECT_GT(survivalWaves::unitCount(wave + 1), survivalWaves::unitCount(wave));
        EXPECT_GE(countOf(next, typeVuzu, true), countOf(now, typeVuzu, true));
        EXPECT_GE(countOf(next, typeBadMojo, false), countOf(now, typeBadMojo, false));
        EXPECT_LE(survivalWaves::length(wave + 1), survivalWaves::length(wave));
        if (!firstSupa && countOf(now, typeVuzu, true)) firstSupa = wave;
        if (!firstDodIzaz && countOf(now, typeBadMojo, false)) firstDodIzaz = wave;

        // The wave's frames, and nothing of it outside them.
        const int start = survivalWaves::startFrame(wave);
        EXPECT_EQ(survivalWaves::startFrame(wave + 1), start + survivalWaves::length(wave));
        EXPECT_EQ(survivalWaves::waveAt(start), wave);
        EXPECT_EQ(survivalWaves::waveAt(start - 1), wave - 1);
        EXPECT_EQ(survivalWaves::waveStartingAt(start), wave);
        EXPECT_EQ(survivalWaves::waveStartingAt(start + 1), 0);
        for (const waveGroup& g : now) {
            EXPECT_EQ(survivalWaves::delayOf(wave, 0, g.count), 0);
            EXPECT_LT(survivalWaves::delayOf(wave, g.count - 1, g.count), survivalWaves::length(wave));
        }
    }
    EXPECT_GT(firstSupa, 1) << "the SupaVuzu comes later on";
    EXPECT_GT(firstDodIzaz, 1) << "Dod Izaz come later on";
    EXPECT_EQ(survivalWaves::waveAt(0), 0) << "a moment of calm before the first wave";
    // A good player reaches wave 20 after minutes, not seconds.
    EXPECT_GT(survivalWaves::startFrame(20), 3 * 60 * passesPerSecond);
    EXPECT_LT(survivalWaves::startFrame(20), 6 * 60 * passesPerSecond);
}

// The first two waves teach: fewer Zudev than wave 3 sends, aiming longer and
// charging for less time, only Zudev and juice boxes, a box at the start.
TEST(survivalSchedule, FirstTwoWavesAreAnOnRamp) {
    auto zudev = [](int wave) {
        for (const waveGroup& g : survivalWaves::groups(wave))
            if (g.type == typeVuzu && g.initArg3 == 0) return g;
        return waveGroup{0, 0, 0, 0, 0};
    };
    const waveGroup later = zudev(3);
    for (int wave = 1; wave <= 2; ++wave) {
        SCOPED_TRACE("wave " + std::to_string(wave));
        const waveGroup ramp = zudev(wave);
        EXPECT_GT(ramp.count, 0);
        EXPECT_LT(ramp.count, later.count);
        EXPECT_GT(ramp.initArg1, later.initArg1) << "aiming time";
        EXPECT_LT(ramp.initArg2, later.initArg2) << "charging time";
        const std::vector<waveGroup> groups = survivalWaves::groups(wave);
        EXPECT_EQ(countOf(groups, typeVuzu, true) + countOf(groups, typeBadMojo, false), 0);
        EXPECT_GE(countOf(groups, typeJuiceBox, false), 1) << "a juice box, first of its group at the wave's start";
    }
    EXPECT_LT(zudev(1).count, zudev(2).count);
}

class survivalRunTest : public battleFixture {
protected:
    void SetUp() override {
        battleFixture::SetUp();
        std::string pattern = (fs::temp_directory_path() / "vorkSurvivalXXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        newRun();
    }
    void TearDown() override {
        fs::remove_all(dir);
        battleFixture::TearDown();
    }

    // A new game of Survival as the top level starts one, with the seed fixed after init.
    void newRun(unsigned seed = survivalSeed) {
        campaign = campaignSurvival;
        newGameWithSeed(seed);
    }
    // Passes until Rizidi has died (the game-over screen) or the limit; the passes taken.
    int untilGameOver(int limit, campaignPlayer* player = nullptr) {
        int n = 0;
        for (; n < limit && battle.getRoundPhase() != PHASE_LOST; ++n) {
            if (player) player->beforePass();
            EXPECT_EQ(pass(), stateBattle);
            if (player) player->afterPass();
        }
        return n;
    }
    // Passes with the novice at the controls until Rizidi has died or the
    // run has lasted `frames` logic frames.
    void untilGameOver(int frames, novicePlayer& novice) {
        arena* field = battle.getWorld().getArena();
        while (battle.getRun().getFrames() < frames && battle.getRoundPhase() != PHASE_LOST) {
            battleKit::deliver(novice.next(*battle.getUnitList()->getUnits(), field->getArenaSizeX(),
                                           field->getArenaSizeY()),
                               input, battle.getUnitList());
            ASSERT_EQ(pass(), stateBattle);
        }
        releaseKeys();
    }
    // A key let go in the pass after it was held, as the player would.
    int tapKey(int action) {
        holdKey(action);
        pass();
        letGoKey(action);
        return pass();
    }
    int enemiesAlive() {
        int n = 0;
        for (unit* u : *battle.getUnitList()->getUnits())
            if (u->getAffiliation() == sideEnemy && u->getHP() > 0) ++n;
        return n;
    }

    fs::path dir;
};

// Nobody at the controls: the waves wear Rizidi down within a minute, the
// game-over screen holds the time still, and when it runs out the battle
// hands the run to the high-score table, which keeps it in its file.
TEST_F(survivalRunTest, IdlePlayerDiesWithinAMinuteAndTheRunIsRecorded) {
    EXPECT_STREQ(battle.roundText(), "Survival");
    EXPECT_EQ(battle.getWorld().getArena()->getArenaSizeX(), survivalWaves::arenaWidth);
    const int passes = untilGameOver(90 * passesPerSecond);
    ASSERT_EQ(battle.getRoundPhase(), PHASE_LOST) << "an idle Rizidi still stands after " << passes << " passes";
    const int seconds = battle.getRun().getSeconds();
    EXPECT_LT(seconds, 60);
    EXPECT_GT(seconds, 3);
    EXPECT_EQ(battle.getRun().getKills(), 0) << "nobody fought";

    // The game-over screen: time stands still and no wave comes.
    const int queued = battle.getUnitList()->getQueueSize();
    int result = stateBattle, countdown = 0;
    while (result == stateBattle && countdown < 2 * gameOverPasses) {
        result = pass();
        ++countdown;
    }
    EXPECT_EQ(result, stateShowMenu);
    EXPECT_EQ(countdown, gameOverPasses) << "the 151st pass, counting the one that lost, ends it";
    EXPECT_EQ(battle.getRun().getSeconds(), seconds);
    EXPECT_LE(battle.getUnitList()->getQueueSize(), queued);

    int campaign = -1;
    scoreEntry run;
    ASSERT_TRUE(battle.takeFinishedRun(campaign, run));
    EXPECT_FALSE(battle.takeFinishedRun(campaign, run)) << "handed over once";
    EXPECT_EQ(campaign, campaignSurvival);
    EXPECT_EQ(run.seconds, seconds);
    EXPECT_EQ(run.wave, survivalWaves::waveAt(battle.getRun().getFrames()));
    EXPECT_GE(run.wave, 1);

    const std::string file = (dir / "vorkScores.txt").string();
    scoreScreens::load(file);
    scoreScreens::runFinished(campaign, run, false);
    ASSERT_NE(scoreScreens::table().best(campaignSurvival), nullptr);
    EXPECT_EQ(scoreScreens::table().best(campaignSurvival)->seconds, seconds);
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("1 " + std::to_string(seconds) + " 0 " + std::to_string(run.wave) + " Rizidi\n"),
              std::string::npos)
        << text.str();
}

// The ways out of the game-over screen and of a run still going.
TEST_F(survivalRunTest, TheRestartKeyStartsAnotherRunAtOnceAndOnlyAnEndedRunCounts) {
    // Leaving a run that is still going gives no score.
    pass();
    EXPECT_EQ(tapKey(actionQuit), stateEnterMenu);
    int campaign = -1;
    scoreEntry run;
    EXPECT_FALSE(battle.takeFinishedRun(campaign, run));

    const struct {
        int action;
        int result;
    } ways[] = {{actionMenu, stateBattle}, {actionQuit, stateEnterMenu}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.action == actionMenu ? "restart key" : "exit key");
        newRun();
        untilGameOver(90 * passesPerSecond);
        ASSERT_EQ(battle.getRoundPhase(), PHASE_LOST);
        const int seconds = battle.getRun().getSeconds();
        EXPECT_EQ(tapKey(way.action), way.result);
        ASSERT_TRUE(battle.takeFinishedRun(campaign, run));
        EXPECT_EQ(run.seconds, seconds);
        if (way.action != actionMenu) continue;
        // A fresh run straight into the fight: Rizidi alone, the first wave to come.
        EXPECT_EQ(battle.getRoundPhase(), PHASE_SPAWNING);
        EXPECT_EQ(battle.getRun().getSeconds(), 0);
        EXPECT_EQ(enemiesAlive(), 0);
        EXPECT_EQ(survivalWaves::waveAt(battle.getRun().getFrames()), 0);
    }
}

// Rizidi kept whole (nothing is ever killed): the enemies that are alive at
// the start of waves 5, 10 and 20 grow from dozens to hundreds.
TEST_F(survivalRunTest, LiveEnemiesGrowToHundredsByWaveTwenty) {
    const struct {
        int wave, least, most;
    } checks[] = {{5, 25, 80}, {10, 90, 220}, {20, 300, 700}};
    for (const auto& check : checks) {
        SCOPED_TRACE("wave " + std::to_string(check.wave));
        while (battle.getRun().getFrames() <= survivalWaves::startFrame(check.wave)) {
            for (unit* u : *battle.getUnitList()->getUnits())
                if (u->getUnitType() == typeRizidi) {
                    u->setHP(u->getMaxHP());
                    if (u->getInvicTime() < 5) u->addStatusAilment(ailmentInvic, 5);
                }
            ASSERT_EQ(pass(), stateBattle);
        }
        const int alive = enemiesAlive();
        std::printf("wave %d: %d enemies alive, %d units\n", check.wave, alive, (int)battle.getUnitList()->getUnits()->size());
        EXPECT_GE(alive, check.least);
        EXPECT_LE(alive, check.most);
    }
}

// The scripted player of the campaign test, put into Survival, outlasts the
// idle one by far and reaches wave 12. Its run is cut off after five minutes.
TEST_F(survivalRunTest, ScriptedPlayerSurvivesLongerThanAnIdleOne) {
    untilGameOver(90 * passesPerSecond);
    ASSERT_EQ(battle.getRoundPhase(), PHASE_LOST);
    const int idleSeconds = battle.getRun().getSeconds();

    newRun();
    campaignPlayer player(battle, input);
    untilGameOver(5 * 60 * passesPerSecond, &player);
    const int playedSeconds = battle.getRun().getSeconds();
    EXPECT_GT(playedSeconds, 2 * idleSeconds) << player.describe();
    EXPECT_GT(battle.getRun().getKills(), 20);
    EXPECT_GE(survivalWaves::waveAt(battle.getRun().getFrames()), 12) << "the scripted player falls before wave 12";
    std::printf("idle: %d s; scripted: %d s, wave %d, %d kills\n", idleSeconds, playedSeconds,
                survivalWaves::waveAt(battle.getRun().getFrames()), battle.getRun().getKills());
}

// The first minute teaches: across ten seeds a novice (it flees to open
// space and shoots at the nearest enemy, late and a little off) lasts past
// wave 2 nearly always, while nobody at the controls still falls within the
// first two waves.
TEST_F(survivalRunTest, NoviceOutlastsTheFirstTwoWavesWhileAnIdleRizidiFallsInThem) {
    const int seeds = 10;
    const int waveThree = survivalWaves::startFrame(3);
    int novicesPast = 0, idleWithin = 0;
    for (unsigned seed = 1; seed <= seeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        newRun(seed);
        novicePlayer novice(seed);
        untilGameOver(waveThree, novice);
        const int noviceFrames = battle.getRun().getFrames();
        if (noviceFrames >= waveThree) ++novicesPast;
        const int noviceWave = survivalWaves::waveAt(noviceFrames), noviceKills = battle.getRun().getKills();

        newRun(seed);
        untilGameOver(90 * passesPerSecond);
        EXPECT_EQ(battle.getRoundPhase(), PHASE_LOST);
        const int idleFrames = battle.getRun().getFrames();
        if (idleFrames < waveThree) ++idleWithin;
        std::printf("seed %u: novice %d s, wave %d, %d kills; idle %d s, wave %d\n", seed,
                    noviceFrames / passesPerSecond, noviceWave, noviceKills, idleFrames / passesPerSecond,
                    survivalWaves::waveAt(idleFrames));
    }
    std::printf("past wave 2: novice %d of %d; idle fell within waves 1 and 2: %d of %d\n", novicesPast, seeds,
                idleWithin, seeds);
    EXPECT_GE(novicesPast, 8);
    EXPECT_EQ(idleWithin, seeds);
}

}  // namespace
