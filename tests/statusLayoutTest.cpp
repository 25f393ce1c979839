// The battle's status words below the arena (timer icon, tick count,
// Survival's run status, round text) on every screen the game offers, with
// every arena it loads: no two of them meet and none leaves the screen.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "battle/runDisplay.h"
#include "battleTestKit.h"
#include "content/loader.h"
#include "content/survivalWaves.h"
#include "units/battleWorld.h"
#include "shell/statusLayout.h"
#include "shell/videoSettings.h"
#include "units/arena.h"

using battleKit::battleFixture;

namespace {

struct screenMode {
    int w, h;
};

// The graphics-mode selector's list (the library's own list for drivers that
// name no modes, as the X11 window driver) less the modes below the smallest
// side, and the desktop sizes a window may be opened at.
const screenMode offeredModes[] = {
    {640, 400},   {640, 480},   {800, 600},  {1024, 768}, {1280, 960}, {1280, 1024},
    {1600, 1200}, {400, 600},   {1280, 800}, {1366, 768}, {1920, 1080},
};

struct arenaRow {
    std::string name;
    int w, h;
    std::string text;  // the round text shown with it
};

class statusLayoutOnEveryScreen : public battleFixture {
protected:
    // Every arena the game loads, as the rounds and Survival set them up.
    std::vector<arenaRow> arenas() {
        std::vector<arenaRow> rows;
        loader rounds;
        char text[roundDescSize] = "";
        BITMAP* title = nullptr;
        const int closing = 99;  // no such round: the closing screen
        for (int round : {0, 1, 2, 3, closing}) {
            int next = 0;
            rounds.loadRound(round, next, nullptr, title, &world, data.getVideoSettings(), battleKit::testPictures(), false,
                             text);
            rows.push_back({"round " + std::to_string(round), arenaSize(true), arenaSize(false), text});
        }
        survivalWaves::loadArena(&world, data.getVideoSettings(), battleKit::testPictures(), nullptr, title, text);
        rows.push_back({"Survival", arenaSize(true), arenaSize(false), text});
        return rows;
    }
    int arenaSize(bool x) { return x ? world.getArena()->getArenaSizeX() : world.getArena()->getArenaSizeY(); }
    battleWorld world;
};

int width(const std::string& text) { return text_length(font, text.c_str()); }

TEST_F(statusLayoutOnEveryScreen, NoTwoItemsMeetAndAllStayOnScreen) {
    // The widest words a long run shows: wave 999 at 999:59 with 99999 kills.
    const int seconds = 999 * 60 + 59;
    const std::string status = runDisplay::statusText(999, seconds, 99999);
    const std::string ticks = std::to_string(seconds * 30);
    videoSettings* video = data.getVideoSettings();
    const std::vector<arenaRow> rows = arenas();
    for (const arenaRow& a : rows) ASSERT_GT(a.w, 0) << a.name;

    for (const screenMode& m : offeredModes) {
        video->setResolution(m.w, m.h);
        video->setModeInUse(GFX_AUTODETECT_WINDOWED, m.w, m.h);
        for (const arenaRow& a : rows) {
            for (bool survival : {false, true}) {
                SCOPED_TRACE(testing::Message() << m.w << "x" << m.h << " " << a.name << " \"" << a.text << "\""
                                                << (survival ? " with the run status" : ""));
                video->setObjectPositions(a.w, a.h);
                const statusLayout layout(*video, a.h, text_height(font), width(ticks),
                                          survival ? width(status) : 0, width(a.text));
                const statusLayout::box items[] = {layout.getTimerIcon(), layout.getCount(), layout.getRunStatus(),
                                                   layout.getRoundText()};
                const char* names[] = {"timer icon", "tick count", "run status", "round text"};
                for (int i = 0; i < 4; ++i) {
                    if (items[i].w > 0) {
                        EXPECT_TRUE(items[i].onScreen(m.w, m.h)) << names[i] << " off the screen";
                    }
                    for (int j = i + 1; j < 4; ++j)
                        EXPECT_FALSE(items[i].meets(items[j])) << names[i] << " meets " << names[j];
                }
            }
        }
    }
}

// Where nothing would meet, every word keeps its old place: the round text
// at 17/20 of the height and 30 pixels down, the run status 90 pixels right
// of the bar's start; where they would, the round text moves just below.
TEST_F(statusLayoutOnEveryScreen, RoundTextMovesOnlyWhereTheTimerLineReachesIt) {
    struct placeCase {
        int w, h, arenaW, arenaH;
        int line, roundY;
    };
    const placeCase cases[] = {
        {640, 480, 300, 300, 420, 438},   // round 0 as ever
        {800, 600, 300, 300, 525, 540},   // the count ends above the row
        {1280, 960, 300, 300, 840, 852},  // the count reaches into it: below the count
    };
    videoSettings* video = data.getVideoSettings();
    const int textH = text_height(font);
    for (const placeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        video->setResolution(c.w, c.h);
        video->setModeInUse(GFX_AUTODETECT_WINDOWED, c.w, c.h);
        video->setObjectPositions(c.arenaW, c.arenaH);
        const statusLayout layout(*video, c.arenaH, textH, width("93"), width("Wave 1   0:09   3 kills"),
                                  width("0: My Friend, the Juice Box"));
        const int hx = video->getHPBarStartX();
        EXPECT_EQ(layout.getCount().y, c.line);
        EXPECT_EQ(layout.getCount().x, hx + 10);
        EXPECT_EQ(layout.getRunStatus().x, hx + 90);
        EXPECT_EQ(layout.getRunStatus().y, c.line);
        EXPECT_EQ(layout.getRoundText().x, hx);
        EXPECT_EQ(layout.getRoundText().y, c.roundY);
    }
}

// A run status that would cross the right edge takes the line below the count.
TEST_F(statusLayoutOnEveryScreen, RunStatusTooWideForTheTimerLineGoesBelowIt) {
    videoSettings* video = data.getVideoSettings();
    video->setResolution(400, 600);
    video->setModeInUse(GFX_AUTODETECT_WINDOWED, 400, 600);
    video->setObjectPositions(800, 600);
    const int textH = text_height(font);
    const statusLayout layout(*video, 600, textH, width("300"), 300, width("SURVIVAL"));
    EXPECT_EQ(layout.getRunStatus().x, layout.getCount().x);
    EXPECT_EQ(layout.getRunStatus().y, layout.getCount().bottom() + statusLayout::lineGap);
    EXPECT_GE(layout.getRoundText().y, layout.getRunStatus().bottom());
}

}  // namespace
