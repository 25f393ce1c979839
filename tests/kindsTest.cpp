// Behaviour of the unit kinds: Rizidi's steering, aim and attacks, the aim
// marker, the circling projectiles, the explosion, the Vuzu's phases, the
// Dod Izaz's approach and the juice box.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "content/loader.h"
#include "input/inputSnapshot.h"
#include "kinds/badMojoUnit.h"
#include "kinds/playerAimUnit.h"
#include "kinds/playerUnit.h"
#include "kinds/polosionUnit.h"
#include "kinds/rizidiCircleUnit.h"
#include "kinds/rizidiUnit.h"
#include "kinds/vuzu.h"
#include "unitTestKit.h"
#include "units/unitCreate.h"
#include "units/unitList.h"

namespace {

const int F = 0x10000;  // 1.0 in fixed point

// Each test gets a fresh battleWorld, whose input snapshot the helpers below write, and a unit
// list and loader that point at each other. It also gets the loaded pictures, which TearDown
// frees. Units are created through spawn, which returns the live unit.
class battleField : public ::testing::Test {
protected:
    // loadPictures may return null, so TearDown checks pictures before unloading it. The list is
    // given the loader, and the loader is given the list and the pictures, before any test spawns
    // a unit.
    void SetUp() override {
        pictures = loadPictures();
        units.setLoader(&factory);
        factory.init(&units, pictures);
    }
    void TearDown() override {
        if (pictures) unload_datafile(pictures);
    }

    // The frame's snapshot, slot by slot.
    static void setBit(uint16_t& bits, int slot, bool on) {
        // Sets or clears one slot's bit in a 16-bit mask. The cast is needed because ~, & and |
        // promote to int. For example, if bit(slot) were 0x0004, clearing it would turn 0x0005
        // into 0x0001.
        bits = static_cast<uint16_t>(on ? bits | inputSnapshot::bit(slot) : bits & ~inputSnapshot::bit(slot));
    }
    // Held bits stand for keys down this frame. Passing false clears the bit, so a table of cases
    // can drive every key without branching.
    void holdKey(int slot, bool on = true) { setBit(world.input.held, slot, on); }
    // Released bits stand for keys let go this frame, which is what the right button, the middle
    // button and the defense key act on.
    void releaseKey(int slot, bool on = true) { setBit(world.input.released, slot, on); }
    // Replaces the whole snapshot with a default one, so no held bit, released bit or aim value
    // carries over from the previous case.
    void clearInput() { world.input = inputSnapshot(); }
    // The mouse movement for this frame, narrowed to the snapshot's 16-bit fields.
    void aim(int mx, int my) {
        world.input.aimX = static_cast<int16_t>(mx);
        world.input.aimY = static_cast<int16_t>(my);
    }

    // dynamic_cast gives null if the type does not create a rizidiUnit, and the tests use the
    // result without checking it.
    rizidiUnit* makeRizidi(int x = 250, int y = 200) {
        return dynamic_cast<rizidiUnit*>(spawn(units, factory, typeRizidi, x, y));
    }
    // Places an aim marker at the owner's whole-pixel position, owned by that unit's ID. The angle
    // is already in fixed point, so callers pass itofix(40) for 40 steps.
    unit* makeMarker(unit* owner, int angle) {
        unit* m = spawn(units, factory, typePlayerAim, fixtoi(owner->getPosX()), fixtoi(owner->getPosY()),
                        owner->getUnitID());
        m->setDrawAngle(angle);
        return m;
    }
    // Counts only units of that type in the live list. Queued creations are not counted until
    // createUnits or runFrame adds them to the list.
    int countOf(int type) { return (int)units.search(units.getUnits(), 0, type)->size(); }

    battleWorld world;
    unitList units;
    loader factory;
    DATAFILE* pictures = nullptr;
};

// ---------------------------------------------------------------------------
// Rizidi's input.

TEST_F(battleField, directionKeysAndTheirOverrides) {
    // Angles are Allegro's fixed-point angles, 256 steps to a turn. The cases show that 0 is up,
    // 64 right, 128 down and 192 left. The heading is reset to 7 before every case, so the first
    // case shows that no key keeps the old heading.
    struct keyCase {
        bool up, down, left, right;
        int amount;
        int angle;  // whole steps
    } cases[] = {
        {false, false, false, false, 0, 7},  // nothing held: the old heading stays
        {true, false, false, false, 4, 0},
        {false, true, false, false, 4, 128},
        {false, false, true, false, 4, 192},
        {false, false, false, true, 4, 64},
        {true, false, true, false, 4, 224},
        {false, true, true, false, 4, 160},
        {true, false, false, true, 4, 32},
        {false, true, false, true, 4, 96},
        {false, false, true, true, 4, 64},   // right wins
        {true, true, false, false, 4, 128},  // down wins
        {true, true, true, false, 4, 224},   // left reads up first
    };
    rizidiUnit* rizidi = makeRizidi();
    // A marker must exist, or processInput queues one instead of steering.
    makeMarker(rizidi, 0);
    for (const keyCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.up << c.down << c.left << c.right);
        clearInput();
        holdKey(actionUp, c.up);
        holdKey(actionDown, c.down);
        holdKey(actionLeft, c.left);
        holdKey(actionRight, c.right);
        // Each case starts from the same heading, because the previous case's processInput changed
        // it.
        rizidi->setMoveAngle(itofix(7));
        rizidi->processInput(&world, &units);
        EXPECT_EQ(rizidi->getMoveAmount(), c.amount);
        EXPECT_EQ(rizidi->getMoveAngle(), itofix(c.angle));
    }
}

// With a marker at 40 steps, Rizidi takes the marker's draw angle, and since the marker exists
// nothing is queued. Once moveLockTime is 5, the held up key gives no movement and the facing of 3
// steps is kept.
TEST_F(battleField, facesTheAimMarkerUnlessMovementIsLocked) {
    rizidiUnit* rizidi = makeRizidi();
    makeMarker(rizidi, itofix(40));
    rizidi->processInput(&world, &units);
    EXPECT_EQ(rizidi->getDrawAngle(), itofix(40));
    EXPECT_EQ(units.getQueueSize(), 0);  // the marker exists, none is queued

    // unitPeek gives tests write access to state the units keep to themselves.
    unitPeek::moveLockTimeOf(rizidi) = 5;
    rizidi->setDrawAngle(itofix(3));
    holdKey(actionUp);
    rizidi->processInput(&world, &units);
    EXPECT_EQ(rizidi->getDrawAngle(), itofix(3));
    EXPECT_EQ(rizidi->getMoveAmount(), 0);
}

// For both activities, processInput drops the stored move amount of 4 to 0. It keeps both angles,
// ignores every pressed button, and, finding no marker, queues one. The list is cleared for each
// activity so the second pass starts without the first one's marker.
TEST_F(battleField, stunnedOrDyingRizidiOnlyCallsBackItsMarker) {
    for (int act : {actStunned, actDying}) {
        SCOPED_TRACE(act);
        units.clearAll();
        rizidiUnit* rizidi = makeRizidi(120, 80);
        rizidi->setDrawAngle(itofix(10));
        rizidi->setMoveAngle(itofix(20));
        unitPeek::activityOf(rizidi) = act;
        unitPeek::moveAmountOf(rizidi) = 4;
        holdKey(actionUp);
        holdKey(slotMouseLeft);
        releaseKey(slotMouseRight);
        releaseKey(actionDefense);

        rizidi->processInput(&world, &units);
        EXPECT_EQ(rizidi->getMoveAmount(), 0);
        EXPECT_EQ(rizidi->getMoveAngle(), itofix(20));
        EXPECT_EQ(rizidi->getDrawAngle(), itofix(10));
        EXPECT_EQ(rizidi->getAttackRequest(), 0);

        // The missing marker is queued at Rizidi, facing its way, owned by it.
        std::vector<unitCreate*>& queue = queueOf(units);
        ASSERT_EQ(queue.size(), 1u);
        EXPECT_EQ(queue[0]->unitType, typePlayerAim);
        EXPECT_EQ(queue[0]->posX, itofix(120));
        EXPECT_EQ(queue[0]->posY, itofix(80));
        EXPECT_EQ(queue[0]->moveAngle, itofix(10));
        EXPECT_EQ(queue[0]->ownerID, rizidi->getUnitID());
        EXPECT_EQ(queue[0]->createDelay, 0);

        // A marker that exists keeps a stunned Rizidi from turning to it.
        units.createUnits();
        ASSERT_EQ(countOf(typePlayerAim), 1);
        units.search(units.getUnits(), 0, typePlayerAim)->front()->setDrawAngle(itofix(99));
        rizidi->processInput(&world, &units);
        EXPECT_EQ(rizidi->getDrawAngle(), itofix(10));
        EXPECT_EQ(units.getQueueSize(), 0);
    }
}

// The expected values show that the request is a bit mask: a held left button gives 1, a right
// release gives 2, and a defense or middle release gives 4, so all three give 7. A bit is added
// only while its delay is 0. An old request is dropped when all three delays are 0. For example,
// delays 0,4,4 with an old request of 2 end at 3: the shot adds 1, the waiting 2 stays, and the
// blocked explosion adds nothing.
TEST_F(battleField, attackRequestsFromButtonsAndKeys) {
    struct requestCase {
        bool leftHeld, rightHeld, rightReleased, defenseReleased, middleReleased;
        int delay1, delay2, delay3;
        int before, after;
    } cases[] = {
        {true, false, false, false, false, 0, 0, 0, 0, 1},
        {false, false, true, false, false, 0, 0, 0, 0, 2},
        {false, true, false, false, false, 0, 0, 0, 0, 0},  // holding the right button buys nothing
        {false, false, false, true, false, 0, 0, 0, 0, 4},
        {false, false, false, false, true, 0, 0, 0, 0, 4},
        {false, false, false, true, true, 0, 0, 0, 0, 4},   // both at once: one explosion
        {true, false, true, true, false, 0, 0, 0, 0, 7},
        {false, false, false, false, false, 0, 0, 0, 5, 0},  // a stale request is dropped when all are ready
        {true, false, false, false, false, 3, 0, 0, 0, 0},  // the shot is still pausing
        {true, false, true, true, false, 0, 4, 4, 2, 3},    // a waiting projectile request stays
        {false, false, true, false, false, 0, 0, 9, 0, 2},
    };
    rizidiUnit* rizidi = makeRizidi();
    makeMarker(rizidi, 0);
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        const requestCase& c = cases[i];
        SCOPED_TRACE(i);
        clearInput();
        holdKey(slotMouseLeft, c.leftHeld);
        holdKey(slotMouseRight, c.rightHeld);
        releaseKey(slotMouseRight, c.rightReleased);
        releaseKey(actionDefense, c.defenseReleased);
        releaseKey(slotMouseMiddle, c.middleReleased);
        unitPeek::attackDelay1Of(rizidi) = c.delay1;
        unitPeek::attackDelay2Of(rizidi) = c.delay2;
        unitPeek::attackDelay3Of(rizidi) = c.delay3;
        unitPeek::attackRequestOf(rizidi) = c.before;
        rizidi->processInput(&world, &units);
        EXPECT_EQ(rizidi->getAttackRequest(), c.after);
    }
}

// ---------------------------------------------------------------------------
// Rizidi's attacks.

TEST_F(battleField, circlingProjectilesTopTheRingUpAsFarAsHPAllows) {
    // The cases show that each projectile costs 200 HP, and a purchase needs strictly more HP than
    // that. A ring holds at most 3. So 1000 HP with none circling buys 3 and leaves 400; 500 buys
    // 2 and leaves 100; 200 buys nothing; 201 buys one and leaves 1. Each purchase adds 5 frames
    // to delays 1 and 2.
    struct buyCase {
        int HP, circling;
        int HPAfter, bought;
    } cases[] = {
        {1000, 0, 400, 3}, {500, 0, 100, 2}, {200, 0, 200, 0}, {201, 0, 1, 1},
        {1000, 2, 800, 1}, {1000, 1, 600, 2}, {1000, 3, 1000, 0},
    };
    for (const buyCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.HP << " HP, " << c.circling << " circling");
        units.clearAll();
        rizidiUnit* rizidi = makeRizidi(100, 150);
        rizidi->setDrawAngle(itofix(30));
        rizidi->setHP(c.HP);
        // Projectiles already owned by Rizidi count toward the ring of three, so 2 existing leave
        // room for just 1 more.
        for (int i = 0; i < c.circling; i++) spawn(units, factory, typeRizidiCircle, 100, 150, rizidi->getUnitID());

        rizidi->addAttacks(&world, &units, 2);
        EXPECT_EQ(rizidi->getHP(), c.HPAfter);
        EXPECT_EQ(unitPeek::attackDelay2Of(rizidi), 5 * c.bought);
        EXPECT_EQ(unitPeek::attackDelay1Of(rizidi), 5 * c.bought);
        EXPECT_EQ(rizidi->getActiveAttacks(), c.bought ? 2 : 0);
        std::vector<unitCreate*>& queue = queueOf(units);
        ASSERT_EQ((int)queue.size(), c.bought);
        for (unitCreate* r : queue) {
            EXPECT_EQ(r->unitType, typeRizidiCircle);
            EXPECT_EQ(r->ownerID, rizidi->getUnitID());
            EXPECT_EQ(r->posX, itofix(100));
            EXPECT_EQ(r->posY, itofix(150));
            EXPECT_EQ(r->moveAngle, itofix(30));
            // Every new projectile is told how many were circling before this purchase, not its
            // own place in the ring.
            EXPECT_EQ(r->initArg1, c.circling);
        }
    }
}

// The explosion costs 1500 HP and needs strictly more, so 1500 is refused and 1501 leaves 1. A
// purchase sets all three attack delays and the move lock to 30 frames. The blast is queued at
// Rizidi's position with a heading of 0.
TEST_F(battleField, explosionNeedsMoreThanItsPriceAndLocksRizidi) {
    struct blastCase {
        int HP;
        bool bought;
    } cases[] = {{1500, false}, {1501, true}, {3000, true}};
    for (const blastCase& c : cases) {
        SCOPED_TRACE(c.HP);
        units.clearAll();
        rizidiUnit* rizidi = makeRizidi(60, 70);
        rizidi->setDrawAngle(itofix(50));
        rizidi->setHP(c.HP);
        rizidi->addAttacks(&world, &units, 4);
        int lock = c.bought ? 30 : 0;
        EXPECT_EQ(rizidi->getHP(), c.bought ? c.HP - 1500 : c.HP);
        EXPECT_EQ(unitPeek::attackDelay1Of(rizidi), lock);
        EXPECT_EQ(unitPeek::attackDelay2Of(rizidi), lock);
        EXPECT_EQ(unitPeek::attackDelay3Of(rizidi), lock);
        EXPECT_EQ(unitPeek::moveLockTimeOf(rizidi), lock);
        EXPECT_EQ(rizidi->getActiveAttacks(), c.bought ? 4 : 0);
        std::vector<unitCreate*>& queue = queueOf(units);
        ASSERT_EQ(queue.size(), c.bought ? 1u : 0u);
        if (c.bought) {
            EXPECT_EQ(queue[0]->unitType, typePolosion);
            EXPECT_EQ(queue[0]->moveAngle, 0);
            EXPECT_EQ(queue[0]->posX, itofix(60));
            EXPECT_EQ(queue[0]->posY, itofix(70));
            EXPECT_EQ(queue[0]->ownerID, rizidi->getUnitID());
        }
    }
}

// A shot costs nothing, so even 1 HP stays 1. It sets delay 1 to 5 and takes Rizidi's draw angle
// of 64 steps, which points right, as its heading. The shot's own draw angle stays 0.
TEST_F(battleField, shotIsFreeAndFliesWhereRizidiFaces) {
    rizidiUnit* rizidi = makeRizidi(90, 90);
    rizidi->setDrawAngle(itofix(64));
    rizidi->setHP(1);
    rizidi->addAttacks(&world, &units, 1);
    EXPECT_EQ(rizidi->getHP(), 1);
    EXPECT_EQ(rizidi->getActiveAttacks(), 1);
    EXPECT_EQ(unitPeek::attackDelay1Of(rizidi), 5);
    units.createUnits();
    ASSERT_EQ(countOf(typeRizidiShot), 1);
    unit* shot = units.search(units.getUnits(), 0, typeRizidiShot)->front();
    EXPECT_EQ(shot->getMoveAngle(), itofix(64));
    EXPECT_EQ(shot->getOwnerID(), rizidi->getUnitID());
    shot->processInput(&world, &units);
    EXPECT_EQ(shot->getMoveAmount(), 4);
    EXPECT_EQ(shot->getDrawAngle(), 0);
    // Straight along its heading: 20 pixels to the right per frame.
    shot->makePendingActions(&world, &units);
    shot->processPendingActions(&world, &units);
    EXPECT_EQ(shot->getPosX(), itofix(110));
    EXPECT_EQ(shot->getPosY(), itofix(90));
}

// Through the whole frame pipeline: the held left button fires every fifth frame.
TEST_F(battleField, holdingTheLeftButtonShootsEveryFifthFrame) {
    // The marker points right, so every shot flies the same way.
    rizidiUnit* rizidi = makeRizidi();
    makeMarker(rizidi, itofix(64));
    holdKey(slotMouseLeft);
    std::vector<int> shotFrames;
    int shots = 0;
    for (int frame = 1; frame <= 20; frame++) {
        units.runFrame(&world);
        int now = countOf(typeRizidiShot);
        if (now > shots) shotFrames.push_back(frame);
        // At most one new shot may appear in any frame.
        EXPECT_LE(now - shots, 1);
        shots = now;
    }
    // The first shot fires on frame 1, and the delay of 5 then holds the next until frame 6, so 20
    // frames give four shots. HP stays at Rizidi's starting 1000.
    EXPECT_EQ(shotFrames, (std::vector<int>{1, 6, 11, 16}));
    EXPECT_EQ(rizidi->getHP(), 1000);
}

// The defense key and the middle button both set the explosion off; then
// Rizidi can neither move, turn nor attack until the 30 frames have run.
TEST_F(battleField, explosionFromKeyOrMiddleButtonThenThirtyFramesOfLock) {
    for (bool byKey : {true, false}) {
        SCOPED_TRACE(byKey ? "defense key" : "middle button");
        units.clearAll();
        clearInput();
        rizidiUnit* rizidi = makeRizidi(250, 200);
        // 3000 HP pays for the explosion and leaves 1500, which is still enough for the three
        // projectiles bought when the lock ends.
        rizidi->setHP(3000);
        unit* marker = makeMarker(rizidi, 0);
        if (byKey)
            releaseKey(actionDefense);
        else
            releaseKey(slotMouseMiddle);
        units.runFrame(&world);
        EXPECT_EQ(countOf(typePolosion), 1);
        EXPECT_EQ(rizidi->getHP(), 1500);
        clearInput();

        // Everything asked for during the lock is refused.
        marker->setDrawAngle(itofix(64));
        holdKey(actionUp);
        holdKey(slotMouseLeft);
        releaseKey(slotMouseRight);
        // Frames 2 to 30 fall inside the lock. Up is held, yet the position stays at y 200. The
        // marker turned to 64, yet the facing stays 0. No shot or projectile appears, because
        // every delay is still counting down.
        for (int frame = 2; frame <= 30; frame++) {
            units.runFrame(&world);
            ASSERT_EQ(rizidi->getPosY(), itofix(200)) << "frame " << frame;
            ASSERT_EQ(rizidi->getDrawAngle(), 0) << "frame " << frame;
            ASSERT_EQ(countOf(typeRizidiShot), 0) << "frame " << frame;
            ASSERT_EQ(countOf(typeRizidiCircle), 0) << "frame " << frame;
        }
        // Frame 31 is the first after the lock. Rizidi moves up (a smaller y), turns to the marker
        // and fires. clearInput is not called during the loop, so the right release set before it
        // is still present here.
        units.runFrame(&world);
        EXPECT_LT(rizidi->getPosY(), itofix(200));
        EXPECT_EQ(rizidi->getDrawAngle(), itofix(64));
        // The held button and the latched release both fire at once.
        EXPECT_EQ(countOf(typeRizidiShot), 1);
        EXPECT_EQ(countOf(typeRizidiCircle), 3);
    }
}

// For Rizidi the colour is red up to 600 HP, then blue up to 1500, green up to 2999 and yellow
// from 3000. Calling through the playerUnit pointer must give the same colour, so the ramp must
// not depend on which type's function is named.
TEST_F(battleField, hpBarColourRamp) {
    struct colourCase {
        int HP;
        int r, g, b;
    } rizidiCases[] = {
        {1, 125, 36, 36},     {600, 125, 36, 36},   {601, 86, 71, 154},  {1500, 86, 71, 154},
        {1501, 82, 179, 107}, {2999, 82, 179, 107}, {3000, 204, 187, 46}, {3500, 204, 187, 46},
    };
    rizidiUnit* rizidi = makeRizidi();
    for (const colourCase& c : rizidiCases) {
        rizidi->setHP(c.HP);
        EXPECT_EQ(rizidi->getHPBarColor(), makecol(c.r, c.g, c.b)) << c.HP;
        // Through the base class as the battle screen calls it.
        EXPECT_EQ(static_cast<playerUnit*>(rizidi)->getHPBarColor(), makecol(c.r, c.g, c.b)) << c.HP;
    }

    // A plain player character with Rizidi's prices turns red only at 200.
    struct pricedPlayer : playerUnit {
        void setPrices(int c2, int c3) { attacks.circlePrice = c2, attacks.explosionPrice = c3; }
    } plain;
    plain.init(nullptr, 0, 0, 0);
    plain.setPrices(200, 1500);
    plain.setMaxHP(3000);
    // The boundaries fall at 200, at 1500 and at the maximum of 3000, all set just above.
    colourCase plainCases[] = {
        {200, 125, 36, 36}, {201, 86, 71, 154}, {1500, 86, 71, 154}, {1501, 82, 179, 107}, {3000, 204, 187, 46},
    };
    for (const colourCase& c : plainCases) {
        plain.setHP(c.HP);
        EXPECT_EQ(plain.getHPBarColor(), makecol(c.r, c.g, c.b)) << c.HP;
    }
}

// ---------------------------------------------------------------------------
// The aim marker.

TEST_F(battleField, aimMarkerSnapsOrTurnsWithTheMouse) {
    // Mouse directions: right gives 64, left -64, up 0 and down -128, since y grows downward. A
    // 1-pixel move does nothing. A larger move snaps the marker when its size exceeds the
    // threshold. Otherwise the marker turns a tenth of the way. For example, a start of 100 steps
    // with a slow move up ends at 100 - 10 = 90 steps.
    struct aimCase {
        int mx, my, threshold;
        int start, expected;  // fixed
    } cases[] = {
        {1, 0, 0, itofix(20), itofix(20)},   // a pixel does nothing
        {0, -1, 0, itofix(20), itofix(20)},
        {0, 0, 0, itofix(20), itofix(20)},
        {5, 0, 0, 0, itofix(64)},            // fast: snaps
        {-5, 0, 0, 0, -itofix(64)},
        {0, -5, 0, itofix(20), 0},
        {0, 5, 0, 0, -itofix(128)},
        {2, 0, 0, 0, itofix(64)},
        {5, 0, 4, 0, itofix(64)},
        {50, 0, 100, 0, itofix(64) / 10},    // slow: a tenth of the way
        {-50, 0, 100, 0, -(itofix(64) / 10)},
        {0, 50, 100, 0, -(itofix(128) / 10)},
        {0, -50, 100, itofix(100), itofix(100) - itofix(100) / 10},
        {50, 0, 50, 0, itofix(64) / 10},     // exactly at the threshold is slow
        {5, 0, 100000, 0, itofix(64) / 10},  // a huge threshold never snaps
    };
    unit* owner = makeRizidi();
    unit* marker = makeMarker(owner, 0);
    for (const aimCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.mx << "," << c.my << " threshold " << c.threshold);
        // The snap threshold is read from the world each time, so each case sets its own.
        world.controlThreshold = c.threshold;
        aim(c.mx, c.my);
        marker->setDrawAngle(c.start);
        marker->processInput(&world, &units);
        EXPECT_EQ(marker->getDrawAngle(), c.expected);
    }
}

// A diagonal move of (5,-5) points halfway between up and right at 32 steps, and (-5,5) gives -96.
// Both are allowed 0x200 of fixed-point rounding. A marker whose owner ID 99 matches no unit
// ignores the mouse and keeps its 17 steps.
TEST_F(battleField, aimMarkerDiagonalAndWithoutOwner) {
    unit* owner = makeRizidi();
    unit* marker = makeMarker(owner, 0);
    world.controlThreshold = 0;
    aim(5, -5);  // up and to the right
    marker->processInput(&world, &units);
    EXPECT_NEAR(marker->getDrawAngle(), itofix(32), 0x200);
    aim(-5, 5);  // down and to the left
    marker->processInput(&world, &units);
    EXPECT_NEAR(marker->getDrawAngle(), -itofix(96), 0x200);

    unit* orphan = spawn(units, factory, typePlayerAim, 10, 10, 99);
    orphan->setDrawAngle(itofix(17));
    aim(40, 0);
    orphan->processInput(&world, &units);
    EXPECT_EQ(orphan->getDrawAngle(), itofix(17));
}

// A pushed aim stick turns the marker toward it, over the mouse's movement;
// at rest the mouse has the marker again.
TEST_F(battleField, aimMarkerTurnsTowardThePushedStick) {
    // A stick pushed right turns the marker a little every frame, always upward in angle, even
    // though the mouse moved left. After 10 frames the marker is within 4 steps of 64. aim is
    // never reset, so once the stick is centred the same leftward move snaps the marker to -64.
    unit* owner = makeRizidi();
    unit* marker = makeMarker(owner, 0);  // up
    world.controlThreshold = 0;
    world.input.stickX = 1024;  // right
    aim(-5, 0);                 // the mouse flicks left meanwhile
    int before = 0;
    for (int frame = 0; frame < 10; ++frame) {
        marker->processInput(&world, &units);
        EXPECT_GT(marker->getDrawAngle(), before) << "frame " << frame;
        before = marker->getDrawAngle();
    }
    EXPECT_NEAR(marker->getDrawAngle(), itofix(64), itofix(4));
    world.input.stickX = 0;
    marker->processInput(&world, &units);
    EXPECT_EQ(marker->getDrawAngle(), -itofix(64)) << "the mouse's flick snaps it left";
}

// ---------------------------------------------------------------------------
// Circling projectiles and the explosion.

TEST_F(battleField, ringKeepsItsProjectilesSpread) {
    // The first projectile advances 4 steps in a frame, and the others space themselves from it in
    // list order. Two sit 128 steps apart, at 4 and 132; three sit about 85 apart, at 4, 89 and
    // 174. A fourth leaves every one at 0. The offsets lie on a radius of 50 pixels, with sin
    // giving x and cos giving y, and the draw angle is the orbit angle negated.
    struct ringCase {
        int count;
        std::vector<int> angles;  // after one frame, in list order
    } cases[] = {
        {1, {4}},
        {2, {4, 132}},
        {3, {4, 89, 174}},
        {4, {0, 0, 0, 0}},  // an overfull ring stands still
    };
    for (const ringCase& c : cases) {
        SCOPED_TRACE(c.count);
        units.clearAll();
        unit* rizidi = makeRizidi(200, 200);
        std::vector<rizidiCircleUnit*> ring;
        for (int i = 0; i < c.count; i++)
            ring.push_back(dynamic_cast<rizidiCircleUnit*>(
                spawn(units, factory, typeRizidiCircle, 200, 200, rizidi->getUnitID())));
        for (rizidiCircleUnit* p : ring) p->processInput(&world, &units);
        for (int i = 0; i < c.count; i++) {
            EXPECT_EQ(ring[i]->getOrbitAngle(), c.angles[i]) << i;
            EXPECT_EQ(ring[i]->getDrawAngle(), -itofix(c.angles[i])) << i;
            EXPECT_EQ(unitPeek::moveOffsetXOf(ring[i]), fixmul(itofix(50), fixsin(itofix(c.angles[i]))));
            EXPECT_EQ(unitPeek::moveOffsetYOf(ring[i]), fixmul(itofix(50), fixcos(itofix(c.angles[i]))));
        }
    }
}

// A new projectile starts at orbit angle 0, an offset of 50 below Rizidi, so after one step its y
// is just under 250 and its x is slightly right of 200. At 4 steps a frame, 64 frames make 256
// steps, a full turn that wraps back to 0 with the offset (0, 50).
TEST_F(battleField, projectileStartsBelowRizidiAndTurnsOnceIn64Frames) {
    unit* rizidi = makeRizidi(200, 200);
    unit* p = spawn(units, factory, typeRizidiCircle, 200, 200, rizidi->getUnitID());
    rizidiCircleUnit* circle = dynamic_cast<rizidiCircleUnit*>(p);
    ASSERT_NE(circle, nullptr);

    // Its first step leaves the bottom towards Rizidi's right.
    circle->processInput(&world, &units);
    circle->makePendingActions(&world, &units);
    circle->processPendingActions(&world, &units);
    EXPECT_GT(circle->getPosX(), itofix(200));
    EXPECT_LT(circle->getPosX(), itofix(206));
    EXPECT_GT(circle->getPosY(), itofix(249));
    EXPECT_LE(circle->getPosY(), itofix(250));

    for (int frame = 2; frame <= 64; frame++) circle->processInput(&world, &units);
    EXPECT_EQ(circle->getOrbitAngle(), 0);
    EXPECT_EQ(unitPeek::moveOffsetXOf(circle), 0);
    EXPECT_EQ(unitPeek::moveOffsetYOf(circle), itofix(50));

    // Not Rizidi's: it never joins the ring and stays at the bottom.
    unit* vz = spawn(units, factory, typeVuzu, 50, 50, -1, 15, 60, 0);
    unit* stray = spawn(units, factory, typeRizidiCircle, 50, 50, vz->getUnitID());
    stray->processInput(&world, &units);
    EXPECT_EQ(dynamic_cast<rizidiCircleUnit*>(stray)->getOrbitAngle(), 0);
    EXPECT_EQ(unitPeek::moveOffsetYOf(stray), itofix(50));
}

// The scale starts at 0 and rises by 1966 each step. The grow step counts up from 1. The offsets
// keep the spawn position throughout.
TEST_F(battleField, explosionGrowsWhereItWasSetOff) {
    polosionUnit* blast = dynamic_cast<polosionUnit*>(spawn(units, factory, typePolosion, 120, 130));
    ASSERT_NE(blast, nullptr);
    for (int step = 0; step < 3; step++) {
        blast->processInput(&world, &units);
        EXPECT_EQ(blast->getDrawScale(), step * 1966);
        EXPECT_EQ(blast->getGrowStep(), step + 1);
        EXPECT_EQ(unitPeek::moveOffsetXOf(blast), itofix(120));
        EXPECT_EQ(unitPeek::moveOffsetYOf(blast), itofix(130));
    }
}

// ---------------------------------------------------------------------------
// Enemies and the juice box.

TEST_F(battleField, vuzuAimsThenChargesThenAimsAgain) {
    unit* rizidi = makeRizidi(400, 100);
    // The expected frames show that the arguments 15 and 60 give 15 frames of aiming and 60 of
    // charging. Frames 1 to 15 aim, 16 to 75 charge at speed 4, 76 to 90 aim again, and frame 91
    // starts the next charge.
    vuzu* v = dynamic_cast<vuzu*>(spawn(units, factory, typeVuzu, 100, 100, -1, 15, 60, 0));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->getPhaseTime(), 15);
    EXPECT_FALSE(v->isCharging());
    for (int frame = 1; frame <= 91; frame++) {
        SCOPED_TRACE(frame);
        // The target moves while the Vuzu charges; the charge keeps its direction.
        if (frame == 20) rizidi->setPos(itofix(100), itofix(300));
        v->processInput(&world, &units);
        bool charging = (frame >= 16 && frame <= 75) || frame == 91;
        EXPECT_EQ(v->getMoveAmount(), charging ? 4 : 0);
        // Rizidi starts to the right, giving 64. It moves directly below on frame 20, giving -128.
        // The charge keeps 64, and the new aim is taken only from frame 76.
        int expectedAim = frame < 20 || (frame >= 16 && frame <= 75) ? itofix(64) : -itofix(128);
        EXPECT_EQ(v->getMoveAngle(), expectedAim);
        EXPECT_EQ(v->getDrawAngle(), expectedAim);
    }
}

// With phases of 2 and 3 frames the amounts repeat 0,0,4,4,4. With no Rizidi in the list, the
// heading stays at the aim the Vuzu started with.
TEST_F(battleField, vuzuWithoutTargetKeepsItsAimAndAlternates) {
    vuzu* v = dynamic_cast<vuzu*>(spawn(units, factory, typeVuzu, 100, 100, -1, 2, 3, 0));
    int aim = v->getAimAngle();
    std::vector<int> amounts;
    for (int frame = 1; frame <= 10; frame++) {
        v->processInput(&world, &units);
        amounts.push_back(v->getMoveAmount());
        EXPECT_EQ(v->getMoveAngle(), aim);
    }
    EXPECT_EQ(amounts, (std::vector<int>{0, 0, 4, 4, 4, 0, 0, 4, 4, 4}));
}

// Five frames take the phase time from 15 to 10. Eight stunned or dying frames leave it there,
// start no charge and keep the heading set to 3. The first idle frame resumes the count at 9.
TEST_F(battleField, stunnedOrDyingVuzuKeepsItsPhase) {
    for (int act : {actStunned, actDying}) {
        units.clearAll();
        makeRizidi(400, 100);
        vuzu* v = dynamic_cast<vuzu*>(spawn(units, factory, typeVuzu, 100, 100, -1, 15, 60, 0));
        for (int i = 0; i < 5; i++) v->processInput(&world, &units);
        EXPECT_EQ(v->getPhaseTime(), 10);
        unitPeek::activityOf(v) = act;
        v->setMoveAngle(itofix(3));
        for (int i = 0; i < 8; i++) v->processInput(&world, &units);
        EXPECT_EQ(v->getPhaseTime(), 10) << act;
        EXPECT_FALSE(v->isCharging());
        EXPECT_EQ(v->getMoveAngle(), itofix(3));
        unitPeek::activityOf(v) = actIdle;
        v->processInput(&world, &units);
        EXPECT_EQ(v->getPhaseTime(), 9);
    }
}

// The starting aim is one number from the world's random source, reduced mod 256 to whole steps.
// Comparing the next numbers from a second source with the same seed proves only one number was
// taken. A Vuzu spawned with no world set gets an aim of 0.
TEST_F(battleField, vuzuStartsFacingARandomWholeDirection) {
    units.setWorld(&world);
    for (unsigned seed : {1u, 7u, 12345u}) {
        randomSource same(seed);
        int expected = same.next() % 256;
        world.random.reseed(seed);
        vuzu* v = dynamic_cast<vuzu*>(spawn(units, factory, typeVuzu, 100, 100, -1, 15, 60, 0));
        EXPECT_EQ(v->getAimAngle(), itofix(expected)) << seed;
        EXPECT_EQ(world.random.next(), same.next()) << "one number taken, seed " << seed;
    }
    units.setWorld(nullptr);
    vuzu* outside = dynamic_cast<vuzu*>(spawn(units, factory, typeVuzu, 100, 100, -1, 15, 60, 0));
    EXPECT_EQ(outside->getAimAngle(), 0) << "made outside a battle";
}

// Rizidi sits directly left, at 192 steps. The Dod Izaz moves at 2 when closer than 150 pixels and
// at 4 from 150 on, so 149 creeps and 150 does not.
TEST_F(battleField, dodIzazCreepsWhenClose) {
    struct distanceCase {
        int distance;
        int amount;
    } cases[] = {{149, 2}, {150, 4}, {10, 2}, {300, 4}};
    for (const distanceCase& c : cases) {
        SCOPED_TRACE(c.distance);
        units.clearAll();
        makeRizidi(100, 200);
        badMojoUnit* mojo = dynamic_cast<badMojoUnit*>(spawn(units, factory, typeBadMojo, 100 + c.distance, 200));
        mojo->processInput(&world, &units);
        EXPECT_EQ(mojo->getMoveAmount(), c.amount);
        EXPECT_EQ(mojo->getMoveAngle(), itofix(192));  // towards Rizidi on its left
        EXPECT_EQ(mojo->getDrawAngle(), itofix(192));
    }
}

// With no Rizidi in the list it keeps moving at 4 along heading 0. Stunned, with a Rizidi present,
// its move amount stays 0.
TEST_F(battleField, dodIzazWithoutTargetOrWhileStunned) {
    badMojoUnit* mojo = dynamic_cast<badMojoUnit*>(spawn(units, factory, typeBadMojo, 100, 200));
    mojo->processInput(&world, &units);
    EXPECT_EQ(mojo->getMoveAmount(), 4);  // keeps going its last way
    EXPECT_EQ(mojo->getMoveAngle(), 0);

    makeRizidi(100, 100);
    unitPeek::activityOf(mojo) = actStunned;
    unitPeek::moveAmountOf(mojo) = 0;
    mojo->processInput(&world, &units);
    EXPECT_EQ(mojo->getMoveAmount(), 0);
    EXPECT_EQ(mojo->getMoveAngle(), 0);
}

// With no push, three frames leave the box at (100,100). A knockback of 6 pixels moves it 6 in one
// frame. After the knockback is cleared, the box stays at x 106 and does not drift.
TEST_F(battleField, pushedJuiceBoxStaysWhereItWasPushed) {
    unit* box = spawn(units, factory, typeJuiceBox, 100, 100);
    for (int frame = 0; frame < 3; frame++) {
        box->processInput(&world, &units);
        box->processPendingActions(&world, &units);
    }
    EXPECT_EQ(box->getPosX(), itofix(100));
    EXPECT_EQ(box->getPosY(), itofix(100));

    // A push of 6 pixels for one frame.
    unitPeek::knockbackXOf(box) = itofix(6);
    box->processInput(&world, &units);
    box->processPendingActions(&world, &units);
    EXPECT_EQ(box->getPosX(), itofix(106));
    unitPeek::knockbackXOf(box) = 0;
    for (int frame = 0; frame < 3; frame++) {
        box->processInput(&world, &units);
        box->processPendingActions(&world, &units);
    }
    EXPECT_EQ(box->getPosX(), itofix(106));
    EXPECT_EQ(box->getPosY(), itofix(100));
}

}  // namespace
