// A battle is a function of its seed and its input: played twice with the
// same seed and the same snapshots it ends in the same state, with another
// seed it does not.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "battleTestKit.h"
#include "scriptedInput.h"
#include "units/logicRate.h"
#include "units/unitCreate.h"

namespace {

using battleKit::battleFixture;

class seededBattle : public battleFixture {
protected:
    // The kit's busy player, as snapshots.
    static std::vector<inputSnapshot> script(int passes) {
        scriptedInput player;
        std::vector<inputSnapshot> frames;
        for (int i = 0; i < passes; ++i) {
            battleKit::busyPlay(player, i);
            frames.push_back(player.poll(true));
        }
        return frames;
    }

    std::string play(unsigned seed, const std::vector<inputSnapshot>& frames) {
        replayedInput replay(frames);
        battle.setInputSource(&replay);
        newGameWithSeed(seed);
        for (size_t i = 0; i < frames.size(); ++i) pass();
        battle.setInputSource(&input);
        return describe();
    }

    // Everything a frame leaves behind that the next one reads.
    std::string describe() {
        std::ostringstream out;
        out << "round " << battle.getBattleRound() << " phase " << battle.getRoundPhase() << " frame " << battle.frameNumber()
            << "\n";
        for (unit* u : *battle.getUnitList()->getUnits())
            out << u->getUnitID() << ": type " << u->getUnitType() << " at " << u->getPosX() << "," << u->getPosY()
                << " HP " << u->getHP() << " activity " << u->getActivity() << " facing " << u->getDrawAngle()
                << " moving " << u->getMoveAngle() << "\n";
        for (unitCreate* r : *battle.getUnitList()->getCreateQueue())
            out << "queued type " << r->unitType << " at " << r->posX << "," << r->posY << " in " << r->createDelay
                << "\n";
        return out.str();
    }
};

// Stored snapshots, with the help key pressed in one poll and the page
// closed after a number of looks; counts the polls.
class helpAtPoll : public inputSource {
public:
    helpAtPoll(std::vector<inputSnapshot> frames, int openAt, int looksOpen)
        : frames(std::move(frames)), openAt(openAt), looksOpen(looksOpen) {}
    inputSnapshot poll(bool) override {
        ++polls;
        return polls <= static_cast<int>(frames.size()) ? frames[polls - 1] : inputSnapshot();
    }
    bool helpPressed() override { return polls == openAt; }
    bool helpClosed() override { return ++looks >= looksOpen; }
    int polls = 0;

private:
    std::vector<inputSnapshot> frames;
    int openAt, looksOpen;
    int looks = 0;
};

TEST_F(seededBattle, sameSeedAndSnapshotsEndAlikeAnotherSeedDoesNot) {
    const std::vector<inputSnapshot> frames = script(600);
    const std::string first = play(77, frames);
    ASSERT_EQ(battle.getBattleRound(), 0) << "still the first round, so the seed has something to tell apart";
    EXPECT_EQ(play(77, frames), first);
    EXPECT_NE(play(78, frames), first);
}

// The help page stops the battle dead: while it is up no poll, no frame,
// no intro or round-timer count; closed, the battle goes on as if it had
// never been opened (the same snapshots end in the same state).
TEST_F(seededBattle, theHelpPageHoldsTheBattleAndLeavesNoTrace) {
    const std::vector<inputSnapshot> frames = script(400);
    const std::string straight = play(77, frames);
    const struct {
        const char* when;
        int openAt;
    } cases[] = {{"in the intro", 5}, {"in the fight", 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        const int looksOpen = 60;
        helpAtPoll source(frames, c.openAt, looksOpen);
        battle.setInputSource(&source);
        newGameWithSeed(77);
        passes(c.openAt);
        ASSERT_TRUE(battle.helpIsShown());
        const std::string before = describe();
        const int countdown = battle.getPhaseCountdown(), timer = battle.roundTimer();
        passes(looksOpen - 1);
        EXPECT_TRUE(battle.helpIsShown());
        EXPECT_EQ(describe(), before);
        EXPECT_EQ(battle.getPhaseCountdown(), countdown);
        EXPECT_EQ(battle.roundTimer(), timer);
        EXPECT_EQ(source.polls, c.openAt);
        pass();  // the look that closes it
        EXPECT_FALSE(battle.helpIsShown());
        passes(static_cast<int>(frames.size()) - c.openAt);
        EXPECT_EQ(describe(), straight);
        battle.setInputSource(&input);
    }
}

// A slower game speed only spaces the frames further apart: the battle
// takes the speed when a game starts, and the same seed and snapshots end
// alike at every speed. The timer's period grows as the speed falls.
TEST_F(seededBattle, everyGameSpeedRunsTheSameFrames) {
    const std::vector<inputSnapshot> frames = script(400);
    const std::string full = play(77, frames);
    EXPECT_EQ(battle.speedPercent(), 100);
    for (int speed : {75, 50}) {
        SCOPED_TRACE(speed);
        data.setGameSpeed(speed);
        EXPECT_EQ(play(77, frames), full);
        EXPECT_EQ(battle.speedPercent(), speed);
        // Ticks a second of the battle timer, against the clock.
        const double rate = static_cast<double>(TIMERS_PER_SECOND) / logicTimerPeriod(speed);
        EXPECT_NEAR(rate, logicRate * speed / 100.0, 0.01);
    }
    EXPECT_NEAR(static_cast<double>(logicTimerPeriod(50)) / logicTimerPeriod(100), 2.0, 0.001);
    data.setGameSpeed(60);  // not offered (a settings file never gives it): full speed
    newGameWithSeed(77);
    EXPECT_EQ(battle.speedPercent(), 100);
}

}  // namespace
