// The picture datafile as the game loads it: every used object a bitmap in the
// current colour depth, unit frames of the size their kind is built from,
// dialog and screen pictures that fit their places, and transparent parts that
// keep the mask colour through the loader's colour conversion.
#include <allegro.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const int USED = 60;  // objects 0..59 are taken by index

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
    for (int i = 3; i <= 9; i++) s.push_back(i);    // Dod Izaz
    for (int i = 14; i <= 22; i++) s.push_back(i);  // Vuzu
    for (int i = 31; i <= 33; i++) s.push_back(i);  // circling projectile
    for (int i = 40; i <= 47; i++) s.push_back(i);  // Rizidi
    for (int i = 49; i <= 51; i++) s.push_back(i);
    for (int i : {12, 28, 39, 52, 53, 57}) s.push_back(i);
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
    const frames kinds[] = {{"Dod Izaz", 3, 9, 24},  {"Vuzu", 14, 22, 32},       {"circling projectile", 31, 33, 16},
                            {"Rizidi", 40, 47, 32},  {"Rizidi", 49, 51, 32},     {"juice box", 28, 28, 20},
                            {"aim marker", 39, 39, 64}, {"explosion", 52, 52, 64}, {"shot", 53, 53, 8}};
    for (const frames& k : kinds) {
        for (int i = k.first; i <= k.last; i++) {
            EXPECT_EQ(pic(i)->w, k.size) << k.kind << " picture " << i;
            EXPECT_EQ(pic(i)->h, k.size) << k.kind << " picture " << i;
        }
    }
}

TEST_P(picData, ScreenPicturesFitTheirPlaces) {
    // main menu: the buttons start 340 below the title's top, all on 640x480
    EXPECT_LE(pic(34)->w, 640);
    EXPECT_LE(pic(34)->h, 330);
    // start dialog: the portrait at (5, 25) of a 400x200 frame, text box from x 160
    EXPECT_LE(pic(48)->w, 150);
    EXPECT_LE(pic(48)->h, 170);
    EXPECT_EQ(pic(36)->w, pic(48)->w);
    EXPECT_EQ(pic(36)->h, pic(48)->h);
    // centred on a 640x480 screen over the arena
    for (int i : {23, 24, 25, 26, 58, 59}) {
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
