// The battle screen drawn into the 640x480 buffer of a battle set up from the
// real pictures: HP bar, round timer and text, status icons, phase pictures
// and the composed frame.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "battleTestKit.h"
#include "content/kindTable.h"
#include "input/cursor.h"
#include "input/inputObj.h"
#include "kinds/rizidiUnit.h"
#include "shell/datafilePicture.h"
#include "shell/pictureIds.h"
#include "shell/videoSettings.h"
#include "units/arena.h"

using battleKit::battleFixture;
using battleKit::stillPlayer;

namespace {

// Every status icon: its picture, and where it stands beside the arena.
struct iconCase {
    int code;
    int picture;
    bool right;
    int row;
};
const iconCase statusIcons[] = {
    {ailmentInvic, picInvincibleIcon, true, 0},
    {ailmentHaste, picHasteIcon, true, 2},
    {ailmentJuiceBoost, picJuiceBoostIcon, true, 1},
    {ailmentStun, picStunIcon, false, 0},
    {ailmentNoJuice, picNoJuiceIcon, false, 1},
    {ailmentSlow, picSlowIcon, false, 2},
    {ailmentWeak, picWeakIcon, false, 3},
};

class battleScreen : public battleFixture {
protected:
    void SetUp() override {
        battleFixture::SetUp();
        if (HasFatalFailure()) return;
        video = data.getVideoSettings();
        buf = view.getBuffer();
        ASSERT_NE(buf, nullptr);
        ASSERT_EQ(bitmap_color_depth(buf), 32);
        sentinel = makecol(10, 20, 30);
        clear_to_color(buf, sentinel);
        battle.getUnitList()->clearAll();
        battle.setRoundPhase(PHASE_FIGHT);
    }

    stillPlayer* addPlayer(int hp, int maxHP) {
        stillPlayer* p = new stillPlayer(hp, maxHP);
        battle.getUnitList()->addUnit(p);
        return p;
    }
    BITMAP* pic(int index) { return datafilePicture(battleKit::testPictures(), index); }
    int scaledArena(int length) { return fixtoi(length * video->getArenaScale()); }

    // Every opaque pixel of `src` lies at (x, y) in the buffer; returns how many were compared.
    int expectSpriteAt(BITMAP* src, int x, int y) {
        int opaque = 0, wrong = 0;
        for (int j = 0; j < src->h; ++j)
            for (int i = 0; i < src->w; ++i) {
                int c = getpixel(src, i, j);
                if (c == bitmap_mask_color(src)) continue;
                ++opaque;
                if (getpixel(buf, x + i, y + j) != c) ++wrong;
            }
        EXPECT_EQ(wrong, 0) << "sprite at " << x << "," << y;
        return opaque;
    }
    // Bounding box of the pixels of one colour inside a band of rows.
    struct box {
        int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    };
    box find(int colour, int fromX, int fromY, int toY) {
        box b;
        for (int y = fromY; y < toY; ++y)
            for (int x = fromX; x < buf->w; ++x)
                if (getpixel(buf, x, y) == colour) {
                    if (x < b.x0) b.x0 = x;
                    if (y < b.y0) b.y0 = y;
                    if (x > b.x1) b.x1 = x;
                    if (y > b.y1) b.y1 = y;
                }
        return b;
    }
    // Bounding box of every pixel that is no longer the sentinel colour.
    box changedArea() {
        box b;
        for (int y = 0; y < buf->h; ++y)
            for (int x = 0; x < buf->w; ++x)
                if (getpixel(buf, x, y) != sentinel) {
                    if (x < b.x0) b.x0 = x;
                    if (y < b.y0) b.y0 = y;
                    if (x > b.x1) b.x1 = x;
                    if (y > b.y1) b.y1 = y;
                }
        return b;
    }

    videoSettings* video = nullptr;
    BITMAP* buf = nullptr;
    int sentinel = 0;
};

TEST_F(battleScreen, LayoutOfRoundZeroOnA640x480Screen) {
    // The checks below read the layout from the settings; pin down what they are.
    EXPECT_EQ(video->getHPBarStartX(), 96);
    EXPECT_EQ(video->getHPBarStartY(), 38);
    EXPECT_EQ(video->getHPBarSizeX(), 448);
    EXPECT_EQ(video->getHPBarSizeY(), 24);
    EXPECT_EQ(video->getArenaPosX(), 152);
    EXPECT_EQ(video->getArenaPosY(), 72);
    EXPECT_EQ(scaledArena(300), 336);
}

// The coloured part of the bar ends at hx + fill; the frame covers the column
// at hx and the outer rows. (The HP number stands in the middle rows; this
// player's attacks cost nothing, so no price marks are drawn.)
TEST_F(battleScreen, HPBarFillFollowsTheHealthFraction) {
    struct barCase {
        const char* name;
        bool player;
        int hp, maxHP;
        int fill;
    };
    const int hw = video->getHPBarSizeX();
    const barCase cases[] = {
        {"full", true, 1000, 1000, hw},   {"37.5 %", true, 375, 1000, hw * 3 / 8},
        {"empty", true, 0, 1000, 0},      {"above maximum", true, 1500, 1000, hw},
        {"negative", true, -5, 1000, 0},  {"maximum 0", true, 10, 0, 0},
        {"no player", false, 0, 0, 0},
    };
    const int hx = video->getHPBarStartX(), hy = video->getHPBarStartY(), hh = video->getHPBarSizeY();
    const int green = makecol(0, 200, 0), black = makecol(0, 0, 0), grey = makecol(128, 128, 128);
    for (const barCase& c : cases) {
        SCOPED_TRACE(c.name);
        battle.getUnitList()->clearAll();
        if (c.player) addPlayer(c.hp, c.maxHP);
        clear_to_color(buf, sentinel);
        view.drawDisplay(buf);
        int row = hy + hh / 2;
        EXPECT_EQ(getpixel(buf, hx, row), grey);
        EXPECT_EQ(getpixel(buf, hx + hw, row), grey);
        EXPECT_EQ(getpixel(buf, hx + 5, hy), grey);
        int wrong = 0;
        const int band = (hh - text_height(font)) / 2 - 2;
        for (int x = hx + 1; x < hx + hw; ++x) {
            int expected = (c.player && x <= hx + c.fill) ? green : black;
            for (int y = hy + 1; y < hy + hh; ++y)
                if ((y <= hy + band || y >= hy + hh - band) && getpixel(buf, x, y) != expected) ++wrong;
        }
        EXPECT_EQ(wrong, 0);
        // The HP icon: a square of side hh just left of the bar.
        EXPECT_EQ(getpixel(buf, hx - hh - 1, row), sentinel);
    }
}

TEST_F(battleScreen, RoundTimerSitsBelowTheArenaAndRoundTextAt438) {
    battle.setRoundText("ROUND");
    view.drawTimerBar(buf, 300);
    const int grey = makecol(128, 128, 128);
    const int hx = video->getHPBarStartX(), hh = video->getHPBarSizeY();
    const int below = video->getArenaPosY() + scaledArena(300) + hh / 2;
    EXPECT_EQ(below, 420);

    box timer = find(grey, hx, 0, 430);
    ASSERT_GE(timer.x1, 0) << "no timer text";
    EXPECT_GE(timer.y0, below);
    EXPECT_LT(timer.y1, below + text_height(font));
    EXPECT_GE(timer.x0, hx + 10);
    EXPECT_LT(timer.x1, hx + 10 + text_length(font, "300"));

    box text = find(grey, hx, 430, buf->h);
    ASSERT_GE(text.x1, 0) << "no round text";
    EXPECT_GE(text.y0, 438);
    EXPECT_LT(text.y1, 438 + text_height(font));
    EXPECT_GE(text.x0, hx);
    EXPECT_LT(text.x1, hx + text_length(font, "ROUND"));

    // The timer icon: half a bar height square, left of the text.
    BITMAP* icon = pic(picTimerIcon);
    ASSERT_NE(icon, nullptr);
    int changed = 0;
    for (int y = below; y < below + hh / 2; ++y)
        for (int x = hx - hh; x < hx - hh + hh / 2; ++x)
            if (getpixel(buf, x, y) != sentinel) ++changed;
    EXPECT_GT(changed, 0);
    EXPECT_EQ(getpixel(buf, hx - hh + hh / 2, below + hh / 2), sentinel);
}

// On a 1280x960 screen the timer line reaches the round text's row: the text
// is drawn below the count, not across it.
TEST_F(battleScreen, RoundTextStandsBelowTheTimerCountAt1280x960) {
    video->setResolution(1280, 960);
    video->setModeInUse(GFX_AUTODETECT_WINDOWED, 1280, 960);
    video->setObjectPositions(300, 300);
    BITMAP* big = create_bitmap_ex(bitmap_color_depth(buf), 1280, 960);
    ASSERT_NE(big, nullptr);
    BITMAP* small = buf;
    buf = big;  // the fixture's search reads buf
    const int grey = makecol(128, 128, 128), hx = video->getHPBarStartX();

    clear_to_color(buf, sentinel);
    battle.setRoundText("");
    view.drawTimerBar(buf, 93);
    box count = find(grey, hx, 0, buf->h);
    ASSERT_GE(count.x1, 0) << "no timer count";

    clear_to_color(buf, sentinel);
    battle.setRoundText("0: My Friend, the Juice Box");
    view.drawTimerBar(buf, 93);
    box all = find(grey, hx, 0, buf->h);
    EXPECT_EQ(all.y0, count.y0) << "the count moved";
    // In the count's rows nothing but the count.
    box band = find(grey, hx, count.y0, count.y1 + 1);
    EXPECT_EQ(band.x0, count.x0) << "the round text crosses the count";
    EXPECT_EQ(band.x1, count.x1) << "the round text crosses the count";
    box text = find(grey, hx, count.y1 + 1, buf->h);
    ASSERT_GE(text.x1, 0) << "no round text below the count";
    EXPECT_EQ(text.y1, all.y1);
    buf = small;
    destroy_bitmap(big);
}

// Each status shows as a 60x60 icon (480 / 8) beside the scaled arena; with
// no recorded biggest time it is drawn untinted.
TEST_F(battleScreen, StatusIconsStandInTheirColumnsAndRows) {
    const int ax = video->getArenaPosX(), ay = video->getArenaPosY();
    BITMAP* expected = create_bitmap(60, 60);
    for (const iconCase& c : statusIcons) {
        SCOPED_TRACE(c.code);
        battle.getUnitList()->clearAll();
        stillPlayer* player = addPlayer(100, 100);
        player->setStatus(c.code, 10, 0);
        clear_to_color(buf, sentinel);
        view.drawStatus(buf, player);

        ASSERT_NE(pic(c.picture), nullptr);
        clear_bitmap(expected);
        stretch_blit(pic(c.picture), expected, 0, 0, pic(c.picture)->w, pic(c.picture)->h, 0, 0, 60, 60);
        int x = c.right ? ax + scaledArena(300) : ax - 60;
        int y = ay + 60 * c.row;
        EXPECT_GT(expectSpriteAt(expected, x, y), 0);
        // Nothing outside the square.
        box drawn = changedArea();
        EXPECT_GE(drawn.x0, x);
        EXPECT_GE(drawn.y0, y);
        EXPECT_LT(drawn.x1, x + 60);
        EXPECT_LT(drawn.y1, y + 60);
    }
    destroy_bitmap(expected);
}

// A fresh status is tinted towards the tint colour but still shows its
// picture, not a flat disc of the tint; nearly run out, it shows the picture
// almost as it is; run out, nothing.
TEST_F(battleScreen, FreshStatusIsTintedButShowsItsPictureAndNoneShowsWhenTimesRunOut) {
    int r = 0, g = 0, b = 0;
    video->getTransCol(r, g, b);
    auto toTint = [&](int c) { return std::abs(getr(c) - r) + std::abs(getg(c) - g) + std::abs(getb(c) - b); };
    auto near = [](int c, int d) {
        const int most = 12;
        return std::abs(getr(c) - getr(d)) <= most && std::abs(getg(c) - getg(d)) <= most &&
               std::abs(getb(c) - getb(d)) <= most;
    };
    const int ax = video->getArenaPosX(), ay = video->getArenaPosY();
    BITMAP* expected = create_bitmap(60, 60);
    for (const iconCase& c : statusIcons) {
        SCOPED_TRACE(c.code);
        clear_bitmap(expected);
        stretch_blit(pic(c.picture), expected, 0, 0, pic(c.picture)->w, pic(c.picture)->h, 0, 0, 60, 60);
        const int x = c.right ? ax + scaledArena(300) : ax - 60, y = ay + 60 * c.row;
        battle.getUnitList()->clearAll();
        stillPlayer* player = addPlayer(100, 100);

        player->setStatus(c.code, 20, 20);
        clear_to_color(buf, sentinel);
        view.drawStatus(buf, player);
        int opaque = 0, flat = 0;
        long long pictureToTint = 0, drawnToTint = 0;
        for (int j = 0; j < 60; ++j)
            for (int i = 0; i < 60; ++i) {
                const int want = getpixel(expected, i, j), got = getpixel(buf, x + i, y + j);
                if (want == bitmap_mask_color(expected)) continue;
                ++opaque;
                if (toTint(got) <= 24) ++flat;
                pictureToTint += toTint(want);
                drawnToTint += toTint(got);
            }
        ASSERT_GT(opaque, 0);
        EXPECT_LT(drawnToTint, pictureToTint) << "not tinted";
        EXPECT_LT(flat * 2, opaque) << "a flat disc of the tint colour";

        player->setStatus(c.code, 1, 20);
        clear_to_color(buf, sentinel);
        view.drawStatus(buf, player);
        int off = 0;
        for (int j = 0; j < 60; ++j)
            for (int i = 0; i < 60; ++i) {
                const int want = getpixel(expected, i, j);
                if (want != bitmap_mask_color(expected) && !near(getpixel(buf, x + i, y + j), want)) ++off;
            }
        EXPECT_EQ(off, 0) << "nearly run out, the picture is not as it is";
    }
    destroy_bitmap(expected);

    battle.getUnitList()->clearAll();
    stillPlayer* player = addPlayer(100, 100);
    clear_to_color(buf, sentinel);
    player->setStatus(ailmentStun, 0, 20);
    player->setStatus(ailmentWeak, -3, 0);
    view.drawStatus(buf, player);
    EXPECT_EQ(changedArea().x1, -1) << "an icon for a status that has run out";
}

// Not by colour alone: the bar carries Rizidi's HP as a number, and marks
// where one, two and three circling projectiles and the explosion become
// affordable, each at its price's share of the bar, whatever the fill.
TEST_F(battleScreen, HPBarShowsItsNumberAndMarksAtThePrices) {
    const int hx = video->getHPBarStartX(), hy = video->getHPBarStartY();
    const int hw = video->getHPBarSizeX(), hh = video->getHPBarSizeY();
    const int white = makecol(255, 255, 255);
    const struct {
        int hp;
        const char* number;
    } cases[] = {{1000, "1000 / 3000"}, {3000, "3000 / 3000"}, {0, "0 / 3000"}, {-40, "0 / 3000"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        battle.getUnitList()->clearAll();
        const kindAttacks& attacks = attacksOf(typeRizidi);
        rizidiUnit* rizidi = new rizidiUnit();
        rizidi->setAttacks(attacks);
        rizidi->setAffiliation(sidePlayer);
        rizidi->setHP(c.hp);
        rizidi->setMaxHP(3000);
        battle.getUnitList()->addUnit(rizidi);
        clear_to_color(buf, sentinel);
        view.drawDisplay(buf);

        // The marks: white columns reaching above the bar, at price / maximum of its width.
        std::vector<int> prices;
        for (int n = 1; n <= attacks.maxCircles; ++n) prices.push_back(n * attacks.circlePrice);
        prices.push_back(attacks.explosionPrice);
        std::vector<int> marked;
        for (int x = hx; x <= hx + hw; ++x)
            if (getpixel(buf, x, hy - 2) == white) marked.push_back(x);
        std::vector<int> expectedColumns;
        for (int price : prices) expectedColumns.push_back(hx + hw * price / 3000);
        EXPECT_EQ(marked, expectedColumns);
        // The explosion's mark also reaches below the bar; the projectiles' do not.
        EXPECT_EQ(getpixel(buf, hx + hw * attacks.explosionPrice / 3000, hy + hh + 2), white);
        EXPECT_EQ(getpixel(buf, hx + hw * attacks.circlePrice / 3000, hy + hh + 2), sentinel);
        // The frame runs on across the marks.
        EXPECT_EQ(getpixel(buf, hx + hw * attacks.explosionPrice / 3000, hy), makecol(128, 128, 128));
        EXPECT_EQ(getpixel(buf, hx + hw * attacks.explosionPrice / 3000, hy + hh), makecol(128, 128, 128));

        // The number: the white pixels inside the bar, away from the marks,
        // are exactly the text drawn at their top left corner.
        box text;
        for (int y = hy + 1; y < hy + hh; ++y)
            for (int x = hx + 1; x < hx + hw; ++x)
                if (getpixel(buf, x, y) == white && getpixel(buf, x, hy - 2) != white) {
                    text.x0 = std::min(text.x0, x), text.y0 = std::min(text.y0, y);
                    text.x1 = std::max(text.x1, x), text.y1 = std::max(text.y1, y);
                }
        ASSERT_GE(text.x1, 0) << "no number on the bar";
        BITMAP* words = create_bitmap(text_length(font, c.number), text_height(font));
        clear_to_color(words, 0);
        textout_ex(words, font, c.number, 0, 0, white, -1);
        box ink;
        for (int y = 0; y < words->h; ++y)
            for (int x = 0; x < words->w; ++x)
                if (getpixel(words, x, y) == white) {
                    ink.x0 = std::min(ink.x0, x), ink.y0 = std::min(ink.y0, y);
                    ink.x1 = std::max(ink.x1, x), ink.y1 = std::max(ink.y1, y);
                }
        int wrong = 0;
        for (int y = ink.y0; y <= ink.y1; ++y)
            for (int x = ink.x0; x <= ink.x1; ++x) {
                const int bx = text.x0 + x - ink.x0, by = text.y0 + y - ink.y0;
                if (getpixel(buf, bx, hy - 2) == white) continue;  // a mark's column
                if ((getpixel(words, x, y) == white) != (getpixel(buf, bx, by) == white)) ++wrong;
            }
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(text.x1 - text.x0, ink.x1 - ink.x0) << "the number is cut or has more in it";
        destroy_bitmap(words);
    }
}

// At most one picture, centred on the screen: the title in the intro, won
// and lost at the end of a round, none on the closing screen.
TEST_F(battleScreen, PhasePicturesAreCentredAndAbsentOnTheClosingScreen) {
    struct phaseCase {
        const char* name;
        int phase, round;
        int picture;  // -1: none
    };
    const phaseCase cases[] = {
        {"intro", PHASE_INTRO, 0, picRoundTitle0}, {"won", PHASE_WON, 0, picRoundWon},
        {"lost", PHASE_LOST, 0, picRoundLost},        {"spawning", PHASE_SPAWNING, 0, -1},
        {"fight", PHASE_FIGHT, 0, -1},      {"closing screen won", PHASE_WON, -1, -1},
        {"closing screen lost", PHASE_LOST, -1, -1},
    };
    // Reference: the display without any picture.
    BITMAP* plain = create_bitmap(buf->w, buf->h);
    battle.setRoundPhase(PHASE_FIGHT);
    clear_to_color(plain, sentinel);
    view.drawDisplay(plain);

    for (const phaseCase& c : cases) {
        SCOPED_TRACE(c.name);
        battle.setRoundPhase(c.phase);
        battle.setBattleRound(c.round);
        clear_to_color(buf, sentinel);
        view.drawDisplay(buf);
        int differ = 0;
        for (int y = 0; y < buf->h; ++y)
            for (int x = 0; x < buf->w; ++x)
                if (getpixel(buf, x, y) != getpixel(plain, x, y)) ++differ;
        if (c.picture < 0) {
            EXPECT_EQ(differ, 0);
        } else {
            BITMAP* p = pic(c.picture);
            ASSERT_NE(p, nullptr);
            EXPECT_GT(differ, 0);
            EXPECT_GT(expectSpriteAt(p, (640 - p->w) / 2, (480 - p->h) / 2), 0);
        }
    }
    destroy_bitmap(plain);
}

// The first round's title tells a new player where the help is, in white
// just below the picture; a later round's title says nothing more.
TEST_F(battleScreen, OnlyTheFirstRoundsTitleNamesTheHelpKey) {
    BITMAP* title = pic(picRoundTitle0);
    ASSERT_NE(title, nullptr);
    const int below = (480 - title->h) / 2 + title->h;
    int white[2] = {};
    for (int round : {0, 1}) {
        battle.setRoundPhase(PHASE_INTRO);
        battle.setBattleRound(round);
        clear_to_color(buf, sentinel);
        view.drawDisplay(buf);
        for (int y = below; y < below + 24; ++y)
            for (int x = 0; x < buf->w; ++x) white[round] += getpixel(buf, x, y) == makecol(255, 255, 255);
    }
    // "F1: how to play" in the library's font leaves well over a hundred white pixels.
    EXPECT_GT(white[0], white[1] + 100);
    battle.setBattleRound(0);
}

// Paused, the frame is dimmed to half under "PAUSED" and the keys that go on,
// named after the player's own bindings. The intro, frozen too, shows its
// title instead.
TEST_F(battleScreen, PausedFrameIsDimmedUnderTheWordAndThePlayersKeys) {
    addPlayer(100, 100);
    battle.setRoundPhase(PHASE_FIGHT);
    battle.setPaused(false);
    view.draw(buf, view.getArenaBuffer());
    BITMAP* running = create_bitmap(buf->w, buf->h);
    blit(buf, running, 0, 0, 0, 0, buf->w, buf->h);

    battle.setPaused(true);
    view.draw(buf, view.getArenaBuffer());
    const int corner = getpixel(running, 2, 2);
    EXPECT_NEAR(getr(getpixel(buf, 2, 2)), getr(corner) / 2, 1);
    EXPECT_NEAR(getg(getpixel(buf, 2, 2)), getg(corner) / 2, 1);
    EXPECT_NEAR(getb(getpixel(buf, 2, 2)), getb(corner) / 2, 1);
    const int white = makecol(255, 255, 255);
    // The big word above the middle, the key lines below it.
    EXPECT_GT(find(white, 0, buf->h / 2 - 60, buf->h / 2).x1, -1) << "no PAUSED";
    const box keysWithTab = find(white, 0, buf->h / 2, buf->h / 2 + 60);
    EXPECT_GT(keysWithTab.x1, -1) << "no key lines";

    // Another pause key changes the lines.
    (*data.getInputObj()->getKeyMap())[actionPause] = KEY_P;
    BITMAP* withTab = create_bitmap(buf->w, buf->h);
    blit(buf, withTab, 0, 0, 0, 0, buf->w, buf->h);
    view.draw(buf, view.getArenaBuffer());
    int differ = 0;
    for (int y = buf->h / 2; y < buf->h / 2 + 60; ++y)
        for (int x = 0; x < buf->w; ++x)
            if (getpixel(buf, x, y) != getpixel(withTab, x, y)) ++differ;
    EXPECT_GT(differ, 0) << "the lines do not name the player's pause key";

    battle.setRoundPhase(PHASE_INTRO);
    view.draw(buf, view.getArenaBuffer());
    EXPECT_EQ(getpixel(buf, 2, 2), corner) << "the intro is not dimmed";
    battle.setPaused(false);
    destroy_bitmap(withTab);
    destroy_bitmap(running);
}

// The whole frame: background, the arena scaled to its place, the cursor at
// the polled mouse position, then the display on top.
TEST_F(battleScreen, FrameComposesBackgroundArenaCursorAndDisplay) {
    cursor* c = data.getInputObj()->getCursor();
    c->setCursorShouldBe(320, 240);
    view.draw(buf, view.getArenaBuffer());

    int x = 0, y = 0;
    c->getCursor(x, y);
    EXPECT_EQ(x, 320);
    EXPECT_EQ(y, 240);

    int r = 0, g = 0, b = 0;
    video->getBkg(r, g, b);
    EXPECT_EQ(getpixel(buf, 5, 200), makecol(r, g, b));
    EXPECT_EQ(getpixel(buf, 635, 470), makecol(r, g, b));

    // The arena: the arena bitmap scaled by the layout, away from the cursor and icons.
    const int ax = video->getArenaPosX(), ay = video->getArenaPosY(), side = scaledArena(300);
    BITMAP* arenaBuf = view.getArenaBuffer();
    ASSERT_NE(arenaBuf, nullptr);
    EXPECT_EQ(arenaBuf->w, 300);
    EXPECT_EQ(arenaBuf->h, 300);
    BITMAP* scaledArenaPic = create_bitmap(side, side);
    stretch_blit(arenaBuf, scaledArenaPic, 0, 0, 300, 300, 0, 0, side, side);
    int wrong = 0;
    for (int j = 0; j < 60; ++j)
        for (int i = 0; i < side; ++i)
            if (getpixel(buf, ax + i, ay + j) != getpixel(scaledArenaPic, i, j)) ++wrong;
    EXPECT_EQ(wrong, 0);
    destroy_bitmap(scaledArenaPic);

    BITMAP* mouse = pic(picCursor);
    ASSERT_NE(mouse, nullptr);
    EXPECT_GT(expectSpriteAt(mouse, 320 - mouse->w / 2, 240 - mouse->h / 2), 0);
}

// A battle that never loaded its pictures draws what it can and skips the
// rest; an arena bitmap smaller than the arena is never read past its edge.
TEST(battleScreenWithoutPictures, DrawingSkipsMissingPictures) {
    dataObj data;
    battleMain battle;
    battle.setDataObj(&data);
    battleView view(battle, nullptr);
    data.getVideoSettings()->setObjectPositions(300, 300);
    BITMAP* buf = create_bitmap(640, 480);
    BITMAP* arenaBuf = create_bitmap(300, 300);
    view.draw(buf, arenaBuf);
    view.draw(buf, nullptr);
    battle.setRoundPhase(PHASE_WON);
    view.drawDisplay(buf);
    battleKit::stillPlayer player(50, 100);
    for (int code = 0; code < numAilments; ++code) player.setStatus(code, 5, 10);
    view.drawStatus(buf, &player);
    int r = 0, g = 0, b = 0;
    data.getVideoSettings()->getBkg(r, g, b);
    EXPECT_EQ(getpixel(buf, 5, 200), makecol(r, g, b));
    destroy_bitmap(arenaBuf);
    destroy_bitmap(buf);
}

}  // namespace
