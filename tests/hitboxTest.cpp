// The per-kind contact record and how the unit list finds records by kind.
#include <gtest/gtest.h>

#include "unitTestKit.h"

// A default hitbox deals no damage or push and inflicts no ailment. Both its normal and its
// stunned tables ignore every kind in range.
TEST(Hitbox, FreshRecordIgnoresEveryKindAndDealsNothing) {
    hitbox h;
    EXPECT_EQ(h.damage, 0);
    EXPECT_EQ(h.pushMode, 0);
    EXPECT_EQ(h.pushForce, 0);
    EXPECT_EQ(h.pushTime, 0);
    for (int ail = 0; ail < numAilments; ail++) EXPECT_EQ(h.inflictAilments[ail], 0);
    for (int type = 0; type < hitbox::numUnitTypes; type++) {
        EXPECT_EQ(h.checkCollide(type, false), collideIgnore) << type;
        EXPECT_EQ(h.checkCollide(type, true), collideIgnore) << type;
    }
}

// Kinds outside 0 to numUnitTypes-1 read as push-only in both tables. Adding a rule for them
// changes nothing: afterwards every kind in range still reads as ignored.
TEST(Hitbox, UnknownKindsAreOnlyPushed) {
    hitbox h;
    for (int type : {-1, 10, 1000}) {
        EXPECT_EQ(h.checkCollide(type, false), collidePushOnly) << type;
        EXPECT_EQ(h.checkCollide(type, true), collidePushOnly) << type;
        h.addCollide(type, collideAll, false);  // ignored, no write outside the table
        h.addCollide(type, collideAll, true);
    }
    for (int type = 0; type < hitbox::numUnitTypes; type++) EXPECT_EQ(h.checkCollide(type, false), collideIgnore);
}

// The last argument of addCollide picks the stunned or the normal table, and a rule set in one
// leaves the other at collideIgnore.
TEST(Hitbox, StunnedTableIsSeparateFromTheNormalOne) {
    hitbox h;
    h.addCollide(2, collideAll, true);
    h.addCollide(7, collideHarmOnly, false);
    EXPECT_EQ(h.checkCollide(2, true), collideAll);
    EXPECT_EQ(h.checkCollide(2, false), collideIgnore);
    EXPECT_EQ(h.checkCollide(7, false), collideHarmOnly);
    EXPECT_EQ(h.checkCollide(7, true), collideIgnore);
}

// Kinds 2, 6, 2, 8 sit at indexes 0 to 3, so searching for 2 gives 2, the later duplicate. An
// absent kind gives 0, the first index, rather than a miss marker.
TEST(Hitbox, ListFindsTheLastRecordOfAKindAndFallsBackToTheFirst) {
    unitList list;
    const int kinds[] = {2, 6, 2, 8};
    for (int kind : kinds) {
        hitbox* h = new hitbox();
        h->kindID = kind;
        list.addHitbox(h);
        unitGraphics* g = new unitGraphics();
        g->kindID = kind;
        list.addGraphics(g);
    }
    list.addHitbox(nullptr);  // nothing to keep
    EXPECT_EQ(list.searchHitBox(2), 2);
    EXPECT_EQ(list.searchHitBox(6), 1);
    EXPECT_EQ(list.searchHitBox(8), 3);
    EXPECT_EQ(list.searchHitBox(1), 0);
    EXPECT_EQ(list.searchGraphics(2), 2);
    EXPECT_EQ(list.searchGraphics(9), 0);
    EXPECT_EQ(list.getHitboxAt(3)->kindID, 8);
    EXPECT_EQ(list.getGraphics(1)->kindID, 6);
    // Indexes past the last record or below zero give null.
    EXPECT_EQ(list.getHitboxAt(4), nullptr);
    EXPECT_EQ(list.getHitboxAt(-1), nullptr);
    EXPECT_EQ(list.getGraphics(4), nullptr);

    // An empty list still answers 0, and fetching that index gives null, so callers must check the
    // fetched pointer.
    unitList empty;
    EXPECT_EQ(empty.searchHitBox(2), 0);
    EXPECT_EQ(empty.getHitboxAt(empty.searchHitBox(2)), nullptr);
}
