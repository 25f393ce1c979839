// The how-to-play page drawn on memory bitmaps at the screen sizes the game
// offers, with the default keys and with keys of long names: it stays on the
// page, its lines neither run off nor overlap, it names every bound key and
// shows every status icon and enemy with its picture.
#include <allegro.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "help/howToPlay.h"
#include "input/inputObj.h"
#include "menus/keyNames.h"
#include "shell/pictureIds.h"
#include "shell/videoSettings.h"

namespace {

using item = howToPlay::item;

struct screenSize {
    int w, h;
};
// The smallest screen offered, the usual ones and a wide one.
const screenSize sizes[] = {{videoSettings::smallestSide, videoSettings::smallestSide},
                            {640, 400},
                            {640, 480},
                            {800, 600},
                            {1024, 768},
                            {1280, 1024},
                            {1920, 1080}};

std::vector<int> defaultKeys() {
    std::vector<int> keys;
    for (int slot = 0; slot < numKeyActions; ++slot) keys.push_back(inputObj::defaultKey(slot));
    return keys;
}
// Keys whose names are long, as a player may bind them.
std::vector<int> longNamedKeys() {
    return {KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT, KEY_ENTER_PAD, KEY_BACKSPACE, KEY_PAUSE, KEY_SCRLOCK};
}

bool overlap(const item& a, const item& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The words of every line of text, split at spaces and commas.
std::set<std::string> wordsOf(const howToPlay::layout& page) {
    std::set<std::string> words;
    for (const item& i : page.items) {
        if (i.what != item::text) continue;
        std::string line = i.words;
        for (char& c : line)
            if (c == ',' || c == ':' || c == ';') c = ' ';
        std::istringstream in(line);
        for (std::string w; in >> w;) words.insert(w);
    }
    return words;
}

class howToPlayPage : public ::testing::Test {
protected:
    static void SetUpTestSuite() { pictures = load_datafile("picData.dat"); }
    static void TearDownTestSuite() {
        if (pictures) unload_datafile(pictures);
        pictures = nullptr;
    }
    static DATAFILE* pictures;
};
DATAFILE* howToPlayPage::pictures = nullptr;

// At every size: everything inside the page, no two lines on top of each
// other, and every line really drawn (its colour shows in its box).
TEST_F(howToPlayPage, FitsEveryOfferedScreenWithoutOverlaps) {
    ASSERT_NE(pictures, nullptr) << "picData.dat must lie in the working directory";
    for (const std::vector<int>& keys : {defaultKeys(), longNamedKeys()}) {
        for (const screenSize& size : sizes) {
            SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h) + ", " + playerKeyName(keys[0]));
            const howToPlay::layout page = howToPlay::arrange(size.w, size.h, keys, playerKeyName);
            EXPECT_TRUE(page.fits) << page.columns << " columns at scale " << page.scale;
            // Laid out for the screen, or for a larger one when it is too small.
            EXPECT_GE(page.width, size.w);
            EXPECT_GE(page.height, size.h);
            EXPECT_TRUE((page.width == size.w && page.height == size.h) || size.w < 640 || size.h < 480);
            std::vector<item> texts;
            for (const item& i : page.items) {
                EXPECT_GE(i.x, 0) << i.words;
                EXPECT_GE(i.y, 0) << i.words;
                EXPECT_LE(i.x + i.w, page.width) << i.words;
                EXPECT_LE(i.y + i.h, page.height) << i.words;
                if (i.what == item::text && i.colour != makecol(0, 0, 0)) texts.push_back(i);  // not the title's shadow
            }
            // No line of text on top of anything else (the title's shadow aside).
            for (const item& i : page.items) {
                if (i.colour == makecol(0, 0, 0) && i.what == item::text) continue;
                for (const item& t : texts) {
                    if (i.what == item::text && i.x == t.x && i.y == t.y && i.words == t.words) continue;
                    EXPECT_FALSE(overlap(i, t)) << "\"" << i.words << "\" and \"" << t.words << "\"";
                }
            }

            // Drawn as laid out (a screen too small gets it shrunk, not checked here).
            BITMAP* screen = create_bitmap(page.width, page.height);
            ASSERT_NE(screen, nullptr);
            howToPlay::draw(screen, keys, pictures, playerKeyName);
            int undrawn = 0;
            for (const item& t : texts) {
                bool inked = false;
                for (int y = t.y; y < t.y + t.h && !inked; ++y)
                    for (int x = t.x; x < t.x + t.w && !inked; ++x) inked = getpixel(screen, x, y) == t.colour;
                if (!inked) ++undrawn;
            }
            EXPECT_EQ(undrawn, 0);
            // The page at the usual size, for docs/howToPlay.png.
            if (size.w == 640 && size.h == 480 && keys == defaultKeys()) {
                mkdir("screenshots", 0755);
                save_bitmap("screenshots/howToPlay.bmp", screen, nullptr);
            }
            destroy_bitmap(screen);
        }
    }
    // A screen smaller than the page gets all of it, shrunk: the title's
    // yellow near the top, and the corners in the page's background.
    BITMAP* small = create_bitmap(videoSettings::smallestSide, videoSettings::smallestSide);
    clear_to_color(small, makecol(255, 0, 255));
    howToPlay::draw(small, defaultKeys(), pictures, playerKeyName);
    const howToPlay::layout page = howToPlay::arrange(small->w, small->h, defaultKeys(), playerKeyName);
    EXPECT_EQ(getpixel(small, 0, 0), page.background);
    EXPECT_EQ(getpixel(small, small->w - 1, small->h - 1), page.background);
    int yellow = 0;
    for (int y = 0; y < small->h / 8; ++y)
        for (int x = 0; x < small->w; ++x) {
            const int c = getpixel(small, x, y);
            yellow += getr(c) > 200 && getb(c) < 120;
        }
    EXPECT_GT(yellow, 0) << "no title";
    destroy_bitmap(small);
}

// The controls as bound: every action's key and the page's own key by the
// name the battle uses; rebinding changes what the page says.
TEST_F(howToPlayPage, NamesEveryBoundKey) {
    for (const std::vector<int>& keys : {defaultKeys(), longNamedKeys()}) {
        const std::set<std::string> words = wordsOf(howToPlay::arrange(640, 480, keys, playerKeyName));
        for (int slot = 0; slot < numKeyActions; ++slot) {
            SCOPED_TRACE(slot);
            EXPECT_EQ(words.count(playerKeyName(keys[slot])), 1u) << playerKeyName(keys[slot]) << " is not named";
        }
        EXPECT_EQ(words.count(playerKeyName(howToPlay::openKey)), 1u);
    }
    const std::set<std::string> words = wordsOf(howToPlay::arrange(640, 480, longNamedKeys(), playerKeyName));
    EXPECT_EQ(words.count(playerKeyName(KEY_W)), 0u) << "a key no longer bound is still named";
}

// Every status icon and every enemy and pick-up shows its picture, with its
// name beside it; the bar's four colours stand as swatches.
TEST_F(howToPlayPage, ShowsEveryStatusIconAndEnemyWithItsName) {
    const struct {
        int picture;
        const char* name;
    } expected[] = {{picInvincibleIcon, "Invincible"}, {picJuiceBoostIcon, "Juice boost"}, {picHasteIcon, "Haste"},
                    {picStunIcon, "Stunned"},          {picNoJuiceIcon, "No juice"},       {picSlowIcon, "Slow"},
                    {picWeakIcon, "Weak"},             {picVuzuStand, "Vuzu"},             {picVuzuStand, "SupaVuzu"},
                    {picDodIzazIdle, "Dod Izaz"},      {picJuiceBox, "Juice box"}};
    const howToPlay::layout page = howToPlay::arrange(640, 480, defaultKeys(), playerKeyName);
    BITMAP* screen = create_bitmap(640, 480);
    howToPlay::draw(screen, defaultKeys(), pictures, playerKeyName);
    int swatches = 0;
    for (const item& i : page.items) swatches += i.what == item::swatch;
    EXPECT_EQ(swatches, 4);
    for (const auto& e : expected) {
        SCOPED_TRACE(e.name);
        // The name as a line of its own, right of a picture on its row.
        const item* name = nullptr;
        for (const item& i : page.items)
            if (i.what == item::text && i.words == e.name) name = &i;
        ASSERT_NE(name, nullptr);
        const item* picture = nullptr;
        for (const item& i : page.items)
            if (i.what == item::picture && i.y == name->y && i.x < name->x && i.x + i.w <= name->x) picture = &i;
        ASSERT_NE(picture, nullptr) << "no picture beside the name";
        EXPECT_EQ(picture->pictureId, e.picture);
        // Drawn: the picture scaled into its box, its opaque pixels as they are.
        BITMAP* pic = (BITMAP*)pictures[e.picture].dat;
        BITMAP* scaled = create_bitmap(picture->w, picture->h);
        clear_to_color(scaled, bitmap_mask_color(scaled));
        stretch_sprite(scaled, pic, 0, 0, picture->w, picture->h);
        int opaque = 0, wrong = 0;
        for (int y = 0; y < scaled->h; ++y)
            for (int x = 0; x < scaled->w; ++x) {
                const int c = getpixel(scaled, x, y);
                if (c == bitmap_mask_color(scaled)) continue;
                ++opaque;
                wrong += getpixel(screen, picture->x + x, picture->y + y) != c;
            }
        EXPECT_GT(opaque, 0);
        EXPECT_EQ(wrong, 0);
        destroy_bitmap(scaled);
    }
    destroy_bitmap(screen);
}

}  // namespace
