// Every run is recorded while it is played, and the recording plays back to
// the same battle state at every checkpoint and at its end: with pauses, a
// lost focus, restarts and passes without a logic frame in it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/runVerifier.h"
#include "battleTestKit.h"
#include "content/campaigns.h"
#include "replay/contentHash.h"
#include "replay/replayReader.h"
#include "replay/replayWriter.h"
#include "shell/windowFocus.h"

namespace {

using battleKit::battleFixture;

class recordedRun : public battleFixture {
protected:
    // The kit's busy player, and now and then a pass without a logic frame.
    void playPass(int i) {
        battleKit::busyPlay(input, i);
        result = pass(i % 11 != 5);
    }
    // A key down for one pass and up in the next, which sees the release.
    void tap(int action, int& i) {
        input.hold(action);
        playPass(i++);
        input.letGo(action);
        playPass(i++);
    }
    verifyOutcome verify(const std::string& bytes) { return runVerifier(gamePaths()).check(bytes); }

    int result = 0;
};

TEST_F(recordedRun, aCampaignWithPausesFocusLossRestartsAndIdlePassesPlaysBackExactly) {
    campaign = campaignDemo;
    newGameWithSeed(4242);
    int i = 0;
    while (i < 150) playPass(i++);
    tap(actionPause, i);  // paused
    while (i < 190) playPass(i++);
    tap(actionPause, i);  // on again
    while (i < 260) playPass(i++);
    windowFocus::switchedOut();  // another window: the battle pauses
    while (i < 300) playPass(i++);
    windowFocus::switchedIn();
    tap(actionPause, i);
    while (i < 420) playPass(i++);
    tap(actionMenu, i);  // the round again
    while (i < 900) playPass(i++);
    input.letGoAll();
    input.hold(actionQuit);
    pass();
    input.letGo(actionQuit);
    ASSERT_EQ(pass(), MENU_MSG_ENTER_MENU);

    const std::string bytes = battle.getRecorder().lastBytes();
    replayReader replay;
    ASSERT_EQ(replay.parse(bytes), replayCheck::readable) << replay.message();
    EXPECT_EQ(replay.frames().size(), 902u) << "one snapshot a pass";
    EXPECT_GE(replay.checkpoints().size(), 902u / replayWriter::checkpointEvery);
    const verifyOutcome outcome = verify(bytes);
    EXPECT_EQ(outcome.result, verifyOutcome::kind::verified) << outcome.line();
    EXPECT_EQ(outcome.exitStatus(), 0);
}

// Each start of Survival is a run of its own, recorded from its own start,
// and each keeps the game speed it was played at.
TEST_F(recordedRun, survivalRestartsEndOneRecordingAndBeginTheNext) {
    data.setGameSpeed(50);
    campaign = campaignSurvival;
    newGameWithSeed(99);
    int i = 0;
    while (i < 400) playPass(i++);
    tap(actionMenu, i);
    const std::string first = battle.getRecorder().lastBytes();
    while (i < 700) playPass(i++);
    input.letGoAll();
    input.hold(actionQuit);
    pass();
    input.letGo(actionQuit);
    pass();
    const std::string second = battle.getRecorder().lastBytes();
    ASSERT_NE(first, second);
    for (const std::string* run : {&first, &second}) {
        const verifyOutcome outcome = verify(*run);
        EXPECT_EQ(outcome.result, verifyOutcome::kind::verified) << outcome.line();
        replayReader replay;
        ASSERT_EQ(replay.parse(*run), replayCheck::readable) << replay.message();
        EXPECT_EQ(replay.header().speedPercent, 50);
    }
}

class alteredRun : public recordedRun {
protected:
    // A short campaign run, recorded.
    std::string record() {
        campaign = campaignDemo;
        newGameWithSeed(7);
        for (int i = 0; i < 600; ++i) playPass(i);
        input.letGoAll();
        input.hold(actionQuit);
        pass();
        input.letGo(actionQuit);
        pass();
        return battle.getRecorder().lastBytes();
    }
    // The same file with a direction key of one pass changed, written again.
    static std::string withKeyChanged(const std::string& bytes, std::size_t pass) {
        replayReader replay;
        replay.parse(bytes);
        replayWriter writer(replay.header());
        std::size_t mark = 0;
        std::vector<inputSnapshot> frames = replay.frames();
        frames[pass].held = static_cast<uint16_t>(frames[pass].held ^ inputSnapshot::bit(actionLeft));
        for (std::size_t f = 0;; ++f) {
            const auto& marks = replay.checkpoints();
            if (mark < marks.size() && marks[mark].frame == f) writer.addCheckpoint(marks[mark++].stateHash);
            if (f == frames.size()) break;
            writer.addFrame(frames[f]);
        }
        return writer.finish(replay.end());
    }
};

TEST_F(alteredRun, aChangedInputDiffersFromTheCheckpointAfterIt) {
    const std::string bytes = record();
    ASSERT_EQ(verify(bytes).result, verifyOutcome::kind::verified);
    const verifyOutcome changed = verify(withKeyChanged(bytes, 100));
    EXPECT_EQ(changed.result, verifyOutcome::kind::differs) << changed.line();
    EXPECT_EQ(changed.exitStatus(), 1);
    EXPECT_GT(changed.frame, 100u);
    EXPECT_LE(changed.frame, 100u + replayWriter::checkpointEvery);
    EXPECT_LE(changed.matched, 100u);
}

// One number of the kind table changed is another game: its runs are refused.
TEST_F(alteredRun, oneChangedNumberOfTheKindTableRefusesTheRun) {
    const std::string bytes = record();
    std::vector<int64_t> numbers = contentHash::numbers();
    numbers[2] += 1;  // the first kind's HP
    runVerifier patched{gamePaths()};
    patched.expectContent(contentHash::of(numbers));
    const verifyOutcome refused = patched.check(bytes);
    EXPECT_EQ(refused.result, verifyOutcome::kind::unreadable) << refused.line();
    EXPECT_EQ(refused.exitStatus(), 2);
}

TEST_F(alteredRun, aCutOrDamagedFileIsNoReplay) {
    const std::string bytes = record();
    for (const std::string& bad : {bytes.substr(0, bytes.size() / 2), std::string("VORKRPL"), std::string("hello")}) {
        const verifyOutcome outcome = verify(bad);
        EXPECT_EQ(outcome.exitStatus(), 2) << outcome.line();
    }
}

}  // namespace
