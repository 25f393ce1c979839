// Direction and distance helpers of the unit core, and the arena's defaults.
#include <allegro.h>
#include <gtest/gtest.h>

#include <climits>

#include "units/arena.h"
#include "units/vorkMath.h"

namespace {

// Whole number to fixed point; the library's itofix shifts, which is not
// defined for negative numbers in C++.
int fx(int n) { return n * 0x10000; }

struct AngleCase {
    int x2, y2;      // point 2, whole pixels; point 1 is the origin
    int expected;    // whole angle steps, not normalised
};

TEST(VorkMath, CalcAngleGivesCompassDirectionFromPointOneToPointTwo) {
    const AngleCase cases[] = {
        {10, 0, 64},      // right
        {-10, 0, 192},    // left
        {0, -10, 0},      // up
        {0, 10, -128},    // down
        {10, -10, 32},    // up-right
        {-10, -10, -32},  // up-left
        {10, 10, -160},   // down-right, 96 as a compass direction
        {-10, 10, -96},   // down-left, 160 as a compass direction
    };
    const int zero = 0, fallback = fx(7);
    for (const AngleCase& c : cases) {
        const int x2 = fx(c.x2), y2 = fx(c.y2);
        EXPECT_EQ(calcAngle(zero, zero, x2, y2, fallback), fx(c.expected)) << c.x2 << "," << c.y2;
    }
}

TEST(VorkMath, CalcAngleOfOnePointReturnsTheFallbackUnchanged) {
    const int x = fx(12), y = fx(-3);
    for (int fallback : {0, fx(1000), -fx(5), 1}) EXPECT_EQ(calcAngle(x, y, x, y, fallback), fallback);
}

TEST(VorkMath, CalcAngleAwayFromTheOriginMeasuresFromPointOne) {
    // From (100,100) to (100,50) is straight up, to (150,100) straight right.
    const int x1 = fx(100), y1 = fx(100), fb = 0;
    const int up = fx(50), right = fx(150);
    EXPECT_EQ(calcAngle(x1, y1, x1, up, fb), 0);
    EXPECT_EQ(calcAngle(x1, y1, right, y1, fb), fx(64));
}

TEST(VorkMath, CalcAngleOfFarApartPointsDoesNotOverflow) {
    // Differences beyond the int range saturate instead of wrapping round.
    const int a = INT_MIN, b = INT_MAX, zero = 0, fb = 0;
    EXPECT_EQ(calcAngle(a, zero, b, zero, fb), fx(64));
    EXPECT_EQ(calcAngle(zero, b, zero, a, fb), 0);
}

TEST(VorkMath, CalcDist) {
    const int zero = 0, three = fx(3), four = fx(4), minusFour = -fx(4);
    EXPECT_EQ(calcDist(three, four, three, four), 0);
    EXPECT_EQ(calcDist(zero, zero, three, four), 0x50000);
    EXPECT_EQ(calcDist(three, four, zero, zero), 0x50000);
    EXPECT_EQ(calcDist(zero, zero, three, minusFour), 0x50000);
}

TEST(VorkMath, AngleDistIsTheSignedShortestTurn) {
    struct {
        int a, b, expected;
    } cases[] = {
        {0, 128, 128},   {128, 0, -128},  // half a turn: sign set by which is larger
        {10, 250, 16},   {250, 10, -16},  // across the 0/256 seam
        {-10, 0, -10},   {256, 0, 0},     {-300, 0, -44},
        {64, 0, 64},     {0, 64, -64},    {700, 10, -78},  // 700 reads as 188
        {512, 256, 0},   {-512, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(angleDist(fx(c.a), fx(c.b)), fx(c.expected)) << c.a << " from " << c.b;
}

TEST(VorkMath, AngleDistWorksOnFractionsAndExtremes) {
    EXPECT_EQ(angleDist(fx(1) / 2, 0), fx(1) / 2);
    const int lowest = INT_MIN, zero = 0;
    const int d = angleDist(lowest, zero);
    EXPECT_GE(d, -fx(128));
    EXPECT_LE(d, fx(128));
}

// A held stick turns the aim a quarter of the way to its direction each
// frame, whatever the stick's scale; a stick at rest leaves the aim alone.
TEST(VorkMath, TurnAimToStickTurnsAQuarterOfTheWayAndHoldsAtRest) {
    const struct {
        int angle, stickX, stickY;
        int expected;  // whole steps
    } cases[] = {
        {0, 0, -1024, 0},       // already there
        {0, 1024, 0, 16},       // right: a quarter of 64
        {0, 3, 0, 16},          // a small push points the same way
        {0, -1024, 0, -16},     // left, the short way round
        {0, 1024, -1024, 8},    // up-right
        {192, 0, -1024, 208},   // from the left, up is clockwise
        {512, 1024, 0, 528},    // two turns on: angles are not reduced
        {100, 0, 0, 100},       // at rest
        {-700, 0, 0, -700},
    };
    for (const auto& c : cases)
        EXPECT_EQ(turnAimToStick(fx(c.angle), c.stickX, c.stickY), fx(c.expected))
            << c.angle << " with the stick at " << c.stickX << "," << c.stickY;
    // Straight behind: either way round, a quarter of half a turn.
    const int behind = turnAimToStick(0, 0, 1024);
    EXPECT_EQ(behind < 0 ? -behind : behind, fx(32));
}

TEST(VorkMath, TurnAimToStickSettlesOnTheStickDirection) {
    int angle = fx(10);
    for (int frame = 0; frame < 60; ++frame) angle = turnAimToStick(angle, -700, 700);
    EXPECT_NEAR(angle, fx(-96), fx(1) / 100);  // down-left, reached the short way round
}

TEST(Arena, UnsizedArenaHasItsDefaults) {
    arena a;
    EXPECT_EQ(a.getArenaSizeX(), 500);
    EXPECT_EQ(a.getArenaSizeY(), 400);
    EXPECT_EQ(a.getArenaPic(), nullptr);
    EXPECT_EQ(a.getKnockbackCap(), 0x140000);
    a.setArenaSize(300, 200);
    EXPECT_EQ(a.getArenaSizeX(), 300);
    EXPECT_EQ(a.getArenaSizeY(), 200);
    int cap = fx(5);
    a.setKnockbackCap(cap);
    EXPECT_EQ(a.getKnockbackCap(), fx(5));
}

}  // namespace
