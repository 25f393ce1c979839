// A battle is a function of its seed and its input: played twice with the
// same seed and the same snapshots it ends in the same state, with another
// seed it does not.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "battleTestKit.h"
#include "scriptedInput.h"
#include "units/unitCreate.h"

namespace {

using battleKit::battleFixture;

class seededBattle : public battleFixture {
protected:
    // The same play every time: walking round a square, shooting most of the
    // time, a ring of projectiles and an explosion now and then, the aim turning.
    static std::vector<inputSnapshot> script(int passes) {
        scriptedInput player;
        std::vector<inputSnapshot> frames;
        for (int i = 0; i < passes; ++i) {
            const int side = (i / 40) % 4;
            player.hold(actionUp, side == 0);
            player.hold(actionRight, side == 1);
            player.hold(actionDown, side == 2);
            player.hold(actionLeft, side == 3);
            player.hold(slotMouseLeft, i % 3 != 0);
            player.hold(slotMouseRight, i % 90 == 0);
            player.hold(actionDefense, i % 170 == 0);
            player.aim(i % 50 - 25, i % 7 - 3);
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
        out << "round " << battle.getBattleRound() << " phase " << battle.getRoundPhase() << " frame " << frameCount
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

TEST_F(seededBattle, sameSeedAndSnapshotsEndAlikeAnotherSeedDoesNot) {
    const std::vector<inputSnapshot> frames = script(600);
    const std::string first = play(77, frames);
    ASSERT_EQ(battle.getBattleRound(), 0) << "still the first round, so the seed has something to tell apart";
    EXPECT_EQ(play(77, frames), first);
    EXPECT_NE(play(78, frames), first);
}

}  // namespace
