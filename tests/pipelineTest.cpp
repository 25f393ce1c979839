// The second half of a unit's logic frame: hit points, juice, ailments,
// movement and knockback.
#include <gtest/gtest.h>

#include "unitTestKit.h"

namespace {

// Positions are compared in raw fixed point; the sine table and the
// fixed-point divisions may be off by a few raw units.
const int rawSlack = 64;

// Each test starts from a fresh 500 by 400 arena world made in SetUp and an empty unit list, which
// the frame steps receive to find owners and the player side.
class Pipeline : public ::testing::Test {
protected:
    void SetUp() override { world = freshArenaWorld(500, 400); }

    // Puts the new unit in the fixture's list before returning it, so fields set afterwards act on
    // a listed unit; the default side is neither.
    probeUnit* add(double x, double y, int side = sideNeither) {
        probeUnit* u = new probeUnit();
        u->placeAt(x, y);
        u->setAffiliation(side);
        list.addUnit(u);
        return u;
    }

    battleWorld* world = nullptr;
    unitList list;
};

}  // namespace

TEST_F(Pipeline, MovementFollowsHeadingSpeedAndAilments) {
    // Headings run on a 256-step turn: 0 moves up (negative y), 64 right, 128 down and 192 left. A
    // moveAmount of 4 moves 5 pixels; haste 10 makes it 7.5, slow 10 makes it 2.5, and both
    // multiply to 5 × 1.5 × 0.5 = 3.75.
    struct { int heading; int haste; int slow; double dx; double dy; } cases[] = {
        {64, 0, 0, 5.0, 0},   {64, 10, 0, 7.5, 0}, {64, 0, 10, 2.5, 0}, {64, 10, 10, 3.75, 0},
        {0, 0, 0, 0, -5.0},   {128, 0, 0, 0, 5.0}, {192, 0, 10, -2.5, 0},
    };
    for (auto c : cases) {
        probeUnit* u = add(250, 200);
        u->moveAmount = 4;
        u->moveAngle = itofix(c.heading);
        u->statusAilments[ailmentHaste] = c.haste;
        u->statusAilments[ailmentSlow] = c.slow;
        u->processPendingActions(world, &list);
        EXPECT_NEAR(u->getPosX(), ftofix(250 + c.dx), rawSlack) << c.heading << " " << c.haste << " " << c.slow;
        EXPECT_NEAR(u->getPosY(), ftofix(200 + c.dy), rawSlack) << c.heading << " " << c.haste << " " << c.slow;
    }
    // Half a step and a standing unit.
    probeUnit* half = add(250, 200);
    // A moveAmount of 2 gives 2.5 pixels, half the 5 that 4 gives, so distance scales straight
    // with moveAmount.
    half->moveAmount = 2;
    half->moveAngle = itofix(64);
    half->processPendingActions(world, &list);
    EXPECT_NEAR(half->getPosX(), ftofix(252.5), rawSlack);
    // A heading alone moves nothing: with moveAmount left unset the position stays exactly on 250,
    // with no slack allowed.
    probeUnit* still = add(250, 200);
    still->moveAngle = itofix(64);
    still->processPendingActions(world, &list);
    EXPECT_EQ(still->getPosX(), itofix(250));
}

TEST_F(Pipeline, OffsetAndOwnerMovementModes) {
    probeUnit* owner = add(100, 100);
    probeUnit* follower = add(300, 300);
    // Move type 2 places the follower at its owner's position plus the offset: 100 + 50 = 150 and
    // 100 − 20 = 80, wherever it stood before.
    follower->moveType = 2;
    follower->setOwnerID(owner->getUnitID());
    follower->moveOffsetX = itofix(50);
    follower->moveOffsetY = ftofix(-20);
    follower->processPendingActions(world, &list);
    EXPECT_EQ(follower->getPosX(), itofix(150));
    EXPECT_EQ(follower->getPosY(), itofix(80));

    probeUnit* pinned = add(300, 300);
    // Move type 1 takes the offset as the position itself and then adds knockback: 40 + 3 = 43,
    // while y stays 60.
    pinned->moveType = 1;
    pinned->moveOffsetX = itofix(40);
    pinned->moveOffsetY = itofix(60);
    pinned->knockbackX = itofix(3);
    pinned->processPendingActions(world, &list);
    EXPECT_EQ(pinned->getPosX(), itofix(43));
    EXPECT_EQ(pinned->getPosY(), itofix(60));

    // Once the owner is culled the follower stays, moved only by knockback.
    owner->HP = 0;
    // HP of 0 together with a removal time of 0 lets cullUnits take the owner out of the list.
    owner->deathTimeRemoval = 0;
    list.cullUnits();
    follower->knockbackX = itofix(2);
    follower->processPendingActions(world, &list);
    EXPECT_EQ(follower->getPosX(), itofix(152));
    EXPECT_EQ(follower->getPosY(), itofix(80));

    probeUnit* odd = add(200, 200);
    // A move type the frame does not handle leaves the unit in place even with a moveAmount of 4.
    odd->moveType = 7;
    odd->moveAmount = 4;
    odd->processPendingActions(world, &list);
    EXPECT_EQ(odd->getPosX(), itofix(200));
    EXPECT_EQ(odd->getPosY(), itofix(200));
}

TEST_F(Pipeline, KnockbackIsCappedAndScaledOnlyAboveTheCap) {
    // Knockback longer than 20 is cut to 20 and only then multiplied: 30,40 has length 50 and
    // becomes 12,16, or 6,8 at ×0.5. Vectors of length 20 or less keep their size whatever the
    // multiplier, so 6,8 at ×0.5 and 12,16 at ×0 stay, while 0,25 at ×2 becomes 0,40.
    struct { double kx, ky, mul, ex, ey; } cases[] = {
        {30, 40, 1.0, 12, 16}, {30, 40, 0.5, 6, 8}, {-30, 40, 0.5, -6, 8},
        {6, 8, 0.5, 6, 8},     {12, 16, 0.0, 12, 16}, {0, 25, 2.0, 0, 40},
    };
    for (auto c : cases) {
        probeUnit* u = add(250, 200);
        u->knockbackX = ftofix(c.kx);
        u->knockbackY = ftofix(c.ky);
        u->knockbackMul = ftofix(c.mul);
        u->processPendingActions(world, &list);
        EXPECT_NEAR(u->getKnockbackX(), ftofix(c.ex), rawSlack) << c.kx << "," << c.ky << " x" << c.mul;
        EXPECT_NEAR(u->getKnockbackY(), ftofix(c.ey), rawSlack) << c.kx << "," << c.ky << " x" << c.mul;
        EXPECT_NEAR(u->getPosX(), ftofix(250 + c.ex), rawSlack);
        EXPECT_NEAR(u->getPosY(), ftofix(200 + c.ey), rawSlack);
    }
}

// What an enemy's frame hands to the player, who comes first among the player's side.
TEST_F(Pipeline, JuiceMultipliersForKillStunAndHit) {
    // Juice reaches the first player-side unit as negative pending damage: a kill gives −10 and
    // outranks a stun, a stun on a unit not yet in actStunned gives −25, other damage gives −5,
    // and healing, no damage or an already dying unit give nothing.
    struct {
        const char* what;
        int hp, pendingDamage, pendingActivity, stun;
        int juice;
    } cases[] = {
        {"killed this frame", 10, 10, actIdle, 0, -10},
        {"killed while stunned", 10, 30, actStunned, 2, -10},
        {"fresh stun, no damage", 10, 0, actIdle, 5, -25},
        {"fresh stun with damage", 10, 4, actMove, 5, -25},
        {"hit while stunned", 10, 4, actStunned, 3, -5},
        {"stunned, untouched", 10, 0, actStunned, 3, 0},
        {"plain hit", 10, 4, actIdle, 0, -5},
        {"healed", 10, -4, actIdle, 0, 0},
        {"untouched", 10, 0, actIdle, 0, 0},
        {"already dying, hit again", 0, 5, actDying, 0, 0},
    };
    for (auto c : cases) {
        unitList l;
        probeUnit* bystander = new probeUnit();  // neither side: never juiced
        l.addUnit(bystander);
        probeUnit* player = new probeUnit();
        player->setAffiliation(sidePlayer);
        player->HP = 100;
        player->maxHP = 1000;
        l.addUnit(player);
        probeUnit* second = new probeUnit();  // later player-side units get nothing
        second->setAffiliation(sidePlayer);
        second->HP = 100;
        l.addUnit(second);
        probeUnit* enemy = new probeUnit();
        enemy->setAffiliation(sideEnemy);
        enemy->HP = c.hp;
        enemy->pendingDamage = c.pendingDamage;
        enemy->pendingActivity = c.pendingActivity;
        enemy->statusAilments[ailmentStun] = c.stun;
        l.addUnit(enemy);
        // Only the enemy's frame runs, so the player's pending damage is exactly the juice handed
        // over.
        enemy->processPendingActions(world, &l);
        EXPECT_EQ(player->getPendingDamage(), c.juice) << c.what;
        EXPECT_EQ(second->getPendingDamage(), 0) << c.what;
        EXPECT_EQ(bystander->getPendingDamage(), 0) << c.what;
        EXPECT_EQ(enemy->getPendingDamage(), 0) << c.what;
    }
}

TEST_F(Pipeline, NoPlayerNoJuiceAndNoListNoCrash) {
    probeUnit* enemy = add(250, 200, sideEnemy);
    enemy->pendingDamage = 5;
    enemy->HP = 3;
    enemy->processPendingActions(world, &list);
    // With no player-side unit no juice goes anywhere, and HP is not held at 0: 3 − 5 leaves −2.
    EXPECT_EQ(enemy->getHP(), -2);

    probeUnit loose;
    loose.moveType = 2;
    loose.setOwnerID(0);
    loose.pendingDamage = 1;
    loose.HP = 5;
    // With no list at all, a unit in owner-following mode still takes its damage: 5 − 1 = 4.
    loose.processPendingActions(world, nullptr);
    EXPECT_EQ(loose.getHP(), 4);
}

// The player's own juice lowers its pending damage before invincibility is decided.
TEST_F(Pipeline, PlayerOwnJuiceDecidesInvincibility) {
    // HP always falls by the full damage; only damage above juiceValue grants invincibility, so 6
    // against 5 grants it, 5 against 5 does not, and 3 against 0 does. An enemy-side unit gets
    // none.
    struct { int damage; int juiceValue; int side; int hpAfter; int invicAfter; } cases[] = {
        {3, 5, sidePlayer, 97, 0},
        {5, 5, sidePlayer, 95, 0},
        {6, 5, sidePlayer, 94, 13},
        {20, 5, sidePlayer, 80, 13},
        {3, 0, sidePlayer, 97, 13},
        {20, 5, sideEnemy, 80, 0},
    };
    for (auto c : cases) {
        unitList l;
        probeUnit* player = new probeUnit();
        player->setAffiliation(c.side);
        player->HP = 100;
        player->maxHP = 1000;
        player->juiceValue = c.juiceValue;
        player->pendingDamage = c.damage;
        l.addUnit(player);
        player->processPendingActions(world, &l);
        EXPECT_EQ(player->getHP(), c.hpAfter) << c.damage;
        EXPECT_EQ(player->getInvicTime(), c.invicAfter) << c.damage;
        EXPECT_EQ(player->getPendingDamage(), 0);
        if (c.invicAfter) {
            EXPECT_EQ(player->getBiggestStatusTime(ailmentInvic), 14);
        }
    }
}

TEST_F(Pipeline, AilmentsRunDownAndInvincibilityTwiceAsFast) {
    probeUnit* u = add(250, 200);
    for (int code = 0; code < numAilments; code++) {
        u->statusAilments[code] = 3;
        u->biggestStatusTimes[code] = 9;
    }
    // After one frame every ailment has gone from 3 to 2, except invincibility, which drops by 2
    // to 1.
    u->processPendingActions(world, &list);
    for (int code = 0; code < numAilments; code++)
        EXPECT_EQ(u->getStatusAilment(code), code == ailmentInvic ? 1 : 2) << code;
    u->processPendingActions(world, &list);
    EXPECT_EQ(u->getStatusAilment(ailmentInvic), 0);
    // When an ailment reaches 0 its biggest-time record is reset to 1; while it still runs the
    // record keeps its 9.
    EXPECT_EQ(u->getBiggestStatusTime(ailmentInvic), 1);
    EXPECT_EQ(u->getStatusAilment(ailmentSlow), 1);
    EXPECT_EQ(u->getBiggestStatusTime(ailmentSlow), 9);
    u->processPendingActions(world, &list);
    EXPECT_EQ(u->getStatusAilment(ailmentSlow), 0);
    EXPECT_EQ(u->getBiggestStatusTime(ailmentSlow), 1);
}

TEST_F(Pipeline, HitPointsNeverEndAboveTheCeiling) {
    // HP ends at maxHP at most, whether healing passes it (900 + 500 → 1000) or it is already
    // above with nothing pending (2000 → 1000); below the ceiling healing adds in full (500 + 100
    // → 600).
    struct { int hp, maxHP, pending, after; } cases[] = {
        {900, 1000, -500, 1000}, {2000, 1000, 0, 1000}, {999, 1000, -1, 1000}, {500, 1000, -100, 600}};
    for (auto c : cases) {
        probeUnit* u = add(250, 200);
        u->HP = c.hp;
        u->maxHP = c.maxHP;
        u->pendingDamage = c.pending;
        u->processPendingActions(world, &list);
        EXPECT_EQ(u->getHP(), c.after) << c.hp << " " << c.pending;
    }
}

TEST_F(Pipeline, KnockbackStopsWhenItsTimeHasRunOut) {
    probeUnit* u = add(250, 200);
    u->knockbackX = itofix(3);
    u->knockbackTime = 2;
    // makePendingActions counts knockbackTime down by one and keeps the knockback while the time
    // was above 0 at the call; the call that finds it at 0 clears the knockback.
    u->makePendingActions(world, &list);
    EXPECT_EQ(u->getKnockbackX(), itofix(3));
    EXPECT_EQ(u->getKnockbackTime(), 1);
    u->makePendingActions(world, &list);
    EXPECT_EQ(u->getKnockbackX(), itofix(3));
    EXPECT_EQ(u->getKnockbackTime(), 0);
    u->makePendingActions(world, &list);
    EXPECT_EQ(u->getKnockbackX(), 0);
    // A time of 45 reads 29 after one call, so a long time is not simply counted down by one.
    u->knockbackTime = 45;
    u->makePendingActions(world, &list);
    EXPECT_EQ(u->getKnockbackTime(), 29);
}
