// The unit's starting numbers, its ailment tables and the juice it hands to
// the player.
#include <gtest/gtest.h>

#include <stdexcept>

#include "unitTestKit.h"

// A fresh unit sits at (400,300) in both fixed-point and drawn pixels, has 1 HP of 30000, and each
// ailment starts at 0 with a biggest time of 1.
TEST(UnitModel, FreshUnitStandsReadyWithTheBaseNumbers) {
    probeUnit u;
    EXPECT_EQ(u.getPosX(), itofix(400));
    EXPECT_EQ(u.getPosY(), itofix(300));
    EXPECT_EQ(u.getDrawPosX(), 400);
    EXPECT_EQ(u.getDrawPosY(), 300);
    EXPECT_EQ(u.getHP(), 1);
    EXPECT_EQ(u.getMaxHP(), 30000);
    EXPECT_EQ(u.moveSpeed, itofix(5));
    EXPECT_EQ(u.getAffiliation(), sideNeither);
    EXPECT_EQ(u.getUnitID(), -1);
    EXPECT_EQ(u.getOwnerID(), -1);
    EXPECT_EQ(u.getUnitType(), 0);
    EXPECT_EQ(u.getDrawScale(), itofix(1));
    EXPECT_EQ(u.getKnockbackMul(), itofix(1));
    EXPECT_EQ(u.getTimeToLive(), -256);
    EXPECT_EQ(u.getDeathTimeRemoval(), 10);
    EXPECT_EQ(u.getJuiceValue(), 5);
    EXPECT_EQ(u.getMoveType(), 0);
    EXPECT_EQ(u.getActivity(), actIdle);
    EXPECT_EQ(u.getPendingActivity(), actIdle);
    EXPECT_EQ(u.getUnitGraphics(), nullptr);
    EXPECT_EQ(u.getHitbox(), nullptr);
    EXPECT_FALSE(u.getShowHPBar());
    EXPECT_FALSE(u.getAppearing());
    EXPECT_FALSE(u.getIgnoreWall());
    EXPECT_FALSE(u.getDiesWhenHitsWall());
    EXPECT_FALSE(u.getHelpsPlayer());
    for (int code = 0; code < numAilments; code++) {
        EXPECT_EQ(u.getStatusAilment(code), 0) << code;
        EXPECT_EQ(u.getBiggestStatusTime(code), 1) << code;
    }
}

// Any ailment code outside 0 to numAilments-1 throws std::out_of_range from all three table calls.
TEST(UnitModel, AilmentTablesRejectCodesOutsideTheTable) {
    probeUnit u;
    for (int bad : {-1, numAilments, 100}) {
        EXPECT_THROW(u.getStatusAilment(bad), std::out_of_range) << bad;
        EXPECT_THROW(u.addStatusAilment(bad, 5), std::out_of_range) << bad;
        EXPECT_THROW(u.getBiggestStatusTime(bad), std::out_of_range) << bad;
    }
    // The stun and invincibility getters read the same table that addStatusAilment writes.
    u.addStatusAilment(ailmentStun, 7);
    u.addStatusAilment(ailmentInvic, 4);
    EXPECT_EQ(u.getStunTime(), 7);
    EXPECT_EQ(u.getInvicTime(), 4);
}

TEST(UnitModel, ActivityGettersAgreeAfterDrawAdoptsTheChoice) {
    probeUnit u;
    u.pendingActivity = actMove;
    // animate adopts the pending activity, so both activity getters then report move.
    u.animate(false);
    EXPECT_EQ(u.getActivity(), actMove);
    EXPECT_EQ(u.getCurrentActivity(), u.getActivity());
}

// giveJuiceToPlayer heals through the player's pending damage; the giver is untouched.
struct juiceCase {
    const char* what;
    int playerActivity;
    int playerHP;
    int noJuice;
    int juiceBoost;
    int juice;
    int multiplier;
    // Negative pending damage heals: juice 5 times multiplier 2 gives -10, and a juice boost
    // triples that to -30.
    int expectedPending;
};

// Nothing reaches the player if it is dying, has the no-juice ailment (even with a boost) or has
// HP at or below 0.
TEST(UnitModel, JuiceReachesOnlyALivingThirstyPlayer) {
    const juiceCase cases[] = {
        {"plain", actIdle, 100, 0, 0, 5, 2, -10},
        {"juice boost triples", actIdle, 100, 0, 10, 5, 2, -30},
        {"dying player", actDying, 100, 0, 0, 5, 2, 0},
        {"no-juice ailment", actIdle, 100, 5, 0, 5, 2, 0},
        {"no-juice beats boost", actIdle, 100, 5, 10, 5, 2, 0},
        {"player at 0 HP", actIdle, 0, 0, 0, 5, 2, 0},
        {"player below 0 HP", actIdle, -3, 0, 10, 5, 1, 0},
    };
    for (const juiceCase& c : cases) {
        probeUnit giver;
        giver.HP = 50;
        giver.pendingDamage = 7;
        probeUnit player;
        player.activity = c.playerActivity;
        player.HP = c.playerHP;
        player.statusAilments[ailmentNoJuice] = c.noJuice;
        player.statusAilments[ailmentJuiceBoost] = c.juiceBoost;
        // Only the player's pending damage changes; its HP and the giver's fields stay as set.
        giver.giveJuiceToPlayer(&player, c.juice, c.multiplier);
        EXPECT_EQ(player.pendingDamage, c.expectedPending) << c.what;
        EXPECT_EQ(player.HP, c.playerHP) << c.what;
        EXPECT_EQ(giver.pendingDamage, 7) << c.what;
        EXPECT_EQ(giver.HP, 50) << c.what;
    }
    probeUnit giver;
    giver.giveJuiceToPlayer(nullptr, 5, 1);  // nobody to heal: nothing happens
}
