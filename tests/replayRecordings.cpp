// The recorded runs kept under tests/replays/, played by the scripted
// players through the real battle and recorded by the game's own recorder.
// They are made again (after a change of the rules on purpose) with
// `bash scripts/recordReplays.sh`, which runs these with the folder to
// write to in VORK_RECORD_REPLAYS; the test command only verifies them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "battle/runVerifier.h"
#include "battleTestKit.h"
#include "campaignPlayer.h"
#include "content/campaigns.h"
#include "content/survivalWaves.h"
#include "replay/contentHash.h"

namespace {

using battleKit::battleFixture;

const int passLimit = 20 * 60 * 30;  // twenty minutes of passes

class recordReplays : public battleFixture {
protected:
    void SetUp() override {
        const char* folder = std::getenv("VORK_RECORD_REPLAYS");
        if (!folder || !*folder) GTEST_SKIP() << "VORK_RECORD_REPLAYS names no folder to record into";
        out = folder;
        battleFixture::SetUp();
    }
    // Passes until the battle is left; the last result.
    int playOut(campaignPlayer* player) {
        int result = MENU_MSG_BATTLE;
        for (int n = 0; n < passLimit && result == MENU_MSG_BATTLE; ++n) {
            if (player) player->beforePass();
            result = pass();
            if (player) player->afterPass();
        }
        return result;
    }
    // Leaves the battle with the exit key.
    int leave() {
        input.letGoAll();
        input.hold(actionQuit);
        pass();
        input.letGo(actionQuit);
        return pass();
    }
    // The run just ended, checked and written under `name`.
    void keep(const std::string& name) {
        const std::string bytes = battle.getRecorder().lastBytes();
        const verifyOutcome outcome = runVerifier(gamePaths()).check(bytes);
        ASSERT_EQ(outcome.result, verifyOutcome::kind::verified) << outcome.line();
        std::ofstream file(out + "/" + name, std::ios::binary);
        file << bytes;
        ASSERT_TRUE(file.good()) << out << "/" << name;
        std::printf("%s: %s\n", name.c_str(), outcome.line().c_str());
    }

    std::string out;
};

TEST_F(recordReplays, DemoCampaignWon) {
    campaign = campaignDemo;
    newGameWithSeed(2026);
    campaignPlayer player(battle, input, true);
    ASSERT_EQ(playOut(&player), MENU_MSG_SHOW_MENU) << "the closing screen ends the won campaign";
    ASSERT_EQ(battle.getBattleRound(), -1);
    keep("demo-won.vrp");
}

// Nobody at the controls: round 0 is lost, tried again, and left.
TEST_F(recordReplays, DemoRoundLost) {
    campaign = campaignDemo;
    newGameWithSeed(1213);
    int n = 0;
    while (battle.getRoundPhase() != PHASE_LOST && n++ < passLimit) pass();
    ASSERT_EQ(battle.getRoundPhase(), PHASE_LOST);
    for (int i = 0; i < 60; ++i) pass();
    ASSERT_EQ(leave(), MENU_MSG_ENTER_MENU);
    keep("demo-lost.vrp");
}

TEST_F(recordReplays, SurvivalPastWaveTen) {
    campaign = campaignSurvival;
    newGameWithSeed(31337);
    campaignPlayer player(battle, input, true);
    ASSERT_EQ(playOut(&player), MENU_MSG_SHOW_MENU) << "the game-over screen ends the run";
    ASSERT_GE(survivalWaves::waveAt(battle.getRun().getFrames()), 10) << player.describe();
    keep("survival.vrp");
}

// The kept runs still end as recorded; under a kind table with one number
// changed none of them is taken.
TEST(keptReplays, VerifyAndAnyChangedNumberOfTheKindTableRefusesThem) {
    const runVerifier verifier{gamePaths()};
    std::vector<int64_t> numbers = contentHash::numbers();
    numbers[2] += 1;  // the first kind's HP
    runVerifier patched{gamePaths()};
    patched.expectContent(contentHash::of(numbers));
    for (const char* name : {"demo-won.vrp", "demo-lost.vrp", "survival.vrp"}) {
        const std::string path = std::string(VORK_REPLAYS_DIR) + "/" + name;
        const verifyOutcome outcome = verifier.checkFile(path);
        EXPECT_EQ(outcome.result, verifyOutcome::kind::verified) << name << ": " << outcome.line();
        EXPECT_EQ(patched.checkFile(path).exitStatus(), 2) << name;
    }
}

}  // namespace
