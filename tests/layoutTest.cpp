// Screen layout of the battle view: arena placement and scale, HP bar, colours.
#include <allegro.h>
#include <gtest/gtest.h>

#include "shell/videoSettings.h"

namespace {

// One row of expectations: the screen and arena sizes fed in, the arena scale (checked to within
// 0.005), the arena's top-left corner and the HP bar's rectangle. In the 800x600 row the bar
// starts at 120, 15% of the screen width, and is 560 wide, 70% of it, while the arena starts at
// 190, so the bar follows the screen, not the arena.
struct LayoutCase {
    int screenW, screenH, arenaW, arenaH;
    double scale;  // about
    // The bar's height is 5% of the screen height, and it sits that height plus 10 above the
    // arena: 72 - 24 - 10 = 38.
    int posX, posY, barX, barY, barW, barH;
};

void expectLayout(videoSettings& v, const LayoutCase& c) {
    // The trace names the sizes, because one videoSettings object serves every row.
    SCOPED_TRACE(testing::Message() << c.screenW << "x" << c.screenH << " arena " << c.arenaW << "x" << c.arenaH);
    v.setResolution(c.screenW, c.screenH);
    // The layout is worked out here, from the resolution set just before, so this call must come
    // second (see ResolutionAloneDoesNotMoveTheLayout).
    v.setObjectPositions(c.arenaW, c.arenaH);
    EXPECT_NEAR(fixtof(v.getArenaScale()), c.scale, 0.005);
    EXPECT_EQ(v.getArenaPosX(), c.posX);
    EXPECT_EQ(v.getArenaPosY(), c.posY);
    EXPECT_EQ(v.getHPBarStartX(), c.barX);
    EXPECT_EQ(v.getHPBarStartY(), c.barY);
    EXPECT_EQ(v.getHPBarSizeX(), c.barW);
    EXPECT_EQ(v.getHPBarSizeY(), c.barH);
}

TEST(Layout, ArenaFillsSeventyPercentCentredWithTheBarAboveIt) {
    const LayoutCase cases[] = {
        {640, 480, 400, 300, 1.12, 96, 72, 96, 38, 448, 24},      // width decides
        {800, 600, 400, 400, 1.05, 190, 90, 120, 50, 560, 30},    // height decides
        {1024, 768, 600, 300, 1.19, 153, 205, 153, 157, 716, 38}, // fractions truncated
    };
    videoSettings v;
    // Reusing the object also checks that no earlier row's layout carries over into the next.
    for (const LayoutCase& c : cases) expectLayout(v, c);
}

TEST(Layout, ArenaWithoutSizeIsParkedBelowTheScreen) {
    // A zero or negative side puts the arena at scale 1 at (0, screen height), below the visible
    // area, while the bar is still placed: 480 - 24 - 10 = 446.
    const LayoutCase cases[] = {
        {640, 480, 0, 0, 1.0, 0, 480, 96, 446, 448, 24},
        {640, 480, 0, 300, 1.0, 0, 480, 96, 446, 448, 24},
        {640, 480, 400, 0, 1.0, 0, 480, 96, 446, 448, 24},
        {800, 600, -5, 300, 1.0, 0, 600, 120, 560, 560, 30},
    };
    videoSettings v;
    for (const LayoutCase& c : cases) {
        expectLayout(v, c);
        // The fall-back scale is exactly fixed-point 1, not merely close to it.
        EXPECT_EQ(v.getArenaScale(), itofix(1));
    }
}

TEST(Layout, SameAspectRatioAsTheScreenIsScaledByWidth) {
    videoSettings v;
    expectLayout(v, {640, 480, 320, 240, 1.4, 96, 72, 96, 38, 448, 24});
    EXPECT_EQ(v.getArenaScale(), ftofix(640 * 0.7 / 320));

    // 640 * 301 / 480 is 401.33, truncated to 401: not greater than the
    // width 401, so the width decides although the arena is a little taller.
    v.setObjectPositions(401, 301);
    EXPECT_EQ(v.getArenaScale(), ftofix(640 * 0.7 / 401));
    // The height rule would give 336 / 301, about 1.116, against 448 / 401, about 1.117.
    EXPECT_NE(v.getArenaScale(), ftofix(480 * 0.7 / 301));
}

TEST(Layout, ResolutionAloneDoesNotMoveTheLayout) {
    videoSettings v;
    // The layout is made for the default 640x480, so 96 and 448 still hold after the switch to
    // 800x600.
    v.setObjectPositions(400, 300);
    v.setResolution(800, 600);
    EXPECT_EQ(v.getArenaPosX(), 96);
    EXPECT_EQ(v.getHPBarSizeX(), 448);
}

TEST(Layout, ScreenWithoutSizeDoesNotDivideByZero) {
    videoSettings v;
    v.setResolution(640, 0);
    v.setObjectPositions(400, 300);
    EXPECT_EQ(v.getArenaScale(), itofix(1));
    // A zero screen height gives scale 1 and puts the arena at y = 0, the screen height.
    EXPECT_EQ(v.getArenaPosY(), 0);
}

// After start-up's fall-back the screen is not the configured mode: the
// battle is laid out for the screen, and the configured mode stays for the
// settings file.
TEST(Layout, FollowsTheScreenInUseWhileTheConfiguredModeStays) {
    videoSettings v;
    v.setResolution(1280, 1024);
    EXPECT_EQ(v.getScreenWidth(), 1280);
    EXPECT_EQ(v.getScreenHeight(), 1024);
    EXPECT_EQ(v.getDriverInUse(), GFX_AUTODETECT_WINDOWED);

    // The layout follows the mode in use, 640x480, while the resolution and driver getters keep
    // the configured 1280x1024 and windowed driver.
    v.setModeInUse(GFX_SAFE, 640, 480);
    v.setObjectPositions(400, 300);
    EXPECT_EQ(v.getArenaPosX(), 96);
    EXPECT_EQ(v.getArenaPosY(), 72);
    EXPECT_EQ(v.getHPBarStartY(), 38);
    EXPECT_EQ(v.getHPBarSizeX(), 448);
    EXPECT_EQ(v.getHPBarSizeY(), 24);
    EXPECT_EQ(v.getResolutionX(), 1280);
    EXPECT_EQ(v.getResolutionY(), 1024);
    EXPECT_EQ(v.getGfxDriver(), GFX_AUTODETECT_WINDOWED);
    EXPECT_EQ(v.getDriverInUse(), GFX_SAFE);
}

TEST(VideoSettings, DefaultsAndRoundColours) {
    videoSettings v;
    EXPECT_EQ(v.getResolutionX(), 640);
    EXPECT_EQ(v.getResolutionY(), 480);
    EXPECT_EQ(v.getColorDepth(), 24);
    EXPECT_EQ(v.getGfxDriver(), GFX_AUTODETECT_WINDOWED);
    EXPECT_EQ(v.getArenaScale(), itofix(1));
    EXPECT_EQ(v.getArenaPosX(), 0);
    EXPECT_EQ(v.getHPBarSizeX(), 0);

    int r, g, b;
    // The transparent colour is the same hue at full brightness, so red gives (48, 0, 0) and (255,
    // 0, 0).
    v.getBkg(r, g, b);  // hue 0, full saturation, dark
    EXPECT_EQ(r, 48);
    EXPECT_EQ(g, 0);
    EXPECT_EQ(b, 0);
    v.getTransCol(r, g, b);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(g, 0);
    EXPECT_EQ(b, 0);

    v.setBkgCols(240.0f, 1.0f);  // blue
    v.getBkg(r, g, b);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(g, 0);
    EXPECT_EQ(b, 48);
    v.getTransCol(r, g, b);
    EXPECT_EQ(b, 255);

    v.setBkgCols(120.0f, 0.0f);  // no saturation: grey
    v.getTransCol(r, g, b);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(g, 255);
    EXPECT_EQ(b, 255);
}

}  // namespace
