// The picture datafile as the game loads it: every used object a bitmap in the
// current colour depth, unit frames of the size their kind is built from,
// dialog and screen pictures that fit their places, and transparent parts that
// keep the mask colour through the loader's colour conversion.
#include <allegro.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/pictureIds.h"

namespace {

const int USED = pictureCount;  // the objects the game takes by index

DATAFILE* loadAt(int depth) {
    set_color_depth(depth);
    return load_datafile("picData.dat");
}

class picData : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        oldDepth = get_color_depth();
        stored = loadAt(24);  // the file keeps 24-bit pictures: this copy is unconverted
        data = loadAt(GetParam());
        ASSERT_NE(stored, nullptr) << "picData.dat is missing from the working directory";
        ASSERT_NE(data, nullptr);
        while (data[count].type != DAT_END) count++;
        ASSERT_GE(count, USED);
        for (int i = 0; i < USED; i++) ASSERT_EQ(data[i].type, DAT_BITMAP) << "object " << i;
    }
    void TearDown() override {
        if (data) unload_datafile(data);
        if (stored) unload_datafile(stored);
        set_color_depth(oldDepth);
    }
    BITMAP* pic(int i) const { return static_cast<BITMAP*>(data[i].dat); }
    BITMAP* storedPic(int i) const { return static_cast<BITMAP*>(stored[i].dat); }

    DATAFILE* data = nullptr;
    DATAFILE* stored = nullptr;
    int count = 0;
    int oldDepth = 0;
};

bool masked(BITMAP* b, int x, int y) {
    return getpixel(b, x, y) == bitmap_mask_color(b);
}

std::vector<int> spriteIndices() {
    std::vector<int> s;
    for (int i = picDodIzazDying0; i <= picDodIzazMove2; i++) s.push_back(i);
    for (int i = picVuzuStand; i <= picVuzuStunned3; i++) s.push_back(i);
    for (int i = picCircle; i <= picCircleShards; i++) s.push_back(i);
    for (int i = picRizidiShoot0; i <= picRizidiBlast; i++) s.push_back(i);
    for (int i = picRizidiStand; i <= picRizidiStunned; i++) s.push_back(i);
    for (int i : {picStunMark, picJuiceBox, picAimMarker, picExplosion, picShot, picCursor}) s.push_back(i);
    return s;
}

TEST_P(picData, LoadsAsBitmapsOfTheCurrentDepth) {
    for (int i = 0; i < USED; i++) EXPECT_EQ(bitmap_color_depth(pic(i)), GetParam()) << "object " << i;
}

// A kind's pivot and collision circle come from its first standing picture, and
// its width stands for the height: every frame must be that same square.
TEST_P(picData, UnitFramesAreSquaresOfTheirKindsSize) {
    struct frames {
        const char* kind;
        int first, last, size;
    };
    const frames kinds[] = {
        {"Dod Izaz", picDodIzazDying0, picDodIzazMove2, 24},
        {"Vuzu", picVuzuStand, picVuzuStunned3, 32},
        {"circling projectile", picCircle, picCircleShards, 16},
        {"Rizidi", picRizidiShoot0, picRizidiBlast, 32},
        {"Rizidi", picRizidiStand, picRizidiStunned, 32},
        {"juice box", picJuiceBox, picJuiceBox, 20},
        {"aim marker", picAimMarker, picAimMarker, 64},
        {"explosion", picExplosion, picExplosion, 64},
        {"shot", picShot, picShot, 8},
    };
    for (const frames& k : kinds) {
        for (int i = k.first; i <= k.last; i++) {
            EXPECT_EQ(pic(i)->w, k.size) << k.kind << " picture " << i;
            EXPECT_EQ(pic(i)->h, k.size) << k.kind << " picture " << i;
        }
    }
}

TEST_P(picData, ScreenPicturesFitTheirPlaces) {
    // main menu: the buttons start 340 below the title's top, all on 640x480
    EXPECT_LE(pic(picMenuTitle)->w, 640);
    EXPECT_LE(pic(picMenuTitle)->h, 330);
    // start dialog: the portrait at (5, 25) of a 400x200 frame, text box from x 160
    EXPECT_LE(pic(picRizidiPortrait)->w, 150);
    EXPECT_LE(pic(picRizidiPortrait)->h, 170);
    EXPECT_EQ(pic(picPortraitPlaceholder)->w, pic(picRizidiPortrait)->w);
    EXPECT_EQ(pic(picPortraitPlaceholder)->h, pic(picRizidiPortrait)->h);
    // centred on a 640x480 screen over the arena
    for (int i : {picRoundTitle0, picRoundTitle1, picRoundTitle2, picClosing, picRoundLost, picRoundWon}) {
        EXPECT_LE(pic(i)->w, 640) << "picture " << i;
        EXPECT_LE(pic(i)->h, 480) << "picture " << i;
    }
}

TEST_P(picData, SpritesHaveTransparentCornersAndAVisibleBody) {
    for (int i : spriteIndices()) {
        BITMAP* b = pic(i);
        EXPECT_TRUE(masked(b, 0, 0) && masked(b, b->w - 1, 0) && masked(b, 0, b->h - 1) &&
                    masked(b, b->w - 1, b->h - 1))
            << "picture " << i;
        int painted = 0;
        for (int y = 0; y < b->h; y++) {
            for (int x = 0; x < b->w; x++) painted += !masked(b, x, y);
        }
        EXPECT_GT(painted, b->w * b->h / 10) << "picture " << i;
    }
}

// At 15 and 16 bits colours close to magenta fall onto the mask colour: the
// loader's conversion must leave exactly the stored transparent pixels.
TEST_P(picData, TransparencyMatchesTheStoredPicturesPixelForPixel) {
    for (int i = 0; i < count; i++) {
        BITMAP* b = pic(i);
        BITMAP* s = storedPic(i);
        ASSERT_EQ(b->w, s->w);
        ASSERT_EQ(b->h, s->h);
        int differing = 0;
        for (int y = 0; y < b->h; y++) {
            for (int x = 0; x < b->w; x++) differing += masked(b, x, y) != masked(s, x, y);
        }
        EXPECT_EQ(differing, 0) << "picture " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(ColourDepths, picData, ::testing::Values(15, 16, 24, 32),
                         [](const ::testing::TestParamInfo<int>& p) { return std::to_string(p.param) + "bit"; });

}  // namespace
