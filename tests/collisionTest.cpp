// Contact between units, the status check (death, stun, attacks, activity)
// and the arena walls.
#include <gtest/gtest.h>

#include "unitTestKit.h"

namespace {

// Slack in raw fixed-point units: Allegro's 16.16 fixed makes 64 about a thousandth of a pixel,
// enough for rounding in the push arithmetic and nothing more.
const int rawSlack = 64;
// The only type the toucher's hitbox is set to collide with. Touchers are type 3, so one toucher
// never harms another.
const int victimType = 2;

// A list of 32-pixel units; the toucher's hitbox is the test's to set up.
class Contact : public ::testing::Test {
protected:
    // Each test gets a fresh 500 by 400 arena and one shared 32-pixel picture set. The single
    // hitbox starts as collideAll against victimType, and tests change its fields before adding
    // touchers.
    void SetUp() override {
        world = freshArenaWorld(500, 400);
        pictures = sizedGraphics(store, 32);
        list.addGraphics(pictures);
        touch = new hitbox();
        touch->addCollide(victimType, collideAll, false);
        list.addHitbox(touch);
    }

    // Every unit starts at 1000 HP with the same 32-pixel graphics. Victims pass no hitbox (null),
    // so only touchers can hurt. Tests call list.clearAll() between cases so earlier units cannot
    // touch later ones.
    probeUnit* add(double x, double y, int type, hitbox* h = nullptr) {
        probeUnit* u = new probeUnit();
        u->placeAt(x, y);
        u->setUnitType(type);
        u->setUnitGraphics(pictures);
        u->setHitbox(h);
        u->HP = 1000;
        list.addUnit(u);
        return u;
    }
    probeUnit* victimAt(double x, double y) { return add(x, y, victimType); }
    probeUnit* toucherAt(double x, double y) { return add(x, y, 3, touch); }

    battleWorld* world = nullptr;
    pictureStore store;
    unitGraphics* pictures = nullptr;
    hitbox* touch = nullptr;
    unitList list;
};

}  // namespace

// Two 32-pixel units touch while their centres are at most 32 apart.
TEST_F(Contact, ReachIsHalfTheSumOfTheScaledSizes) {
    touch->damage = 100;
    // Reach is the sum of the half-sizes: 16+16 = 32 at scale 1, so 32 touches and 33 does not.
    // With the toucher at scale 2 (64 wide) it is 16+32 = 48, so 48 touches and 49 does not. Zero
    // apart (same centre) still counts as contact.
    struct { double apart; double scale; bool touching; } cases[] = {
        {20, 1, true}, {32, 1, true}, {33, 1, false}, {47, 2, true}, {48, 2, true}, {49, 2, false}, {0, 1, true}};
    for (auto c : cases) {
        list.clearAll();
        probeUnit* victim = victimAt(200, 200);
        probeUnit* other = toucherAt(200 + c.apart, 200);
        other->drawScale = ftofix(c.scale);
        victim->collideCheck(world, &list);
        EXPECT_EQ(victim->getPendingDamage(), c.touching ? 100 : 0) << c.apart << " x" << c.scale;
        EXPECT_EQ(victim->wasHit, c.touching) << c.apart;
        other->collideCheck(world, &list);  // the toucher's own table ignores shots
        EXPECT_EQ(other->getPendingDamage(), 0);
    }
}

TEST_F(Contact, InteractionCodesChooseHarmAndPush) {
    touch->damage = 100;
    touch->inflictAilments[ailmentSlow] = 30;
    // "Harmed" means damage and the slow ailment arrive together, and "pushed" means a knockback.
    // A code can give either one, both or neither.
    struct { int code; bool stunnedToucher; bool harmed; bool pushed; } cases[] = {
        {collideAll, false, true, true},      {collideHarmOnly, false, true, false},
        {collidePushOnly, false, false, true}, {collideIgnore, false, false, false},
        {collideAll, true, false, false},  // the stunned table still ignores
    };
    for (auto c : cases) {
        list.clearAll();
        touch->addCollide(victimType, c.code, false);
        probeUnit* victim = victimAt(200, 200);
        probeUnit* other = toucherAt(210, 200);
        // A stunned toucher is expected to do nothing even under collideAll, as the stunned table
        // case in the list shows.
        if (c.stunnedToucher) other->activity = actStunned;
        victim->collideCheck(world, &list);
        EXPECT_EQ(victim->getPendingDamage() != 0, c.harmed) << c.code;
        EXPECT_EQ(victim->getStatusAilment(ailmentSlow) != 0, c.harmed) << c.code;
        EXPECT_EQ(victim->getKnockbackX() != 0, c.pushed) << c.code;
    }
    // Unknown kinds are pushed only.
    list.clearAll();
    // Type 12 has no entry in the hitbox table, yet it is still pushed. The toucher lies to its
    // right, so the push is negative.
    probeUnit* stranger = add(200, 200, 12);
    toucherAt(210, 200);
    stranger->collideCheck(world, &list);
    EXPECT_EQ(stranger->getPendingDamage(), 0);
    EXPECT_LT(stranger->getKnockbackX(), 0);
}

// The toucher is 10 pixels to the right of the victim.
TEST_F(Contact, PositionalAndDirectionalPush) {
    touch->pushForce = itofix(5);
    touch->pushTime = 4;
    // Toucher at +10, force 5. Mode 0 pushes by the offset from toucher to victim, giving (-10,0).
    // Mode 2 pushes by the force along that direction turned by pushAngle, giving (-5,0); at 64 of
    // Allegro's 256-step circle that becomes (0,-5). Mode 1 adds both, giving (-15,0), or with
    // -64, (-10,5). Mode 3 does not push.
    struct { int mode; int pushAngle; double kx; double ky; } cases[] = {
        {0, 0, -10, 0}, {1, 0, -15, 0}, {2, 0, -5, 0}, {3, 0, 0, 0}, {2, 64, 0, -5}, {1, -64, -10, 5},
    };
    for (auto c : cases) {
        list.clearAll();
        touch->pushMode = c.mode;
        touch->pushAngle = ftofix(c.pushAngle);
        probeUnit* victim = victimAt(200, 200);
        toucherAt(210, 200);
        victim->collideCheck(world, &list);
        EXPECT_NEAR(victim->getKnockbackX(), ftofix(c.kx), rawSlack) << c.mode << " " << c.pushAngle;
        EXPECT_NEAR(victim->getKnockbackY(), ftofix(c.ky), rawSlack) << c.mode << " " << c.pushAngle;
        EXPECT_EQ(victim->getKnockbackTime(), 4) << c.mode;
    }
    // From below and to the left the positional push points the other way.
    // Off the axes the library's sine table is good to about a hundredth.
    const int tableSlack = ftofix(0.1);
    // Toucher at (194,208): the offset to the victim is (6,-8), and its length is again 10, so
    // mode 0 gives exactly that vector.
    list.clearAll();
    touch->pushMode = 0;
    probeUnit* victim = victimAt(200, 200);
    toucherAt(194, 208);
    victim->collideCheck(world, &list);
    EXPECT_NEAR(victim->getKnockbackX(), ftofix(6), tableSlack);
    EXPECT_NEAR(victim->getKnockbackY(), ftofix(-8), tableSlack);
}

TEST_F(Contact, UnitOnAnotherCentrePushedAgainstItsOwnHeading) {
    touch->pushMode = 1;
    touch->pushForce = itofix(5);
    // With both centres equal there is no offset, so mode 1's positional part is zero and the
    // whole knockback is the force of 5.
    probeUnit* victim = victimAt(200, 200);
    victim->moveAngle = itofix(64);
    toucherAt(200, 200);
    victim->collideCheck(world, &list);
    EXPECT_NEAR(victim->getKnockbackX(), ftofix(-5), rawSlack);
    EXPECT_NEAR(victim->getKnockbackY(), 0, rawSlack);
}

// Two earlier hits while stunned leave 0.7^2 of the damage and ailments and
// (0.7^2)^3 of the knockback time.
TEST_F(Contact, HitsWhileStunnedWeakenTheNextHit) {
    // With two prior hits the factor is 0.7^2 = 0.49, and results are truncated: 250 gives 122.5,
    // so 122; 50 gives 24.5, so 24; 30 gives 14.7, so 14. Knockback time uses 0.49^3, about
    // 0.1176, so 100 gives 11.
    touch->damage = 250;
    touch->inflictAilments[ailmentStun] = 50;
    touch->inflictAilments[ailmentHaste] = 30;
    touch->pushTime = 100;
    probeUnit* victim = victimAt(200, 200);
    victim->numHitsWhileStun = 2;
    toucherAt(205, 200);
    victim->collideCheck(world, &list);
    EXPECT_EQ(victim->getPendingDamage(), 122);         // 250 x 0.49
    EXPECT_EQ(victim->getStatusAilment(ailmentStun), 24);   // 50 x 0.49
    EXPECT_EQ(victim->getStatusAilment(ailmentHaste), 14);  // 30 x 0.49
    EXPECT_EQ(victim->getKnockbackTime(), 11);           // 100 x 0.118
    EXPECT_NEAR(victim->getKnockbackX(), ftofix(-5 * 0.49), rawSlack);
    EXPECT_EQ(victim->getNumHitsWhileStun(), 3);
    EXPECT_EQ(victim->getBiggestStatusTime(ailmentStun), 24);

    // Two touchers in one pass: the second hit is already weakened by the first.
    list.clearAll();
    // Second case: the first toucher hits at full strength (no prior hits) and brings the stun.
    // The second touch then counts as one hit while stunned and takes 250 x 0.7 = 175, so the
    // total is 425 and the count ends at 2.
    touch->inflictAilments[ailmentHaste] = 0;
    probeUnit* v2 = victimAt(200, 200);
    toucherAt(205, 200);
    toucherAt(195, 200);
    v2->collideCheck(world, &list);
    EXPECT_EQ(v2->getPendingDamage(), 250 + 175);
    EXPECT_EQ(v2->getNumHitsWhileStun(), 2);
}

TEST_F(Contact, WeakOwnerSoftensPushAndDamage) {
    touch->damage = 300;
    touch->pushMode = 2;
    touch->pushForce = itofix(20);
    touch->pushTime = 10;
    // The owner sits far off at (50,50) so it never touches the victim. Its weak ailment is found
    // through the toucher's owner ID.
    probeUnit* owner = add(50, 50, 6);
    owner->statusAilments[ailmentWeak] = 5;
    probeUnit* victim = victimAt(200, 200);
    probeUnit* other = toucherAt(210, 200);
    other->setOwnerID(owner->getUnitID());
    victim->collideCheck(world, &list);
    // A weak owner halves the damage (300 to 150), but cuts the mode 2 force (20 to 2) and the
    // push time (10 to 1) to a tenth.
    EXPECT_EQ(victim->getPendingDamage(), 150);
    EXPECT_NEAR(victim->getKnockbackX(), ftofix(-2), rawSlack);
    EXPECT_EQ(victim->getKnockbackTime(), 1);
    EXPECT_EQ(owner->getPendingDamage(), 0);  // touchers and owners are only read
}

TEST_F(Contact, InvincibleUnitsTakeOnlyHelpfulAilments) {
    touch->damage = 100;
    for (int ail = 0; ail < numAilments; ail++) touch->inflictAilments[ail] = 10;
    probeUnit* victim = victimAt(200, 200);
    victim->statusAilments[ailmentInvic] = 6;
    toucherAt(210, 200);
    victim->collideCheck(world, &list);
    EXPECT_EQ(victim->getPendingDamage(), 0);
    EXPECT_FALSE(victim->wasHit);
    // Zeros are the ailments an invincible unit refuses. The 16 is the one slot that added the
    // inflicted 10 to the 6 already held. No damage lands, yet the hit-while-stun count still
    // rises to 1.
    const int expected[numAilments] = {10, 0, 0, 0, 16, 10, 0};
    for (int ail = 0; ail < numAilments; ail++) EXPECT_EQ(victim->getStatusAilment(ail), expected[ail]) << ail;
    EXPECT_EQ(victim->getNumHitsWhileStun(), 1);

    // Immune units take the damage and none of the ailments.
    list.clearAll();
    probeUnit* immune = victimAt(200, 200);
    // Immunity is the opposite split: the 100 damage arrives, but no ailment does. With no stun
    // taken, the hit count stays 0.
    immune->immuneToAilments = true;
    toucherAt(210, 200);
    immune->collideCheck(world, &list);
    EXPECT_EQ(immune->getPendingDamage(), 100);
    for (int ail = 0; ail < numAilments; ail++) EXPECT_EQ(immune->getStatusAilment(ail), 0) << ail;
    EXPECT_EQ(immune->getNumHitsWhileStun(), 0);
}

TEST_F(Contact, PlayerSideIgnoresDyingUnitsUnlessTheyHelp) {
    touch->damage = -100;  // a heal
    // The toucher heals by 100. A player-side victim refuses a dying toucher unless that toucher
    // helps the player. Enemy-side victims take it either way.
    struct { int side; bool dying; bool helps; int pending; } cases[] = {
        {sidePlayer, true, false, 0}, {sidePlayer, true, true, -100}, {sidePlayer, false, false, -100},
        {sideEnemy, true, false, -100},
    };
    for (auto c : cases) {
        list.clearAll();
        probeUnit* victim = victimAt(200, 200);
        victim->setAffiliation(c.side);
        probeUnit* other = toucherAt(210, 200);
        if (c.dying) other->activity = actDying;
        other->helpsPlayer = c.helps;
        victim->collideCheck(world, &list);
        EXPECT_EQ(victim->getPendingDamage(), c.pending) << c.side << c.dying << c.helps;
    }
}

// ---- the status check

TEST_F(Contact, DeathByLifetimeWallAndHit) {
    // A lifetime of n kills on check n+1, so 0 dies at once. Each death sets HP to 0 and starts
    // removal at 9. The default probeUnit, with no lifetime set, survives 400 checks.
    struct { int ttl; int checks; } ages[] = {{5, 6}, {0, 1}, {1, 2}};
    for (auto c : ages) {
        probeUnit u;
        u.HP = 50;
        u.timeToLive = c.ttl;
        int diedAt = 0;
        for (int n = 1; n <= 20 && !diedAt; n++) {
            u.statusCheck(world, &list);
            if (u.getPendingActivity() == actDying) diedAt = n;
        }
        EXPECT_EQ(diedAt, c.checks) << c.ttl;
        EXPECT_EQ(u.getHP(), 0);
        EXPECT_EQ(u.getDeathTimeRemoval(), 9);
    }
    probeUnit old;
    for (int n = 0; n < 400; n++) old.statusCheck(world, &list);
    EXPECT_NE(old.getPendingActivity(), actDying);

    // A wall kills only when diesWhenHitsWall and hitWall are set and ignoreWall is not. A hit
    // kills only when both diesWhenHit and wasHit are set. Every check clears hitWall and wasHit,
    // whatever the outcome.
    struct { bool diesWall, hitWall, ignoreWall, diesHit, wasHit, dies; } causes[] = {
        {true, true, false, false, false, true},  {true, true, true, false, false, false},
        {false, true, false, false, false, false}, {false, false, false, true, true, true},
        {false, false, false, true, false, false}, {false, false, false, false, true, false},
    };
    for (auto c : causes) {
        probeUnit u;
        u.HP = 50;
        u.diesWhenHitsWall = c.diesWall;
        u.hitWall = c.hitWall;
        u.ignoreWall = c.ignoreWall;
        u.diesWhenHit = c.diesHit;
        u.wasHit = c.wasHit;
        u.statusCheck(world, &list);
        EXPECT_EQ(u.getPendingActivity() == actDying, c.dies);
        EXPECT_EQ(u.getHP(), c.dies ? 0 : 50);
        EXPECT_FALSE(u.hitWall);
        EXPECT_FALSE(u.wasHit);
    }
}

TEST_F(Contact, DyingBeatsStunAndCountsRemovalDown) {
    probeUnit u;
    // HP already at or below zero makes the unit dying before stun is looked at. HP stays -40, not
    // reset to 0, the stun time is untouched and the attack request is not fired. The next check
    // counts removal down from 9 to 8.
    u.HP = -40;
    u.statusAilments[ailmentStun] = 5;
    u.attackRequest = 1;
    u.statusCheck(world, &list);
    EXPECT_EQ(u.getPendingActivity(), actDying);
    EXPECT_EQ(u.getStunTime(), 5);
    EXPECT_EQ(u.getHP(), -40);
    EXPECT_EQ(u.attacksFired, 0);
    u.statusCheck(world, &list);
    EXPECT_EQ(u.getDeathTimeRemoval(), 8);

    probeUnit stunned;
    // A stun of 2 shows actStunned for one check and keeps the hit count. When the stun runs out
    // on the second check, the hit count resets to 0 and the biggest stun time drops to 1.
    stunned.statusAilments[ailmentStun] = 2;
    stunned.biggestStatusTimes[ailmentStun] = 2;
    stunned.numHitsWhileStun = 4;
    stunned.attackRequest = 1;
    stunned.statusCheck(world, &list);
    EXPECT_EQ(stunned.getPendingActivity(), actStunned);
    EXPECT_EQ(stunned.getNumHitsWhileStun(), 4);
    stunned.statusCheck(world, &list);
    EXPECT_EQ(stunned.getStunTime(), 0);
    EXPECT_EQ(stunned.getBiggestStatusTime(ailmentStun), 1);
    EXPECT_EQ(stunned.getNumHitsWhileStun(), 0);
    EXPECT_EQ(stunned.attacksFired, 0);
}

TEST_F(Contact, AttackFiresWhenItsDelayHasRunOut) {
    probeUnit u;
    u.attackRequest = 2;
    // A delay of 3 counts down over three checks, so the attack fires on the fourth. The fire
    // clears the request and shows actAttack2.
    u.attackDelay2 = 3;
    int firedAt = 0;
    for (int n = 1; n <= 10 && !firedAt; n++) {
        u.statusCheck(world, &list);
        if (u.attacksFired) firedAt = n;
    }
    EXPECT_EQ(firedAt, 4);
    EXPECT_EQ(u.lastAttackBits, 2);
    EXPECT_EQ(u.getPendingActivity(), actAttack2);
    EXPECT_EQ(u.getAttackRequest(), 0);

    // Several bits: the highest shows, all are handed over, once one is ready.
    struct { int request; int d1, d2, d3; bool fires; int shown; } cases[] = {
        {1 | 4, 0, 0, 5, true, actAttack3}, {1 | 2, 0, 9, 0, true, actAttack2},
        {4, 0, 0, 2, false, actIdle},      {1, 0, 0, 0, true, actAttack1},
    };
    for (auto c : cases) {
        probeUnit a;
        a.attackRequest = c.request;
        a.attackDelay1 = c.d1;
        a.attackDelay2 = c.d2;
        a.attackDelay3 = c.d3;
        a.statusCheck(world, &list);
        EXPECT_EQ(a.attacksFired, c.fires ? 1 : 0) << c.request;
        if (c.fires) {
            EXPECT_EQ(a.lastAttackBits, c.request);
        }
        EXPECT_EQ(a.getPendingActivity(), c.shown) << c.request;
        EXPECT_EQ(a.getAttackRequest(), c.fires ? 0 : c.request);
    }
}

TEST_F(Contact, ActivityChoiceByRank) {
    // Rank: active attacks beat movement, and movement beats appearing. A move lock hides
    // movement, so an appearing unit shows actAppear and any other shows idle. A unit already in
    // actAppear stays there with nothing else to show. A unit in actMove drops to idle.
    struct { int active; int moveAmount; int lock; bool appearing; int current; int shown; } cases[] = {
        {2 | 1, 4, 0, true, actIdle, actAttack2}, {0, 4, 0, true, actIdle, actMove},
        {0, 4, 3, false, actMove, actIdle},       {0, 4, 3, true, actIdle, actAppear},
        {0, 0, 0, false, actAppear, actAppear},   {0, 0, 0, false, actMove, actIdle},
    };
    for (auto c : cases) {
        probeUnit u;
        u.activeAttacks = c.active;
        u.moveAmount = c.moveAmount;
        u.moveLockTime = c.lock;
        u.appearing = c.appearing;
        u.activity = c.current;
        u.pendingActivity = c.current;
        u.statusCheck(world, &list);
        EXPECT_EQ(u.getPendingActivity(), c.shown) << c.active << " " << c.moveAmount << " " << c.lock;
    }
}

// ---- the arena edge

TEST_F(Contact, WallsStopTheUnitAndBounceItsKnockback) {
    // Margins are half the scaled size: 16 at scale 1 and 32 at scale 2. Example: x 20 with
    // knockback -6 would reach 14, so it stops at 16 and the knockback flips to +6. On the right,
    // 486 stops at 500-16 = 484; at the bottom, 395 stops at 400-16 = 384.
    struct { double x, y, kx, ky, scale; double ex, ey, ekx, eky; bool wall; } cases[] = {
        {20, 200, -6, 0, 1, 16, 200, 6, 0, true},
        {20, 200, -6, 0, 2, 32, 200, 6, 0, true},
        {480, 200, 6, 0, 1, 484, 200, -6, 0, true},
        {250, 390, 0, 5, 1, 250, 384, 0, -5, true},
        {250, 20, 0, -9, 1, 250, 16, 0, 9, true},
        {250, 200, 3, 3, 1, 253, 203, 3, 3, false},
    };
    for (auto c : cases) {
        probeUnit* u = victimAt(c.x, c.y);
        u->drawScale = ftofix(c.scale);
        u->knockbackX = ftofix(c.kx);
        u->knockbackY = ftofix(c.ky);
        u->processPendingActions(world, &list);
        EXPECT_EQ(u->getPosX(), ftofix(c.ex)) << c.x << "," << c.y;
        EXPECT_EQ(u->getPosY(), ftofix(c.ey)) << c.x << "," << c.y;
        EXPECT_EQ(u->getKnockbackX(), ftofix(c.ekx));
        EXPECT_EQ(u->getKnockbackY(), ftofix(c.eky));
        EXPECT_EQ(u->hitWall, c.wall);
    }
    // With ignoreWall there is no clamp and no wall flag: 10-15 leaves x at -5.
    probeUnit* ghost = victimAt(10, 10);
    ghost->ignoreWall = true;
    ghost->knockbackX = ftofix(-15);
    ghost->processPendingActions(world, &list);
    EXPECT_EQ(ghost->getPosX(), ftofix(-5));
    EXPECT_FALSE(ghost->hitWall);
}

TEST_F(Contact, WallKillsUnitsThatDieOnIt) {
    // At x 10 the shot already sits inside the 16-pixel margin. processPendingActions records the
    // wall hit first, and makePendingActions then makes the unit dying with HP 0, so the two calls
    // must come in this order.
    probeUnit* shot = victimAt(10, 200);
    shot->diesWhenHitsWall = true;
    shot->moveAmount = 4;
    shot->moveAngle = itofix(192);
    shot->processPendingActions(world, &list);
    shot->makePendingActions(world, &list);
    EXPECT_EQ(shot->getPendingActivity(), actDying);
    EXPECT_EQ(shot->getHP(), 0);
}
