// Shared helpers of the battle tests: units that stand still, a battle set
// up from the real picture datafile, and the player's input fed to it as
// snapshots from a script.
#ifndef VORK_TESTS_BATTLETESTKIT_H
#define VORK_TESTS_BATTLETESTKIT_H

#include <allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "battle/battleClock.h"
#include "battle/battleMain.h"
#include "battle/battleView.h"
#include "content/campaigns.h"
#include "kinds/playerUnit.h"
#include "shell/dataObj.h"
#include "shell/gameAssets.h"
#include "shell/topLevelStates.h"
#include "scriptedInput.h"
#include "units/unit.h"
#include "units/unitList.h"
#include "units/unitTypes.h"

namespace battleKit {

// A unit that does nothing in a logic frame and draws nothing, so a battle
// keeps exactly the sides a test gives it.
class stillUnit : public unit {
public:
    explicit stillUnit(int side) {
        affiliation = side;
        HP = maxHP = 100;
        deathTimeRemoval = 10;
    }
    void processInput(battleWorld*, unitList*) override {}
    void makePendingActions(battleWorld*, unitList*) override {}
    void processPendingActions(battleWorld*, unitList*) override {}
    void draw(BITMAP*, BITMAP*) override {}
};

// A player character with set hit points, statuses and bar colour.
class stillPlayer : public playerUnit {
public:
    stillPlayer(int hp, int maximum) {
        affiliation = sidePlayer;
        HP = hp;
        maxHP = maximum;
        deathTimeRemoval = 10;
    }
    void processInput(battleWorld*, unitList*) override {}
    void makePendingActions(battleWorld*, unitList*) override {}
    void processPendingActions(battleWorld*, unitList*) override {}
    void draw(BITMAP*, BITMAP*) override {}
    int getHPBarColor() override { return makecol(0, 200, 0); }
    void setStatus(int code, int remaining, int biggest) {
        statusAilments.at(code) = remaining;
        biggestStatusTimes.at(code) = biggest;
    }
};

// What a simulated player does in one pass, decided apart from how it
// reaches the battle: the key actions held, the mouse buttons held (bit 0
// left, 1 right, 2 middle) and, when `aims`, the direction to face.
struct playerIntent {
    bool keys[numKeyActions] = {};
    int buttons = 0;
    bool aims = false;
    fixed aimAngle = 0;
};

// Hands an intent to the battle through the test's input script: the key
// actions and mouse buttons as held slots. No mouse driver runs headless, so
// the aim marker is turned the way the mouse would turn it.
inline void deliver(const playerIntent& intent, scriptedInput& input, unitList* units) {
    for (int action = 0; action < numKeyActions; ++action) input.hold(action, intent.keys[action]);
    input.buttons(intent.buttons);
    if (!intent.aims || !units) return;
    for (unit* u : *units->getUnits())
        if (u->getUnitType() == typePlayerAim) u->setDrawAngle(intent.aimAngle);
}

// A busy player, the same every time: walking round a square, shooting
// most of the time, a ring of projectiles and an explosion now and then,
// the aim turning. Holds what pass `i` of that play holds.
inline void busyPlay(scriptedInput& input, int i) {
    const int side = (i / 40) % 4;
    input.hold(actionUp, side == 0);
    input.hold(actionRight, side == 1);
    input.hold(actionDown, side == 2);
    input.hold(actionLeft, side == 3);
    input.hold(slotMouseLeft, i % 3 != 0);
    input.hold(slotMouseRight, i % 90 == 0);
    input.hold(actionDefense, i % 170 == 0);
    input.aim(i % 50 - 25, i % 7 - 3);
}

// The game's pictures, from the real datafile (picData.dat in the build
// directory), loaded once for all the tests as the game loads them once.
inline DATAFILE* testPictures() {
    static gameAssets assets;
    if (!assets.pictures()) assets.load(dataObj().getPaths().pictureFile());
    return assets.pictures();
}

// A battle set up as a new game would, with its view: round 0 loaded with
// its intro. No timer runs: the tests feed the ticks, and the input comes
// from the script.
class battleFixture : public ::testing::Test {
protected:
    void SetUp() override {
        battle.setInputSource(&input);
        battle.setDataObj(&data);
        battle.setPictures(testPictures());
        ASSERT_TRUE(battle.newGame(gameStart::fresh(campaign))) << "picData.dat must lie in the working directory";
    }

    // One pass of the top level, with or without a pending timer tick.
    int pass(bool tick = true) { return battle.go(tick ? 1 : 0); }
    // A new game of `campaign` as the top level starts one, with a fixed seed.
    void newGameWithSeed(unsigned seed) {
        gameStart start;
        start.campaign = campaign;
        start.seed = seed;
        ASSERT_TRUE(battle.newGame(start));
    }
    int passes(int n, bool tick = true) {
        int result = MENU_MSG_BATTLE;
        for (int i = 0; i < n; ++i) result = pass(tick);
        return result;
    }

    void holdKey(int action) { input.hold(action); }
    void letGoKey(int action) { input.letGo(action); }
    void releaseKeys() { input.letGoAll(); }

    // Replaces the round's units and schedule with standing units of the given sides.
    stillPlayer* stage(bool withPlayer, bool withEnemy) {
        unitList* units = battle.getUnitList();
        units->clearAll();
        stillPlayer* player = nullptr;
        if (withPlayer) units->addUnit(player = new stillPlayer(100, 100));
        if (withEnemy) units->addUnit(new stillUnit(sideEnemy));
        return player;
    }
    // Takes every unit of a side out of the battle.
    void removeSide(int side) {
        std::vector<unit*>* units = battle.getUnitList()->getUnits();
        auto gone = std::stable_partition(units->begin(), units->end(),
                                          [side](unit* u) { return u->getAffiliation() != side; });
        for (auto it = gone; it != units->end(); ++it) delete *it;
        units->erase(gone, units->end());
    }

    dataObj data;
    scriptedInput input;
    battleMain battle;
    battleView view{battle, testPictures()};
    int campaign = campaignDemo;  // what the next new game plays
};

}  // namespace battleKit

#endif
