// The game's pictures: the datafile loaded once through its check, and
// pictures taken from it by index.
#include <allegro.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "shell/datafilePicture.h"
#include "shell/gameAssets.h"
#include "shell/pictureIds.h"
#include "tempFiles.h"

namespace fs = std::filesystem;

namespace {

// Thin names for the shared temporary-file helpers.
fs::path makeTempDir() { return tempFiles::makeFolder(); }
void writeFile(const fs::path& path, const std::string& text) { tempFiles::write(path, text); }
std::string readFile(const fs::path& path) { return tempFiles::read(path); }

// Picture datafiles built with the library's dat tool from tiny bitmaps.
class DatafileTest : public testing::Test {
protected:
    // Runs once for the whole suite. It builds full.dat with one 4×4 bitmap per picture, short.dat
    // without the last one, and mixed.dat with a text object in place of picture 30. dir is a heap
    // pointer because it is static and made here.
    static void SetUpTestSuite() {
        dir = new fs::path(makeTempDir());
        BITMAP* pic = create_bitmap(4, 4);
        // The tests check this colour again with getpixel in PicturesOnceLoadedStay.
        clear_to_color(pic, makecol(255, 0, 255));
        std::string all, first59, mixed;
        for (int i = 0; i < pictureCount; ++i) {
            char name[16];
            // The two-digit numbers keep the names sorting in index order, for example p09 before
            // p10. The placement of p30.txt relies on this.
            snprintf(name, sizeof name, "p%02d.bmp", i);
            save_bitmap((*dir / name).c_str(), pic, nullptr);
            all += std::string(" ") + name;
            if (i < pictureCount - 1) first59 += std::string(" ") + name;
            if (i != 30) mixed += std::string(" ") + name;
        }
        destroy_bitmap(pic);
        writeFile(*dir / "p30.txt", "not a picture");  // sorts between p29 and p31
        // Changing into the folder first means dat is given bare file names.
        const std::string dat = "cd '" + dir->string() + "' && dat -bpp 32 -t BMP -a ";
        // The && chain stops at the first failed command, so built is true only when all four
        // datafiles were made.
        built = system((dat + "full.dat" + all + " >/dev/null 2>&1").c_str()) == 0 &&
                system((dat + "short.dat" + first59 + " >/dev/null 2>&1").c_str()) == 0 &&
                system((dat + "mixed.dat" + mixed + " >/dev/null 2>&1").c_str()) == 0 &&
                system(("cd '" + dir->string() + "' && dat -t DATA -a mixed.dat p30.txt >/dev/null 2>&1").c_str()) == 0;
    }
    static void TearDownTestSuite() {
        fs::remove_all(*dir);
        delete dir;
        dir = nullptr;
    }
    // Skips each test when SetUpTestSuite could not build the files.
    void SetUp() override {
        if (!built) GTEST_SKIP() << "the dat tool is not available";
    }
    static std::string path(const char* name) { return (*dir / name).string(); }

    static fs::path* dir;
    static bool built;
};
fs::path* DatafileTest::dir = nullptr;
bool DatafileTest::built = false;

TEST_F(DatafileTest, SixtyBitmapsLoadAndPicturesAreReachable) {
    gameAssets assets;
    ASSERT_TRUE(assets.load(path("full.dat")));
    DATAFILE* loaded = assets.pictures();
    ASSERT_NE(loaded, nullptr);
    // Samples the first, middle and last index.
    for (int i : {0, 30, pictureCount - 1}) {
        BITMAP* pic = assets.picture(i);
        ASSERT_NE(pic, nullptr) << i;
        EXPECT_EQ(pic->w, 4);
    }
}

// Covers a missing file, an empty file, 5000 repeated bytes, short.dat (one picture missing),
// mixed.dat (a non-bitmap at 30) and full.dat cut to various lengths. Every refusal must leave
// pictures() and picture(0) null.
TEST_F(DatafileTest, UnusableFilesAreRefused) {
    writeFile(*dir / "empty.dat", "");
    writeFile(*dir / "junk.dat", std::string(5000, '\x5a'));
    const std::string full = readFile(*dir / "full.dat");
    const size_t cuts[] = {4, 8, 12, 100, full.size() / 2, full.size() - 1};
    std::vector<std::string> names = {"missing.dat", "empty.dat", "junk.dat", "short.dat", "mixed.dat"};
    for (size_t cut : cuts) {
        const std::string name = "cut" + std::to_string(cut) + ".dat";
        writeFile(*dir / name, full.substr(0, cut));
        names.push_back(name);
    }
    for (const std::string& name : names) {
        gameAssets assets;
        EXPECT_FALSE(assets.load(path(name.c_str()))) << name;
        EXPECT_EQ(assets.pictures(), nullptr) << name;
        EXPECT_EQ(assets.picture(0), nullptr) << name;
    }
}

// Everything that borrowed a picture keeps it to the end: a second load,
// good or bad, leaves the pictures loaded first in place.
TEST_F(DatafileTest, PicturesOnceLoadedStay) {
    gameAssets assets;
    ASSERT_TRUE(assets.load(path("full.dat")));
    DATAFILE* first = assets.pictures();
    BITMAP* menuPic = assets.picture(picMenuTitle);
    // Loading full.dat a second time is refused too, and a failed load must not free the pictures
    // that are already loaded.
    for (const char* name : {"full.dat", "missing.dat"}) {
        EXPECT_FALSE(assets.load(path(name))) << name;
        EXPECT_EQ(assets.pictures(), first) << name;
        // The sanitizer build would catch a freed picture here.
        EXPECT_EQ(menuPic->w, 4);
        EXPECT_EQ(getpixel(menuPic, 1, 1), makecol(255, 0, 255));
    }
}

// Index pictureCount is the DAT_END slot, so it and anything beyond it or below zero must yield
// null.
TEST_F(DatafileTest, GetPicRefusesWhatIsNoBitmap) {
    EXPECT_EQ(datafilePicture(nullptr, 0), nullptr);
    gameAssets assets;
    ASSERT_TRUE(assets.load(path("full.dat")));
    DATAFILE* loaded = assets.pictures();
    EXPECT_EQ(datafilePicture(loaded, -1), nullptr);
    EXPECT_EQ(datafilePicture(loaded, pictureCount), nullptr);  // the end mark
    EXPECT_EQ(datafilePicture(loaded, pictureCount + 1), nullptr);  // past it
    EXPECT_EQ(datafilePicture(loaded, INT_MAX), nullptr);

    // A datafile the game refuses can still be asked about its objects.
    DATAFILE* mixed = load_datafile(path("mixed.dat").c_str());
    ASSERT_NE(mixed, nullptr);
    EXPECT_NE(datafilePicture(mixed, 29), nullptr);
    EXPECT_EQ(datafilePicture(mixed, 30), nullptr);  // the text object
    EXPECT_NE(datafilePicture(mixed, 31), nullptr);
    unload_datafile(mixed);
}

// The game's own picture file, when it has been built beside the tests.
TEST(PicData, RealPictureFileLoadsAndItsTruncationsAreRefused) {
    // Runs only when the real picture file sits in the working directory.
    if (!fs::exists("picData.dat")) GTEST_SKIP() << "picData.dat is not in the working directory";
    gameAssets game;
    ASSERT_TRUE(game.load("picData.dat"));
    for (int i = 0; i < pictureCount; ++i) EXPECT_NE(game.picture(i), nullptr) << i;

    const fs::path dir = makeTempDir();
    const std::string whole = readFile("picData.dat");
    // The cuts are at 16 bytes, a third of the file, and all but its last byte. The same cut.dat
    // is overwritten for each cut.
    for (size_t cut : {size_t(16), whole.size() / 3, whole.size() - 1}) {
        const fs::path cutFile = dir / "cut.dat";
        writeFile(cutFile, whole.substr(0, cut));
        gameAssets cutCopy;
        EXPECT_FALSE(cutCopy.load(cutFile.string())) << cut;
    }
    fs::remove_all(dir);
}

}  // namespace
