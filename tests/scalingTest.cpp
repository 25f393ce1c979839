// The game's picture on windows and screens of other sizes: which window a
// desktop gets, where the picture stands in it, and how the pointer maps back.
#include <gtest/gtest.h>

#include "display/fitRule.h"
#include "input/pointerMap.h"

namespace {

struct windowCase {
    const char* name;
    int choice, gameW, gameH, desktopW, desktopH;
    int w, h;
};

// Auto takes the largest whole multiple that leaves room for panels; a chosen
// factor never makes a window larger than the desktop.
TEST(FitRuleTest, WindowForEachDesktop) {
    const windowCase cases[] = {
        {"full HD, auto", scaleAuto, 640, 480, 1920, 1080, 1280, 960},
        {"the tests' 1024x768, auto", scaleAuto, 640, 480, 1024, 768, 640, 480},
        {"4K, auto", scaleAuto, 640, 480, 3840, 2160, 2560, 1920},
        {"full HD, 3x asked", scaleThree, 640, 480, 1920, 1080, 1280, 960},
        {"full HD, 1x asked", scaleOne, 640, 480, 1920, 1080, 640, 480},
        {"handheld, fit", scaleFit, 640, 480, 1280, 800, 933, 700},
        {"small desktop, fit", scaleFit, 640, 480, 700, 500, 640, 480},
        {"unknown desktop", scaleAuto, 800, 600, 0, 0, 800, 600},
        {"a game larger than the room", scaleAuto, 1024, 768, 1024, 768, 1024, 768},
        {"an unknown choice is auto", 17, 640, 480, 1920, 1080, 1280, 960},
    };
    for (const windowCase& c : cases) {
        SCOPED_TRACE(c.name);
        int w = 0, h = 0;
        fitRule::windowSize(c.choice, c.gameW, c.gameH, c.desktopW, c.desktopH, w, h);
        EXPECT_EQ(w, c.w);
        EXPECT_EQ(h, c.h);
    }
}

struct placeCase {
    const char* name;
    int choice, outW, outH;
    picturePlace want;
};

// Whole factors stay whole and centred; fit fills one direction and leaves
// bars in the other; an output smaller than the game shrinks the picture.
TEST(FitRuleTest, PictureInEachOutput) {
    const placeCase cases[] = {
        {"2x window, auto", scaleAuto, 1280, 960, {0, 0, 1280, 960}},
        {"full HD screen, auto", scaleAuto, 1920, 1080, {320, 60, 1280, 960}},
        {"full HD screen, 1x", scaleOne, 1920, 1080, {640, 300, 640, 480}},
        {"full HD screen, 3x does not fit: 2x", scaleThree, 1920, 1080, {320, 60, 1280, 960}},
        {"full HD screen, fit", scaleFit, 1920, 1080, {240, 0, 1440, 1080}},
        {"handheld screen, fit", scaleFit, 1280, 800, {107, 0, 1066, 800}},
        {"a tall screen, fit", scaleFit, 800, 1280, {0, 340, 800, 600}},
        {"a smaller screen shrinks", scaleTwo, 320, 240, {0, 0, 320, 240}},
    };
    for (const placeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const picturePlace p = fitRule::place(c.choice, 640, 480, c.outW, c.outH);
        EXPECT_EQ(p.x, c.want.x);
        EXPECT_EQ(p.y, c.want.y);
        EXPECT_EQ(p.w, c.want.w);
        EXPECT_EQ(p.h, c.want.h);
    }
}

class PointerMapTest : public ::testing::Test {
protected:
    void TearDown() override { pointerMap::reset(); }
};

// Every window pixel of a 2x picture lands on the game pixel drawn there, and
// pixels on the bars on the nearest edge.
TEST_F(PointerMapTest, WholeFactorMapsEveryPixelBack) {
    pointerMap::setPlace(640, 480, 320, 60, 1280, 960);
    for (int gx = 0; gx < 640; ++gx) {
        ASSERT_EQ(pointerMap::toGameX(320 + 2 * gx), gx);
        ASSERT_EQ(pointerMap::toGameX(320 + 2 * gx + 1), gx);
    }
    EXPECT_EQ(pointerMap::toGameY(60), 0);
    EXPECT_EQ(pointerMap::toGameY(60 + 959), 479);
    EXPECT_EQ(pointerMap::toGameX(0), 0);
    EXPECT_EQ(pointerMap::toGameX(1919), 639);
    EXPECT_EQ(pointerMap::toGameY(1079), 479);
}

TEST_F(PointerMapTest, FitAndUnplacedPointers) {
    // The "Start" button's middle on a handheld's fit picture.
    pointerMap::setPlace(640, 480, 107, 0, 1066, 800);
    EXPECT_EQ(pointerMap::toGameX(107 + 1066 / 2), 320);
    EXPECT_EQ(pointerMap::toGameY(400), 240);
    // Before any picture is placed window and game pixels are the same.
    pointerMap::reset();
    EXPECT_EQ(pointerMap::toGameX(1234), 1234);
    EXPECT_EQ(pointerMap::toGameY(-3), -3);
}

}  // namespace
