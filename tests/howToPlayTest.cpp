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
#include "input/padBindings.h"
#include "menus/keyNames.h"
#include "shell/pictureIds.h"
#include "shell/videoSettings.h"

namespace {

using item = howToPlay::item;

struct screenSize {
    int w, h;
};
// The pad as it comes, and one rebound to inputs named one by one.
padBindings reboundPad() {
    padBindings pad;
    const padSource buttons[] = {padSource::ofButton(3), padSource::ofButton(0), padSource::ofButton(2),
                                 padSource::ofButton(1), padSource::ofAxis(5, 1), padSource::ofButton(9),
                                 padSource::ofButton(7), padSource::ofAxis(7, 1), padSource::ofButton(4),
                                 padSource::ofAxis(2, 1)};
    for (int slot = 0; slot < numPadSlots; ++slot) {
        pad.setSource(slot, 0, buttons[slot]);
        pad.setSource(slot, 1, padSource());
    }
    pad.setSource(slotMouseLeft, 1, padSource::ofButton(5));
    return pad;
}
// Aiming with the left stick, its horizontal axis turned round.
padBindings invertedAimPad() {
    padBindings pad = reboundPad();
    pad.setAim(padSource::ofAxis(0, -1), padSource::ofAxis(1, 1));
    return pad;
}
howToPlay::padView viewOf(const padBindings& pad) {
    return {&pad, padName};
}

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

// The pad's paragraph put together again from its lines ("Gamepad: Left
// stick, D-pad: move. Right stick: aim. ..."), each sentence's names split apart.
std::set<std::string> padNamesOf(const howToPlay::layout& page) {
    const std::string opening = "Gamepad: ";
    std::string text;
    int colour = -1;
    for (const item& i : page.items) {
        if (i.what != item::text) continue;
        if (colour >= 0 && i.colour != colour) break;  // the next section
        if (colour >= 0) text += " " + i.words;
        if (colour < 0 && i.words.compare(0, opening.size(), opening) == 0) {
            colour = i.colour;
            text = i.words.substr(opening.size());
        }
    }
    std::set<std::string> names;
    for (size_t at = 0; at < text.size();) {
        const size_t colon = text.find(": ", at);
        if (colon == std::string::npos) break;
        const std::string list = text.substr(at, colon - at);
        for (size_t from = 0; from <= list.size();) {
            size_t end = list.find(", ", from);
            if (end == std::string::npos) end = list.size();
            names.insert(list.substr(from, end - from));
            from = end + 2;
        }
        const size_t stop = text.find(". ", colon);
        at = stop == std::string::npos ? text.size() : stop + 2;
    }
    return names;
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
    const padBindings pads[] = {padBindings(), reboundPad()};
    for (const std::vector<int>& keys : {defaultKeys(), longNamedKeys()}) {
        // The long key names with the pad named one input at a time: the longest page.
        const howToPlay::padView pad = viewOf(pads[keys == defaultKeys() ? 0 : 1]);
        for (const screenSize& size : sizes) {
            SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h) + ", " + playerKeyName(keys[0]));
            const howToPlay::layout page = howToPlay::arrange(size.w, size.h, keys, playerKeyName, pad);
            EXPECT_TRUE(page.fits) << page.columns << " columns at scale " << page.scale;
            // Laid out for the screen, or for a larger one when it is too small.
            EXPECT_GE(page.width, size.w);
            EXPECT_GE(page.height, size.h);
            // (Or, with inputs of long names, for a larger one on any screen.)
            const bool crowded = keys != defaultKeys();
            EXPECT_TRUE((page.width == size.w && page.height == size.h) || size.w < 640 || size.h < 480 || crowded);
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
            howToPlay::draw(screen, keys, pictures, playerKeyName, pad);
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

// The pad's controls as bound, a whole stick by its name; left out without a pad namer.
TEST_F(howToPlayPage, NamesEveryBoundPadInput) {
    const struct {
        padBindings pad;
        std::vector<std::string> named;
    } cases[] = {
        {padBindings(), {"Left stick", "D-pad", "Right stick", "RT", "RB", "LB", "LT", "A", "Y", "Start", "Back"}},
        {reboundPad(),
         {"Y", "A", "X", "B", "RT", "Button 9", "Start", "D-pad down", "LB", "RB", "LT", "Right stick"}},
        {invertedAimPad(), {"Left stick left", "Left stick down"}},
    };
    for (const auto& c : cases) {
        const std::set<std::string> names =
            padNamesOf(howToPlay::arrange(640, 480, defaultKeys(), playerKeyName, viewOf(c.pad)));
        for (const std::string& name : c.named) EXPECT_EQ(names.count(name), 1u) << name << " is not named";
    }
    // Moving by buttons, the left stick's ends stay off the page.
    std::string rebound;
    for (const item& i : howToPlay::arrange(640, 480, defaultKeys(), playerKeyName, viewOf(reboundPad())).items)
        rebound += i.words + "\n";
    EXPECT_EQ(rebound.find("Left stick up"), std::string::npos);
    std::string keysOnly;
    for (const item& i : howToPlay::arrange(640, 480, defaultKeys(), playerKeyName).items) keysOnly += i.words;
    EXPECT_EQ(keysOnly.find("Gamepad:"), std::string::npos);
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
