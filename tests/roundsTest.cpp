// The round table: arena, pictures, text, colours and the units each round
// queues; the chain of rounds; random points on the arena's border.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "content/loader.h"
#include "shell/datafilePicture.h"
#include "shell/pictureIds.h"
#include "shell/dataObj.h"
#include "shell/videoSettings.h"
#include "unitTestKit.h"
#include "units/arena.h"
#include "units/unitCreate.h"
#include "units/unitList.h"

namespace {

// One kind of unit a round queues: its type, how many, one creation delay per unit, and the three
// init arguments every unit of the group shares. Groups are compared against the queue in table
// order, so their order here must match the order in which the round queues them.
struct group {
    int type;
    int count;
    std::vector<int> delays;  // one per unit, in queue order
    int arg1, arg2, arg3;
};

// Builds count delays by calling f with each index from 0 up; for example 20 * i over ten units
// gives 0, 20, ..., 180, and 60 * ((i + 5) / 5) gives 60 for units 0 to 4, 120 for 5 to 9, up to
// 600 for 45 to 49.
std::vector<int> delays(int count, int (*f)(int)) {
    std::vector<int> d;
    for (int i = 0; i < count; i++) d.push_back(f(i));
    return d;
}

struct roundCase {
    int round;
    int width, height;
    int arenaPic, titlePic;
    const char* text;  // null: the buffer keeps its old text
    float hue;
    int successor;
    std::vector<group> groups;  // Rizidi first
};

// Round 2 queues 1 + 4 + 5 + 50 + 1 + 3 = 64 units and round 1 queues 1 + 20 + 6 = 27; the other
// tests rely on these totals. Round 3 expects round 2's arena, pictures and hue, and a null text.
const std::vector<roundCase> roundCases = {
    {0, 300, 300, picFloorRound0, picRoundTitle0, "0: My Friend, the Juice Box", 0.0f, 1,
     {{6, 1, {0}, 0, 0, 0},
      {2, 10, delays(10, [](int i) { return 20 * i; }), 15, 60, 0},
      {8, 2, {100, 200}, 0, 0, 0}}},
    {1, 600, 300, picFloorRound1, picRoundTitle1, "1: Dod Izaz Shojo!", 123.0f, 2,
     {{6, 1, {0}, 0, 0, 0},
      {2, 20, delays(20, [](int i) { return 15 * i; }), 15, 60, 0},
      {7, 6, {60, 120, 180, 240, 300, 360}, 0, 0, 0}}},
    {2, 500, 400, picFloorRound2, picRoundTitle2, "2: Attack of the SupaVuzu!", 65.0f, -1,
     {{6, 1, {0}, 0, 0, 0},
      {7, 4, {0, 150, 300, 450}, 0, 0, 0},
      {7, 5, {600, 600, 600, 600, 600}, 0, 0, 0},
      {2, 50, delays(50, [](int i) { return 60 * ((i + 5) / 5); }), 15, 60, 0},
      {2, 1, {700}, 5, 15, 1},
      {8, 3, {100, 300, 500}, 0, 0, 0}}},
    {3, 500, 400, picFloorRound2, picRoundTitle2, nullptr, 65.0f, -1,
     {{6, 1, {0}, 0, 0, 0},
      {2, 1, {20}, 5, 15, 1}}},
};

// True only for a point inside the closed rectangle from (0,0) to (w,h) that also lies on one of
// its edges: on a 600x300 arena (600,150) passes and (300,150) fails. With w and h both 0, only
// (0,0) passes.
bool onBorder(int x, int y, int w, int h) {
    bool inside = x >= 0 && x <= w && y >= 0 && y <= h;
    return inside && (x == 0 || x == w || y == 0 || y == h);
}

class rounds : public ::testing::Test {
protected:
    // The unit list is given the loader before the loader is initialised with the list and the
    // pictures. desc starts with a known text so that a round without its own text can be told
    // apart. pictures may stay null, which is why TearDown checks it.
    void SetUp() override {
        pictures = loadPictures();
        units.setLoader(&factory);
        factory.init(&units, pictures);
        std::strcpy(desc, "previous text");
    }
    void TearDown() override {
        if (pictures) unload_datafile(pictures);
    }

    // The background is expected at full saturation and value 0.1875, the transparency colour at
    // value 1, both computed with Allegro's hsv_to_rgb and compared channel by channel.
    void expectColours(float hue) {
        int r, g, b, er, eg, eb;
        data.getVideoSettings()->getBkg(r, g, b);
        hsv_to_rgb(hue, 1.0f, 0.1875f, &er, &eg, &eb);
        EXPECT_EQ(r, er);
        EXPECT_EQ(g, eg);
        EXPECT_EQ(b, eb);
        data.getVideoSettings()->getTransCol(r, g, b);
        hsv_to_rgb(hue, 1.0f, 1.0f, &er, &eg, &eb);
        EXPECT_EQ(r, er);
        EXPECT_EQ(g, eg);
        EXPECT_EQ(b, eb);
    }

    // The layout must be the one computed for this arena size.
    void expectLayoutFor(int w, int h) {
        // A fresh videoSettings at the same resolution computes positions for w by h, so this
        // checks only that the round laid out for that arena size, not the layout formula itself.
        videoSettings expected;
        videoSettings* v = data.getVideoSettings();
        expected.setResolution(v->getResolutionX(), v->getResolutionY());
        expected.setObjectPositions(w, h);
        EXPECT_EQ(v->getArenaPosX(), expected.getArenaPosX());
        EXPECT_EQ(v->getArenaPosY(), expected.getArenaPosY());
        EXPECT_EQ(v->getArenaScale(), expected.getArenaScale());
        EXPECT_EQ(v->getHPBarStartY(), expected.getHPBarStartY());
    }

    dataObj data;  // the screen layout
    battleWorld world;
    unitList units;
    loader factory;
    DATAFILE* pictures = nullptr;
    char desc[96];
    BITMAP* roundPic = nullptr;
};

TEST_F(rounds, everyBattleRoundSetsItsArenaTextColoursAndUnits) {
    ASSERT_NE(pictures, nullptr) << "picData.dat must be built beside the tests";
    for (const roundCase& c : roundCases) {
        SCOPED_TRACE(c.round);
        // A stale layout, colours and a unit from before, which the round must replace.
        data.getVideoSettings()->setObjectPositions(0, 0);
        data.getVideoSettings()->setBkgCols(300.0f, 0.5f);
        spawn(units, factory, typeVuzu, 10, 10);
        std::strcpy(desc, "previous text");
        int next = 42;

        factory.loadRound(c.round, next, &units, roundPic, &world, data.getVideoSettings(), pictures, false, desc);

        arena* field = world.getArena();
        EXPECT_EQ(field->getArenaSizeX(), c.width);
        EXPECT_EQ(field->getArenaSizeY(), c.height);
        EXPECT_EQ(field->getArenaPic(), datafilePicture(pictures, c.arenaPic));
        EXPECT_EQ(roundPic, datafilePicture(pictures, c.titlePic));
        EXPECT_NE(roundPic, nullptr);
        EXPECT_STREQ(desc, c.text ? c.text : "previous text");
        EXPECT_EQ(next, 42);
        expectColours(c.hue);
        expectLayoutFor(c.width, c.height);
        // A loaded round has no live units; every unit waits in the queue instead.
        EXPECT_TRUE(units.getUnits()->empty());

        // Every group in table order, each unit with its delay and init arguments.
        std::vector<unitCreate*>& queue = queueOf(units);
        size_t expectedCount = 0;
        for (const group& g : c.groups) expectedCount += g.count;
        // The total must match before indexing, otherwise queue[at] below could read past the end.
        ASSERT_EQ(queue.size(), expectedCount);
        size_t at = 0;
        for (const group& g : c.groups) {
            for (int i = 0; i < g.count; i++, at++) {
                SCOPED_TRACE(at);
                const unitCreate* r = queue[at];
                EXPECT_EQ(r->unitType, g.type);
                EXPECT_EQ(r->createDelay, g.delays[i]);
                EXPECT_EQ(r->initArg1, g.arg1);
                EXPECT_EQ(r->initArg2, g.arg2);
                EXPECT_EQ(r->initArg3, g.arg3);
                EXPECT_EQ(r->ownerID, -1);
                EXPECT_EQ(r->moveAngle, 0);
                // Positions are Allegro 16.16 fixed point, so zero low 16 bits means a whole
                // pixel.
                EXPECT_EQ(r->posX & 0xFFFF, 0);  // whole pixels
                EXPECT_EQ(r->posY & 0xFFFF, 0);
                int x = fixtoi(r->posX), y = fixtoi(r->posY);
                // Rizidi stands in the arena's middle, e.g. (300,150) on round 1's 600x300; every
                // other unit starts on the border.
                if (g.type == typeRizidi) {
                    EXPECT_EQ(x, c.width / 2);
                    EXPECT_EQ(y, c.height / 2);
                } else {
                    EXPECT_TRUE(onBorder(x, y, c.width, c.height)) << x << "," << y;
                }
            }
        }
    }
}

TEST_F(rounds, roundTwoSchedulesSixtyFourUnitsEndingWithTheSupaVuzu) {
    int next = 0;
    factory.loadRound(2, next, &units, roundPic, &world, data.getVideoSettings(), pictures, false, desc);
    EXPECT_EQ(units.getQueueSize(), 64);
    // 700 is the delay of round 2's single group with init arguments 5, 15, 1, the latest delay in
    // its table entry.
    EXPECT_EQ(units.latestTime(), 700);
    EXPECT_TRUE(units.anyRemainingAffiliation(1));
    EXPECT_FALSE(units.anyRemainingAffiliation(0));  // Rizidi's request counts for no side
}

// Each advancing load plays the round held in next and then sets next to that round's successor.
// From 0 this goes 0, 1, 2, and then the closing screen, with next staying -1 once round 2 is
// loaded.
TEST_F(rounds, advancingFollowsTheChainToTheClosingScreen) {
    struct step {
        int loaded;  // recognised by its arena width
        int width;
        int nextAfter;
    } chain[] = {{0, 300, 1}, {1, 600, 2}, {2, 500, -1}, {-1, 0, -1}};
    int next = 0;
    for (const step& s : chain) {
        SCOPED_TRACE(s.loaded);
        // The first argument is ignored when advancing.
        factory.loadRound(3, next, &units, roundPic, &world, data.getVideoSettings(), pictures, true, desc);
        if (s.loaded >= 0) {
            EXPECT_EQ(world.getArena()->getArenaSizeX(), s.width);
        } else {
            EXPECT_STREQ(desc, "YOU WIN!!!");
        }
        EXPECT_EQ(next, s.nextAfter);
    }
}

// Without advancing, the given round is loaded and next keeps 7.
TEST_F(rounds, replayingKeepsTheNextRound) {
    int next = 7;
    factory.loadRound(1, next, &units, roundPic, &world, data.getVideoSettings(), pictures, false, desc);
    EXPECT_EQ(next, 7);
    EXPECT_EQ(world.getArena()->getArenaSizeX(), 600);
    EXPECT_STREQ(desc, "1: Dod Izaz Shojo!");
    // Replaying rebuilds the round from scratch rather than adding to it.
    factory.loadRound(1, next, &units, roundPic, &world, data.getVideoSettings(), pictures, false, desc);
    // 27 is round 1's own total. A queue kept from the first load would hold 54.
    EXPECT_EQ(units.getQueueSize(), 27);
}

// Round numbers outside the table (-1, 4, 99) all load the closing screen. Its arena size comes
// from the closing picture's bitmap, the units queued and spawned before are cleared, and the
// colours are left as round 1 set them.
TEST_F(rounds, closingScreenTakesItsSizeFromItsPicture) {
    ASSERT_NE(pictures, nullptr);
    int next = 5;
    factory.loadRound(1, next, &units, roundPic, &world, data.getVideoSettings(), pictures, false, desc);
    spawn(units, factory, typeVuzu, 10, 10);
    for (int round : {-1, 4, 99}) {
        SCOPED_TRACE(round);
        data.getVideoSettings()->setObjectPositions(0, 0);
        next = 5;
        factory.loadRound(round, next, &units, roundPic, &world, data.getVideoSettings(), pictures, false, desc);
        BITMAP* closing = datafilePicture(pictures, picClosing);
        ASSERT_NE(closing, nullptr);
        EXPECT_EQ(roundPic, closing);
        EXPECT_EQ(world.getArena()->getArenaPic(), closing);
        EXPECT_EQ(world.getArena()->getArenaSizeX(), closing->w);
        EXPECT_EQ(world.getArena()->getArenaSizeY(), closing->h);
        EXPECT_STREQ(desc, "YOU WIN!!!");
        EXPECT_EQ(next, 5);
        EXPECT_TRUE(units.getUnits()->empty());
        EXPECT_EQ(units.getQueueSize(), 0);
        expectColours(123.0f);  // round 1's colours stay
        expectLayoutFor(closing->w, closing->h);
    }
    // Advancing while next is 5 ends with next at -1.
    factory.loadRound(-1, next, &units, roundPic, &world, data.getVideoSettings(), pictures, true, desc);
    EXPECT_EQ(next, -1);
}

// Without a picture datafile the closing screen still gets a positive arena size and no pictures.
TEST_F(rounds, closingScreenWithoutItsPictureStillHasAnArena) {
    int next = -1;
    factory.loadRound(-1, next, &units, roundPic, &world, data.getVideoSettings(), nullptr, true, desc);
    EXPECT_EQ(roundPic, nullptr);
    EXPECT_EQ(world.getArena()->getArenaPic(), nullptr);
    EXPECT_GT(world.getArena()->getArenaSizeX(), 0);
    EXPECT_GT(world.getArena()->getArenaSizeY(), 0);
    EXPECT_STREQ(desc, "YOU WIN!!!");
    EXPECT_EQ(next, -1);
}

// ---------------------------------------------------------------------------
// Border points.

TEST(borderPoints, distanceAlongTheBorderMapsToEachEdge) {
    // On a 600x300 arena the border is 1800 long. Distances 0 to 599 run along the top, 600 to 899
    // down the right side (700 gives (600,100)), 900 to 1499 along the bottom from the left, and
    // 1500 to 1799 down the left side.
    struct pointCase {
        int r, x, y;
    } cases[] = {
        {0, 0, 0},        {599, 599, 0},     // top, left to right
        {600, 600, 0},    {700, 600, 100},   {899, 600, 299},  // right, downwards
        {900, 0, 300},    {1000, 100, 300},  {1499, 599, 300},  // bottom, from the left
        {1500, 0, 0},     {1799, 0, 299},    // left, downwards
    };
    for (const pointCase& c : cases) {
        int x = -1, y = -1;
        loader::borderPoint(600, 300, c.r, x, y);
        EXPECT_EQ(x, c.x) << "r " << c.r;
        EXPECT_EQ(y, c.y) << "r " << c.r;
    }
}

// For each seed, a second source with the same seed predicts the numbers: placement must take
// exactly one, and the position must be borderPoint of first % 1800, converted with itofix. Across
// 400 seeds all four edges must come up.
TEST(borderPoints, oneRandomNumberPerPointOnEveryEdge) {
    arena field;
    field.setArenaSize(600, 300);
    loader factory;
    std::set<int> edges;
    for (unsigned seed = 1; seed <= 400; seed++) {
        randomSource expected(seed);
        int first = expected.next();
        int second = expected.next();
        randomSource random(seed);
        int x = 0, y = 0;
        factory.randomlyPlaceUnit(&field, random, x, y);
        EXPECT_EQ(random.next(), second) << "exactly one number taken, seed " << seed;

        int ex = 0, ey = 0;
        loader::borderPoint(600, 300, first % 1800, ex, ey);
        ASSERT_EQ(x, itofix(ex)) << "seed " << seed;
        ASSERT_EQ(y, itofix(ey)) << "seed " << seed;
        ASSERT_TRUE(onBorder(ex, ey, 600, 300));
        // Edges are classified without overlap: (600,0) counts as the right edge, x of 600 with y
        // of 300 counts as the bottom, and whatever remains is the left.
        edges.insert(ey == 0 && ex < 600 ? 0 : ex == 600 && ey < 300 ? 1 : ey == 300 ? 2 : 3);
    }
    EXPECT_EQ(edges.size(), 4u);
}

// A 0x0 arena still takes one random number and puts the unit at (0,0), overwriting the 7s.
TEST(borderPoints, anArenaWithoutSizeGivesItsCorner) {
    arena field;
    field.setArenaSize(0, 0);
    loader factory;
    randomSource expected(3);
    expected.next();
    int second = expected.next();
    randomSource random(3);
    int x = 7, y = 7;
    factory.randomlyPlaceUnit(&field, random, x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(random.next(), second);
}

}  // namespace
