// Animation and drawing of units into a memory arena bitmap.
#include <gtest/gtest.h>

#include "unitTestKit.h"

namespace {

class UnitDraw : public ::testing::Test {
protected:
    void SetUp() override {
        dest = create_bitmap(200, 200);
        clear_to_color(dest, makecol(0, 0, 0));
        u.placeAt(100, 100);
        u.setUnitGraphics(&pictures);
    }
    void TearDown() override { destroy_bitmap(dest); }

    int centre() { return getpixel(dest, 100, 100); }
    void wipe() { clear_to_color(dest, makecol(0, 0, 0)); }

    pictureStore store;
    unitGraphics pictures;
    probeUnit u;
    BITMAP* dest = nullptr;
};

}  // namespace

TEST_F(UnitDraw, FourFrameAnimationLoops) {
    int colours[4];
    for (int i = 0; i < 4; i++) {
        colours[i] = makecol(40 * (i + 1), 10, 10);
        pictures.insertPic(store.solid(16, 16, colours[i]), actIdle);
    }
    const int expected[] = {0, 1, 2, 3, 0, 1};
    for (int f : expected) {
        wipe();
        u.animate(false);
        u.draw(dest, nullptr);
        EXPECT_EQ(centre(), colours[f]);
    }
    EXPECT_EQ(u.getAnimFrame(), 2);
    EXPECT_EQ(u.getDrawPosX(), 100);
    EXPECT_EQ(u.getDrawPosY(), 100);
}

TEST_F(UnitDraw, ActivityWithoutPicturesDrawsNothing) {
    pictures.insertPic(store.square(16, 255, 255, 255), actIdle);
    u.pendingActivity = actMove;
    for (int i = 0; i < 3; i++) {
        u.animate(false);
        u.draw(dest, nullptr);
        EXPECT_EQ(u.getActivity(), actMove);
        EXPECT_EQ(u.getAnimFrame(), 0);
    }
    EXPECT_EQ(centre(), makecol(0, 0, 0));

    // A kind without a picture record and a missing datafile picture draw nothing either.
    probeUnit bare;
    bare.placeAt(100, 100);
    bare.animate(false);
    bare.draw(dest, nullptr);
    unitGraphics holes;
    holes.insertPic(nullptr, actIdle);
    bare.setUnitGraphics(&holes);
    bare.animate(false);
    bare.draw(dest, nullptr);
    EXPECT_EQ(centre(), makecol(0, 0, 0));
}

TEST_F(UnitDraw, AppearAnimationPlaysOnceThenClearsTheFlag) {
    pictures.insertPic(store.square(16, 255, 255, 255), actIdle);
    EXPECT_EQ(pictures.insertPic(store.square(16, 0, 200, 0), 8), 0);
    EXPECT_EQ(pictures.insertPic(store.square(16, 0, 0, 200), 9), -1);
    EXPECT_EQ(pictures.getSizeOfVector(8), 1);
    u.appearing = true;
    u.statusCheck(nullptr, nullptr);
    EXPECT_EQ(u.getPendingActivity(), actAppear);
    u.animate(false);
    u.draw(dest, nullptr);
    EXPECT_EQ(centre(), makecol(0, 200, 0));
    EXPECT_FALSE(u.getAppearing());
    // Idle afterwards, the unit keeps its appear activity.
    u.statusCheck(nullptr, nullptr);
    EXPECT_EQ(u.getPendingActivity(), actAppear);
}

// The attack pictures repeat while an attack delay runs and give way to
// standing at the first loop boundary after the delays have run out.
TEST_F(UnitDraw, AttackLoopsWhileItsDelayRunsThenStands) {
    pictures.insertPic(store.square(16, 255, 255, 255), actIdle);
    pictures.insertPic(store.square(16, 200, 0, 0), actAttack2);
    pictures.insertPic(store.square(16, 0, 200, 0), actAttack2);
    struct { int delay; int idleAtDraw; } cases[] = {{10, 10}, {9, 10}, {11, 12}, {0, 2}};
    for (auto c : cases) {
        probeUnit a;
        a.setUnitGraphics(&pictures);
        a.activeAttacks = 2;
        a.attackDelay2 = c.delay;
        int idleAt = 0;
        for (int n = 1; n <= 20 && !idleAt; n++) {
            a.statusCheck(nullptr, nullptr);
            a.animate(false);
            a.draw(dest, nullptr);
            if (a.getActivity() == actIdle)
                idleAt = n;
            else
                EXPECT_EQ(a.getActivity(), actAttack2);
        }
        EXPECT_EQ(idleAt, c.idleAtDraw) << "delay " << c.delay;
        EXPECT_EQ(a.getActiveAttacks(), 0);
    }
}

TEST_F(UnitDraw, PauseFreezesThePicture) {
    int first = makecol(200, 0, 0);
    int second = makecol(0, 200, 0);
    pictures.insertPic(store.solid(16, 16, first), actIdle);
    pictures.insertPic(store.solid(16, 16, second), actIdle);
    pictures.insertPic(store.square(16, 0, 0, 200), actMove);
    u.animate(false);
    u.draw(dest, nullptr);  // frame 0 shown, frame 1 next
    u.pendingActivity = actMove;
    for (int i = 0; i < 5; i++) {
        wipe();
        u.animate(true);
        u.draw(dest, nullptr);
        EXPECT_EQ(centre(), second);
        EXPECT_EQ(u.getAnimFrame(), 1);
        EXPECT_EQ(u.getActivity(), actIdle);
    }
    u.animate(false);
    u.draw(dest, nullptr);
    EXPECT_EQ(u.getActivity(), actMove);
}

// The bar sits left of the centre (x-50..x) with its top at the picture's top edge.
TEST_F(UnitDraw, HealthBarRedPartFollowsHitPoints) {
    unitGraphics* g = sizedGraphics(store, 32);
    u.setUnitGraphics(g);
    u.showHPBar = true;
    u.maxHP = 1000;
    const int row = 100 - 16 + 5;
    auto redColumns = [&]() {
        int n = 0;
        for (int x = 40; x <= 110; x++) {
            int c = getpixel(dest, x, row);
            if (getr(c) > getg(c) + 40) n++;
        }
        return n;
    };
    struct { int hp; int lastRed; } cases[] = {{500, 75}, {1000, 100}, {20, 51}, {0, -1}, {-300, -1}, {5000, 100}};
    for (auto c : cases) {
        wipe();
        u.HP = c.hp;
        u.animate(false);
        u.draw(dest, nullptr);
        if (c.lastRed < 0) {
            EXPECT_EQ(redColumns(), 0) << c.hp;
        } else {
            EXPECT_EQ(redColumns(), c.lastRed - 50 + 1) << c.hp;
            int inside = getpixel(dest, c.lastRed, row);
            EXPECT_GT(getr(inside), getg(inside) + 40) << c.hp;
        }
        // The frame is there, half-translucent white over black.
        int frame = getpixel(dest, 48, row);
        EXPECT_GT(getg(frame), 60) << c.hp;
        EXPECT_LT(getg(frame), 200) << c.hp;
    }
    EXPECT_EQ(getpixel(dest, 100, 100 - 16 - 4), makecol(0, 0, 0));  // above the frame

    // Later drawing is solid again.
    putpixel(dest, 5, 5, makecol(10, 20, 30));
    EXPECT_EQ(getpixel(dest, 5, 5), makecol(10, 20, 30));

    wipe();
    u.HP = 500;
    u.pendingActivity = actDying;
    u.animate(false);
    u.draw(dest, nullptr);
    EXPECT_EQ(getpixel(dest, 60, row), makecol(0, 0, 0));
    EXPECT_EQ(getpixel(dest, 48, row), makecol(0, 0, 0));
    delete g;
}

TEST_F(UnitDraw, StunMarkFromTheTenthHitWhileStunned) {
    BITMAP* mark = store.square(8, 0, 255, 0);
    struct { int hits; int activity; bool marked; } cases[] = {
        {9, actStunned, false}, {10, actStunned, true}, {25, actIdle, true}, {10, actDying, false}};
    for (auto c : cases) {
        wipe();
        u.numHitsWhileStun = c.hits;
        u.pendingActivity = c.activity;
        u.animate(false);
        u.draw(dest, mark);
        int corner = getpixel(dest, 100 - 4, 100 - 4);
        int outside = getpixel(dest, 100 - 5, 100 - 5);
        EXPECT_EQ(getg(outside), 0);
        if (c.marked) {
            EXPECT_GT(getg(corner), 150) << c.hits;
            EXPECT_LT(getg(corner), 250) << c.hits;  // translucent
        } else {
            EXPECT_EQ(getg(corner), 0) << c.hits;
        }
    }
    u.numHitsWhileStun = 12;
    u.pendingActivity = actStunned;
    u.animate(false);
    u.draw(dest, nullptr);  // no mark picture: nothing to draw
}

// Only the animation step moves a unit on; drawing it again and again shows
// the same picture and leaves every field the logic reads as it was, so a
// battle without a screen plays exactly as one with a screen.
TEST_F(UnitDraw, DrawingChangesNothingTheLogicReads) {
    for (int i = 0; i < 3; i++) pictures.insertPic(store.solid(16, 16, makecol(60 * (i + 1), 10, 10)), actIdle);
    pictures.insertPic(store.solid(16, 16, makecol(0, 0, 200)), actMove);
    u.pendingActivity = actMove;
    u.numHitsWhileStun = 12;
    u.animate(false);
    std::vector<int64_t> before;
    u.addState(before);
    for (int i = 0; i < 4; i++) {
        wipe();
        u.draw(dest, store.square(8, 0, 255, 0));
        EXPECT_EQ(getb(getpixel(dest, 100 - 6, 100)), 200) << i;  // beside the stun mark
        std::vector<int64_t> after;
        u.addState(after);
        EXPECT_EQ(after, before) << i;
    }
}
