// Menu logic that runs without a screen: the mode filter, the campaign list,
// the sensitivity text, key binding, the arrow's turning rule, the buttons'
// callbacks and the "Main Menu" saves.
#include <allegro.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include <filesystem>
#include <string>
#include <vector>

#include "content/campaigns.h"
#include "display/dialogRunner.h"
#include "input/closeButton.h"
#include "input/inputObj.h"
#include "menus/config.h"
#include "menus/keyNames.h"
#include "menus/menuState.h"
#include "menus/scoreScreens.h"
#include "menus/soundConfig.h"
#include "shell/dataObj.h"
#include "shell/videoSettings.h"
#include "tempFiles.h"

namespace fs = std::filesystem;

namespace {

const fixed turn = 256 << 16;

// An angle brought into one turn, for comparing directions.
fixed wrapped(fixed a) { return ((a % turn) + turn) % turn; }

// Angles within a hair of each other, across the wrap too.
::testing::AssertionResult sameDirection(fixed actual, fixed expected) {
    fixed d = wrapped(actual - expected);
    if (d > turn / 2) d = turn - d;
    if (d <= (1 << 10)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "angle " << fixtof(actual) << " is not " << fixtof(expected);
}

const char* rowText(const DIALOG& row) { return static_cast<const char*>(row.dp); }

// The state of the living menu controller.
menuState& m() { return activeMenus(); }

TEST(screenModeFilter, listsOnlyModesOfAtLeast400By400WithoutPalette) {
    struct modeCase {
        int w, h, depth, hidden;
    };
    const modeCase cases[] = {
        {320, 200, 16, 1}, {320, 240, 32, 1}, {399, 400, 24, 1}, {400, 399, 24, 1}, {640, 480, 8, 1},
        {1024, 768, 8, 1}, {400, 400, 15, 0}, {400, 400, 16, 0}, {640, 480, 24, 0}, {1024, 768, 32, 0},
    };
    for (const modeCase& m : cases)
        EXPECT_EQ(screenModeFilter(GFX_AUTODETECT_WINDOWED, m.w, m.h, m.depth), m.hidden)
            << m.w << "x" << m.h << " at " << m.depth;
}

TEST(campaignList, holdsTheDemoCampaignAndSurvival) {
    int size = -7;
    EXPECT_EQ(campaign_listbox(-1, &size), nullptr);
    EXPECT_EQ(size, 2);
    EXPECT_STREQ(campaign_listbox(0, &size), "Demo Campaign - Since v024.");
    EXPECT_STREQ(campaign_listbox(1, &size), "Survival - How long can you last?");
    // Past the table there is nothing, rather than a read beyond it.
    EXPECT_EQ(campaign_listbox(2, &size), nullptr);
    EXPECT_EQ(campaign_listbox(8, &size), nullptr);
    EXPECT_EQ(campaign_listbox(100, &size), nullptr);
}

// A prepared menu controller over a fresh settings object, working in its own
// folder so the "Main Menu" saves never touch a real settings file.
class MenuTest : public testing::Test {
protected:
    void SetUp() override {
        oldDir = fs::current_path();
        dir = tempFiles::makeFolder();
        fs::current_path(dir);
    }
    void TearDown() override {
        delete menus;
        menus = nullptr;
        fs::current_path(oldDir);
        fs::remove_all(dir);
    }
    void prepare() {
        menus = new config();
        menus->setGfx(nullptr);
        menus->state().prepare(&data);
    }
    std::vector<int>& keyMap() { return *data.getInputObj()->getKeyMap(); }
    std::string savedFile() { return tempFiles::read(dir / "vorkConfig.txt"); }

    fs::path oldDir, dir;
    dataObj data;
    config* menus = nullptr;
};

TEST_F(MenuTest, firstPreparationCopiesModeKeysAndThreshold) {
    videoSettings* video = data.getVideoSettings();
    video->setResolution(800, 600);
    video->setColorDepth(32);
    video->setGfxDriver(GFX_AUTODETECT_FULLSCREEN);
    keyMap()[actionUp] = KEY_UP;
    keyMap()[actionPause] = 30;
    data.getInputObj()->setControlThreshold(5);
    prepare();

    EXPECT_EQ(m().gfxWidth, 800);
    EXPECT_EQ(m().gfxHeight, 600);
    EXPECT_EQ(m().gfxDepth, 32);
    EXPECT_EQ(m().gfxCard, GFX_AUTODETECT_FULLSCREEN);
    EXPECT_STREQ(m().gfxDescription, "800x600 at 32-bit color");
    EXPECT_STREQ(rowText(m().controls[keyFirstNameRow + 2 * actionUp]), "KEY_UP");
    EXPECT_STREQ(rowText(m().controls[keyFirstNameRow + 2 * actionDown]), "KEY_S");
    EXPECT_STREQ(rowText(m().controls[keyFirstNameRow + 2 * actionPause]), key_names[30]);
    EXPECT_STREQ(rowText(m().controls[keyFirstNameRow + 2 * actionQuit]), "KEY_ESC");
    // The first preparation writes the number without the blank.
    EXPECT_STREQ(m().mouseThresholdDesc, "5");
    EXPECT_EQ(m().controls[keyThresholdTextRow].dp, m().mouseThresholdDesc);
    EXPECT_EQ(m().controls[keySliderRow].d2, 5);
    EXPECT_STREQ(m().charDesc, "Rizidi is the overpowered 2nd-in-command of DiziRode' army.");
    ASSERT_NE(m().thresholdTemp, nullptr);
    EXPECT_EQ(m().thresholdTemp->w, arrowCanvasSize);
    EXPECT_EQ(m().thresholdTemp->h, arrowCanvasSize);
}

TEST_F(MenuTest, outOfRangeSettingsAreShownSafely) {
    keyMap()[actionLeft] = 500;
    keyMap()[actionRight] = -3;
    data.getInputObj()->setControlThreshold(250);
    prepare();
    EXPECT_STREQ(rowText(m().controls[keyFirstNameRow + 2 * actionLeft]), "(none)");
    EXPECT_STREQ(rowText(m().controls[keyFirstNameRow + 2 * actionRight]), "(none)");
    // The slider stays within its range; the threshold itself is untouched.
    EXPECT_EQ(m().controls[keySliderRow].d2, 100);
    EXPECT_STREQ(m().mouseThresholdDesc, "250");
    EXPECT_EQ(data.getInputObj()->getControlThreshold(), 250);
}

TEST_F(MenuTest, sliderTextKeepsThreeColumnsAndSetsTheThreshold) {
    prepare();
    const struct {
        int value;
        const char* shown;
    } cases[] = {{0, " 0"}, {5, " 5"}, {99, " 99"}, {100, "100"}};
    for (const auto& c : cases) {
        EXPECT_EQ(updateThresholdSlider(nullptr, c.value), D_O_K);
        EXPECT_STREQ(m().mouseThresholdDesc, c.shown);
        EXPECT_EQ(m().controls[keyThresholdTextRow].dp, m().mouseThresholdDesc);
        EXPECT_EQ(data.getInputObj()->getControlThreshold(), c.value);
    }
}

TEST_F(MenuTest, bindingAKeyUpdatesSlotNameAndInputState) {
    prepare();
    m().bindKey(actionUp, KEY_T);
    EXPECT_EQ(keyMap()[actionUp], 20);
    EXPECT_STREQ(rowText(m().controls[keyFirstNameRow]), "KEY_T");

    // Esc and a key bound elsewhere are both accepted.
    m().bindKey(actionDefense, KEY_ESC);
    m().bindKey(actionDown, KEY_T);
    EXPECT_EQ(keyMap()[actionDefense], KEY_ESC);
    EXPECT_EQ(keyMap()[actionDown], KEY_T);
    EXPECT_EQ(keyMap()[actionUp], KEY_T);

    // A slot outside 0..7 changes nothing.
    const std::vector<int> before = keyMap();
    m().bindKey(8, KEY_Q);
    m().bindKey(-1, KEY_Q);
    EXPECT_EQ(keyMap(), before);
}

// A key the player chooses that another action already has: the two
// actions swap keys, and both rows show their new names.
TEST_F(MenuTest, choosingABoundKeySwapsTheTwoBindings) {
    struct swapCase {
        const char* name;
        int slot, code;
        std::vector<int> before, after;
    };
    const std::vector<int> defaults = {KEY_W, KEY_S, KEY_A, KEY_D, KEY_SPACE, KEY_F10, KEY_TAB, KEY_ESC};
    const swapCase cases[] = {
        {"Left takes Right's D", actionLeft, KEY_D, defaults,
         {KEY_W, KEY_S, KEY_D, KEY_A, KEY_SPACE, KEY_F10, KEY_TAB, KEY_ESC}},
        {"Exit takes Up's W", actionQuit, KEY_W, defaults,
         {KEY_ESC, KEY_S, KEY_A, KEY_D, KEY_SPACE, KEY_F10, KEY_TAB, KEY_W}},
        {"a free key swaps nothing", actionDefense, KEY_T, defaults,
         {KEY_W, KEY_S, KEY_A, KEY_D, KEY_T, KEY_F10, KEY_TAB, KEY_ESC}},
        {"a slot's own key changes nothing", actionPause, KEY_TAB, defaults, defaults},
        {"every action sharing the key takes the old one", actionUp, KEY_A,
         {KEY_W, KEY_S, KEY_A, KEY_A, KEY_SPACE, KEY_F10, KEY_TAB, KEY_ESC},
         {KEY_A, KEY_S, KEY_W, KEY_W, KEY_SPACE, KEY_F10, KEY_TAB, KEY_ESC}},
    };
    prepare();
    for (const swapCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (int slot = 0; slot < numKeyActions; ++slot) m().bindKey(slot, c.before[slot]);
        m().rebindKey(c.slot, c.code);
        EXPECT_EQ(keyMap(), c.after);
        for (int slot = 0; slot < numKeyActions; ++slot)
            EXPECT_STREQ(rowText(m().controls[keyFirstNameRow + 2 * slot]), keyName(c.after[slot])) << slot;
    }
    // A slot outside 0..7 changes nothing.
    const std::vector<int> before = keyMap();
    m().rebindKey(8, KEY_W);
    m().rebindKey(-1, KEY_W);
    EXPECT_EQ(keyMap(), before);
}

// After start-up fell back to the safe mode, Graphics Settings describes the
// screen in use, and "Main Menu" still saves the configured mode.
TEST_F(MenuTest, graphicsSettingsDescribeTheScreenInUse) {
    videoSettings* video = data.getVideoSettings();
    video->setResolution(1280, 1024);
    video->setColorDepth(24);
    video->setGfxDriver(GFX_AUTODETECT_WINDOWED);
    video->setModeInUse(GFX_SAFE, 640, 480);
    prepare();
    EXPECT_STREQ(m().gfxDescription, "640x480 at 24-bit color");
    EXPECT_EQ(m().gfxCard, GFX_SAFE);
    EXPECT_EQ(gfxToMain(), D_CLOSE);
    EXPECT_NE(savedFile().find("resX 1280\nresY 1024\n"), std::string::npos) << savedFile();
    EXPECT_NE(savedFile().find("gfxDriver 2\n"), std::string::npos) << savedFile();
}

TEST_F(MenuTest, defaultControlsRestoresKeysButNotTheThreshold) {
    prepare();
    for (int slot = 0; slot < numKeyActions; ++slot) m().bindKey(slot, KEY_Z);
    updateThresholdSlider(nullptr, 42);
    EXPECT_EQ(defaultControls(), D_O_K);
    const std::vector<int> expected = {KEY_W, KEY_S, KEY_A, KEY_D, KEY_SPACE, KEY_F10, KEY_TAB, KEY_ESC};
    const char* const names[] = {"KEY_W", "KEY_S", "KEY_A", "KEY_D", "KEY_SPACE", "KEY_F10", "KEY_TAB", "KEY_ESC"};
    EXPECT_EQ(keyMap(), expected);
    for (int slot = 0; slot < numKeyActions; ++slot)
        EXPECT_STREQ(rowText(m().controls[keyFirstNameRow + 2 * slot]), names[slot]);
    EXPECT_EQ(data.getInputObj()->getControlThreshold(), 42);
}

// The pad's column shows each slot's first input by name; Default Controls
// restores the layout and the dead zone, and the slider sets the dead zone.
TEST_F(MenuTest, padColumnShowsTheLayoutAndDefaultControlsRestoresIt) {
    padBindings& pad = data.getPadBindings();
    pad.rebind(slotMouseRight, 0, padSource::ofButton(2));
    pad.setDeadZone(40);
    prepare();
    EXPECT_STREQ(rowText(m().controls[keyPadFirstRow + slotMouseRight]), "Circle: X");
    EXPECT_STREQ(rowText(m().controls[keyPadFirstRow + actionUp]), "Up: Left stick up");
    EXPECT_EQ(m().controls[keyPadDeadZoneRow].d2, 40);
    EXPECT_STREQ(rowText(m().controls[keyPadDeadZoneTextRow]), "40%");

    EXPECT_EQ(updateDeadZoneSlider(nullptr, 10), D_O_K);
    EXPECT_EQ(pad.deadZone(), 10);
    EXPECT_EQ(defaultControls(), D_O_K);
    EXPECT_EQ(pad, padBindings());
    EXPECT_STREQ(rowText(m().controls[keyPadFirstRow + slotMouseRight]), "Circle: LB");
    EXPECT_STREQ(rowText(m().controls[keyPadDeadZoneTextRow]), "25%");
    // Without a pad there is nothing to bind, and nothing waits.
    EXPECT_EQ(changePad(slotMouseRight), D_O_K);
    EXPECT_EQ(pad, padBindings());
}

TEST_F(MenuTest, everyMainMenuButtonSavesTheSettings) {
    prepare();
    DIALOG* mainMenuButtons[] = {&m().graphics[gfxMainMenuRow], &m().controls[keyMainMenuRow],
                                 &m().start[4]};
    int value = 1;
    for (DIALOG* button : mainMenuButtons) {
        fs::remove(dir / "vorkConfig.txt");
        m().bindKey(actionUp, value);
        ASSERT_STREQ(rowText(*button), "Main Menu");
        // The keyboard press of a button goes through the same callback as a click.
        EXPECT_EQ(my_button_proc(MSG_KEY, button, 0), D_CLOSE);
        EXPECT_NE(savedFile().find("keyUp " + std::to_string(value) + "\n"), std::string::npos) << savedFile();
        ++value;
    }
}

// Esc (row -1) or any other way back to the main menu saves as "Main Menu"
// does; after "Main Menu" itself, which has saved, nothing is written again.
TEST_F(MenuTest, leavingASettingsDialogAnyWaySavesOnce) {
    prepare();
    m().bindKey(actionUp, KEY_T);
    const struct {
        int exitRow;
        bool writes;
    } cases[] = {{-1, true}, {2, true}, {gfxMainMenuRow, false}};
    for (const auto& c : cases) {
        fs::remove(dir / "vorkConfig.txt");
        backToMainMenu(c.exitRow, gfxMainMenuRow);
        EXPECT_EQ(fs::exists(dir / "vorkConfig.txt"), c.writes) << "left by row " << c.exitRow;
        if (c.writes) {
            EXPECT_NE(savedFile().find("keyUp 20\n"), std::string::npos);
        }
    }
}

TEST_F(MenuTest, goButtonAsksForANewGame) {
    prepare();
    m().mainMsg = MENU_MSG_SHOW_MENU;
    DIALOG& go = m().start[startGoRow];
    ASSERT_STREQ(rowText(go), "GO!!!");
    EXPECT_EQ(my_button_proc(MSG_KEY, &go, 0), D_CLOSE);
    EXPECT_EQ(m().mainMsg, MENU_MSG_NEW_GAME);
}

// The window's close button ends whichever dialog or message box is open,
// the menus as a confirmed Quit, and a key-binding wait without binding
// anything or saving.
TEST_F(MenuTest, closeButtonLeavesEveryDialogAsAConfirmedQuit) {
    prepare();
    closeButton::release();
    DIALOG* dialogs[] = {m().mainMenu.data(), m().graphics.data(), m().controls.data(), m().start.data()};
    for (DIALOG* dialog : dialogs) {
        DIALOG* idle = nullptr;
        for (DIALOG* row = dialog; row->proc; ++row)
            if (row->proc == close_yield_proc) idle = row;
        ASSERT_NE(idle, nullptr);
        m().mainMsg = MENU_MSG_SHOW_MENU;
        EXPECT_EQ(close_yield_proc(MSG_IDLE, idle, 0), D_O_K);
        EXPECT_EQ(m().mainMsg, MENU_MSG_SHOW_MENU);
        closeButton::press();
        EXPECT_EQ(close_yield_proc(MSG_DRAW, idle, 0), D_O_K);  // only the idle message looks
        EXPECT_EQ(close_yield_proc(MSG_IDLE, idle, 0), D_CLOSE);
        EXPECT_EQ(m().mainMsg, MENU_MSG_QUIT);
        closeButton::release();
    }

    // The library's message boxes frame themselves with the hooked row.
    ASSERT_EQ(gui_shadow_box_proc, close_shadow_box_proc);
    DIALOG frame = {close_shadow_box_proc, 0, 0, 10, 10, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr};
    EXPECT_EQ(close_shadow_box_proc(MSG_IDLE, &frame, 0), D_O_K);
    closeButton::press();
    EXPECT_EQ(close_shadow_box_proc(MSG_IDLE, &frame, 0), D_CLOSE);
    closeButton::release();

    const std::vector<int> before = keyMap();
    closeButton::press();
    EXPECT_EQ(changeButton(actionUp), D_CLOSE);
    closeButton::release();
    EXPECT_EQ(keyMap(), before);
    EXPECT_FALSE(fs::exists(dir / "vorkConfig.txt"));
}

// The help page is found from the menus: "How to Play" right above "Quit",
// the start dialog names the key, and every dialog takes F1 (no other key)
// as the page's.
TEST_F(MenuTest, theHelpPageIsFoundFromEveryDialog) {
    prepare();
    EXPECT_STREQ(rowText(m().mainMenu[mainHelpRow]), "How to Play");
    EXPECT_EQ(m().mainMenu[mainHelpRow].dp3, reinterpret_cast<void*>(showHowToPlay));
    EXPECT_STREQ(rowText(m().mainMenu[mainQuitRow]), "Quit");
    EXPECT_EQ(mainQuitRow, mainHelpRow + 1);
    EXPECT_STREQ(rowText(m().start[startHelpRow]), "F1: how to play");

    DIALOG* dialogs[] = {m().mainMenu.data(), m().graphics.data(), m().controls.data(), m().start.data(),
                         soundConfigDialog};
    for (DIALOG* dialog : dialogs) {
        DIALOG* idle = nullptr;
        for (DIALOG* row = dialog; row->proc; ++row)
            if (row->proc == close_yield_proc) idle = row;
        ASSERT_NE(idle, nullptr);
        EXPECT_TRUE(close_yield_proc(MSG_XCHAR, idle, KEY_F1 << 8) & D_USED_CHAR);
        EXPECT_FALSE(close_yield_proc(MSG_XCHAR, idle, KEY_F2 << 8) & D_USED_CHAR);
    }
}

// The list opens on the campaign the settings remember (the first for an id
// without one) and shows that campaign's best run; "GO!!!" remembers a
// changed choice in the settings file and leaves the file alone otherwise.
TEST_F(MenuTest, theCampaignListRemembersTheChoiceAndShowsTheBestRun) {
    prepare();
    scoreScreens::load((dir / "vorkScores.txt").string());
    scoreEntry best;
    best.name = "Ann";
    best.seconds = 135;
    best.kills = 34;
    best.wave = 7;
    scoreScreens::table().insert(campaignSurvival, best);

    const struct {
        int remembered, row;
        const char* line1;
        const char* line2;
    } cases[] = {
        {campaignSurvival, 1, "Best: 2:15, 34 kills", "wave 7 by Ann"},
        {campaignDemo, 0, "No score yet.", ""},
        {5, 0, "No score yet.", ""},
        {-3, 0, "No score yet.", ""},
    };
    auto trimmed = [](const char* text) {
        std::string s = text;
        return s.substr(0, s.find_last_not_of(' ') + 1);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("remembered " + std::to_string(c.remembered));
        data.setCampaignID(c.remembered);
        m().selectCampaign(data.getCampaignID());
        EXPECT_EQ(m().start[startListRow].d1, c.row);
        EXPECT_EQ(trimmed(m().campaignBest1), c.line1);
        EXPECT_EQ(trimmed(m().campaignBest2), c.line2);
        EXPECT_LE(std::strlen(m().campaignBest1) * 8 + m().start[startBestRow1].x, 220u)
            << "clear of the buttons";
    }

    const struct {
        int remembered, chosen;
        const char* saved;  // null: no file written
    } goCases[] = {
        {campaignDemo, campaignSurvival, "campaignID 1\n"},
        {campaignSurvival, campaignDemo, "campaignID 0\n"},
        {7, campaignDemo, "campaignID 0\n"},
        {campaignSurvival, campaignSurvival, nullptr},
        {campaignDemo, campaignDemo, nullptr},
    };
    for (const auto& c : goCases) {
        SCOPED_TRACE("remembered " + std::to_string(c.remembered) + ", chosen " + std::to_string(c.chosen));
        fs::remove(dir / "vorkConfig.txt");
        data.setCampaignID(c.remembered);
        m().selectCampaign(c.chosen);
        EXPECT_EQ(my_button_proc(MSG_KEY, &m().start[startGoRow], 0), D_CLOSE);
        EXPECT_EQ(m().mainMsg, MENU_MSG_NEW_GAME);
        if (c.saved)
            EXPECT_NE(savedFile().find(c.saved), std::string::npos) << savedFile();
        else
            EXPECT_FALSE(fs::exists(dir / "vorkConfig.txt"));
        EXPECT_EQ(data.getCampaignID(), c.chosen);
    }
}

int calls = 0;
int stayOpen() {
    ++calls;
    return D_O_K;
}

TEST(myButtonProc, pressedButtonReturnsItsCallbacksResult) {
    DIALOG withCallback = {my_button_proc, 0, 0, 10, 10, 0, 0, 0, D_EXIT, 0, 0, const_cast<char*>("x"), nullptr,
                           reinterpret_cast<void*>(stayOpen)};
    calls = 0;
    EXPECT_EQ(my_button_proc(MSG_KEY, &withCallback, 0), D_O_K);
    EXPECT_EQ(calls, 1);

    DIALOG withoutCallback = withCallback;
    withoutCallback.dp3 = nullptr;
    EXPECT_EQ(my_button_proc(MSG_KEY, &withoutCallback, 0), D_CLOSE);

    // Messages that do not press the button never reach the callback.
    EXPECT_EQ(my_button_proc(MSG_WANTFOCUS, &withCallback, 0), D_WANTFOCUS);
    EXPECT_EQ(calls, 1);
}

TEST_F(MenuTest, menuColoursFollowTheColourDepth) {
    prepare();
    const struct {
        int depth, fg, mg, bg;
    } cases[] = {
        {16, makecol16(0, 0, 0), makecol16(128, 128, 128), makecol16(192, 192, 192)},
        {24, makecol24(0, 0, 0), makecol24(128, 128, 128), makecol24(192, 192, 192)},
        {32, makecol32(0, 0, 0), makecol32(128, 128, 128), makecol32(192, 192, 192)},
    };
    for (const auto& c : cases) {
        resetMenuColors(c.depth);
        EXPECT_EQ(gui_fg_color, c.fg);
        EXPECT_EQ(gui_mg_color, c.mg);
        EXPECT_EQ(gui_bg_color, c.bg);
        for (DIALOG* dialog : {m().mainMenu.data(), m().graphics.data(), m().controls.data(), m().start.data()}) {
            EXPECT_EQ(dialog[0].fg, c.fg);
            EXPECT_EQ(dialog[0].bg, c.bg);
        }
    }
    // Depths without a colour set keep what the GUI has.
    gui_fg_color = 11;
    gui_mg_color = 12;
    gui_bg_color = 13;
    for (int depth : {8, 15}) {
        resetMenuColors(depth);
        EXPECT_EQ(gui_fg_color, 11);
        EXPECT_EQ(gui_mg_color, 12);
        EXPECT_EQ(gui_bg_color, 13);
    }
}

// A datafile of `count` memory bitmaps, each sized after its index.
class fakeDatafile {
public:
    explicit fakeDatafile(int count) : objects(count + 1) {
        for (int i = 0; i < count; ++i) {
            objects[i].type = DAT_BITMAP;
            objects[i].dat = create_bitmap(10 + i, 5 + i);
            objects[i].size = 0;
            objects[i].prop = nullptr;
        }
        objects[count].type = DAT_END;
        objects[count].dat = nullptr;
    }
    ~fakeDatafile() {
        for (DATAFILE& o : objects)
            if (o.type == DAT_BITMAP) destroy_bitmap(static_cast<BITMAP*>(o.dat));
    }
    DATAFILE* get() { return objects.data(); }

private:
    std::vector<DATAFILE> objects;
};

TEST_F(MenuTest, picturesComeFromTheDatafileAndMissingOnesStayHidden) {
    fakeDatafile pictures(60);
    menus = new config();
    menus->setGfx(pictures.get());
    menus->state().prepare(&data);
    const DIALOG& titleRow = m().mainMenu[mainTitleRow];
    EXPECT_EQ(titleRow.dp, pictures.get()[34].dat);
    EXPECT_EQ(titleRow.w, 44);
    EXPECT_EQ(titleRow.h, 39);
    EXPECT_FALSE(titleRow.flags & D_HIDDEN);
    const DIALOG& picRow = m().start[startPictureRow];
    EXPECT_EQ(picRow.dp, pictures.get()[48].dat);
    EXPECT_EQ(picRow.w, 58);
    EXPECT_FALSE(picRow.flags & D_HIDDEN);

    // A datafile too short for the title leaves a hidden, empty row.
    fakeDatafile tooShort(20);
    menus->setGfx(tooShort.get());
    EXPECT_EQ(titleRow.dp, nullptr);
    EXPECT_TRUE(titleRow.flags & D_HIDDEN);
    menus->setGfx(nullptr);
}

// Each action's button on the Controls dialog is labelled for its slot, one
// below the other, with its key's name on its own line to its right. (Which
// slot a click binds needs a keyboard: the window tests rebind Up and Left.)
TEST_F(MenuTest, eachActionHasItsButtonAndItsKeysNameOnOneLine) {
    prepare();
    const char* const labels[numKeyActions] = {"Up", "Down", "Left", "Right", "Defense", "Restart", "Pause", "Exit"};
    dialogRunner::centreOn(m().controls.data(), 640, 480);
    int lastY = 0;
    for (int slot = 0; slot < numKeyActions; ++slot) {
        SCOPED_TRACE(labels[slot]);
        const DIALOG& button = m().controls[keyFirstButtonRow + 2 * slot];
        const DIALOG& name = m().controls[keyFirstNameRow + 2 * slot];
        EXPECT_STREQ(rowText(button), labels[slot]);
        EXPECT_EQ(button.proc, my_button_proc);
        EXPECT_TRUE(button.flags & D_EXIT);
        EXPECT_NE(button.dp3, nullptr);
        EXPECT_GT(name.x, button.x + button.w);
        EXPECT_GE(name.y, button.y);
        EXPECT_LT(name.y + text_height(font), button.y + button.h);
        EXPECT_GE(button.y, lastY) << "below the button before it";
        lastY = button.y + button.h;
        for (int other = 0; other < slot; ++other)
            EXPECT_NE(button.dp3, m().controls[keyFirstButtonRow + 2 * other].dp3) << "shares a callback with "
                                                                                   << labels[other];
    }
}

// The main menu on the 640x480 screen with the game's own title: the buttons
// one below the other in a player's order under the whole title, and a
// margin between the last button and the screen's bottom edge.
TEST_F(MenuTest, mainMenuListsItsButtonsInAPlayersOrderAboveAMargin) {
    DATAFILE* pictures = load_datafile((oldDir / "picData.dat").string().c_str());
    ASSERT_NE(pictures, nullptr) << "picData.dat is missing from the working directory";
    prepare();
    menus->setGfx(pictures);
    DIALOG* mainMenu = m().mainMenu.data();
    dialogRunner::centreOn(mainMenu, 640, 480);
    const DIALOG& title = mainMenu[mainTitleRow];
    EXPECT_GE(title.x, 0);
    EXPECT_GE(title.y, 0);
    EXPECT_LE(title.x + title.w, 640);

    const char* const order[] = {"Start", "Graphics Settings", "Controls", "Sound", "Quit"};
    int bottom = title.y + title.h;
    const DIALOG* last = nullptr;
    for (const char* label : order) {
        SCOPED_TRACE(label);
        const DIALOG* button = nullptr;
        for (DIALOG* r = mainMenu; r->proc; ++r)
            if (r->proc == my_button_proc && std::strcmp(rowText(*r), label) == 0) button = r;
        ASSERT_NE(button, nullptr);
        EXPECT_GE(button->y, bottom) << "below the title and the button before it";
        bottom = button->y + button->h;
        last = button;
    }
    EXPECT_LE(last->y + last->h, 480 - 8) << "a margin below the last button";
    menus->setGfx(nullptr);
    unload_datafile(pictures);
}

// Centring moves a dialog so that its rows' bounding box sits in the middle
// of the screen, as the library's centre_dialog does for the screen in use.
TEST_F(MenuTest, centringPutsADialogsRowsInTheMiddleOfTheScreen) {
    prepare();
    std::vector<DIALOG>* dialogs[] = {&m().mainMenu, &m().graphics, &m().controls, &m().start};
    const int screens[][2] = {{640, 480}, {800, 600}, {400, 400}};
    for (std::vector<DIALOG>* dialog : dialogs) {
        for (const auto& screenSize : screens) {
            const int w = screenSize[0], h = screenSize[1];
            dialogRunner::centreOn(dialog->data(), w, h);
            int minX = 1 << 20, minY = 1 << 20, maxX = -(1 << 20), maxY = -(1 << 20);
            for (DIALOG* r = dialog->data(); r->proc; ++r) {
                minX = std::min(minX, r->x);
                minY = std::min(minY, r->y);
                maxX = std::max(maxX, r->x + r->w);
                maxY = std::max(maxY, r->y + r->h);
            }
            EXPECT_NEAR(minX, w - maxX, 1) << w << "x" << h;
            EXPECT_NEAR(minY, h - maxY, 1) << w << "x" << h;
        }
        // With no screen the library centres on 0 x 0, and so does ours.
        std::vector<DIALOG> byLibrary = *dialog;
        centre_dialog(byLibrary.data());
        dialogRunner::centreOn(dialog->data(), 0, 0);
        for (size_t i = 0; i < byLibrary.size(); ++i) {
            EXPECT_EQ((*dialog)[i].x, byLibrary[i].x) << "row " << i;
            EXPECT_EQ((*dialog)[i].y, byLibrary[i].y) << "row " << i;
        }
    }
}

// A fresh menu controller: the arrow points up, black, with no white period.
class ArrowTest : public testing::Test {
protected:
    config menus;
    const int white = makecol(255, 255, 255);
    const int black = makecol(0, 0, 0);
};

TEST_F(ArrowTest, fastMovementPointsAlongItAtOnceAndTurnsWhite) {
    const struct {
        int mx, my;
        double compass;
    } cases[] = {
        {0, -5, 0}, {5, -5, 32}, {5, 0, 64}, {5, 5, 96}, {0, 5, 128}, {-5, 5, 160}, {-5, 0, 192}, {-5, -5, 224},
        {3, -40, 3},  // mostly up, a little right; the library's arctangent works in whole steps
    };
    for (const auto& c : cases) {
        m().drawAngle = itofix(100);
        m().thresholdColor = black;
        m().thresholdTimer = 0;
        EXPECT_TRUE(m().moveArrow(c.mx, c.my, 0));
        EXPECT_TRUE(sameDirection(m().drawAngle, ftofix(c.compass))) << c.mx << "," << c.my;
        EXPECT_EQ(m().thresholdColor, white);
        EXPECT_EQ(m().thresholdTimer, 5);
    }
}

TEST_F(ArrowTest, slowMovementTurnsATenthOfTheWayTowardIt) {
    // Right, from straight up: a tenth of 64, truncated in fixed point.
    EXPECT_TRUE(m().moveArrow(10, 0, 100));
    EXPECT_EQ(m().drawAngle, itofix(64) / 10);
    EXPECT_EQ(m().thresholdColor, black);

    // Left, from straight up: the short way round, across the wrap.
    m().drawAngle = 0;
    EXPECT_TRUE(m().moveArrow(-10, 0, 100));
    EXPECT_TRUE(sameDirection(m().drawAngle, -(itofix(64) / 10)));

    // A length equal to the threshold is still slow.
    m().drawAngle = 0;
    EXPECT_TRUE(m().moveArrow(0, 10, 10));
    EXPECT_TRUE(sameDirection(m().drawAngle, -(itofix(128) / 10)));
    EXPECT_EQ(m().thresholdColor, black);
}

TEST_F(ArrowTest, arrowStaysWhileTheWhitePeriodRuns) {
    EXPECT_TRUE(m().moveArrow(50, 0, 10));
    EXPECT_EQ(m().thresholdColor, white);
    m().thresholdTimer = 1;
    EXPECT_TRUE(m().moveArrow(3, 0, 10));
    EXPECT_EQ(m().thresholdColor, white);
    m().thresholdTimer = 0;
    EXPECT_TRUE(m().moveArrow(3, 0, 10));
    EXPECT_EQ(m().thresholdColor, black);
}

TEST_F(ArrowTest, movementOfOneMickeyOrLessChangesNothing) {
    m().drawAngle = itofix(40);
    m().thresholdColor = white;
    m().thresholdTimer = 0;
    for (auto move : {std::pair<int, int>{0, 0}, {1, 0}, {0, -1}, {-1, 0}}) {
        EXPECT_FALSE(m().moveArrow(move.first, move.second, 0));
        EXPECT_EQ(m().drawAngle, itofix(40));
        EXPECT_EQ(m().thresholdColor, white);
    }
}

TEST_F(ArrowTest, idleTickRunsTheWhitePeriodDownEvenWithoutMovement) {
    DIALOG row = {mouse_proc, 0, 0, arrowCanvasSize, arrowCanvasSize, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr};
    m().thresholdColor = white;
    m().thresholdTimer = 5;
    // No tick has passed: nothing happens.
    EXPECT_EQ(mouse_proc(MSG_IDLE, &row, 0), D_O_K);
    EXPECT_EQ(m().thresholdTimer, 5);
    m().tickPassed = 3;
    EXPECT_EQ(mouse_proc(MSG_IDLE, &row, 0), D_O_K);
    EXPECT_EQ(m().tickPassed, 0);
    EXPECT_EQ(m().thresholdTimer, 4);
    EXPECT_EQ(m().thresholdColor, white);
    // Drawing without a screen is harmless.
    EXPECT_EQ(mouse_proc(MSG_DRAW, &row, 0), D_O_K);
}

TEST_F(ArrowTest, extremeAndEndlessMovementKeepsTheAngleWithinOneTurn) {
    EXPECT_TRUE(m().moveArrow(1000000, -1000000, 100));
    EXPECT_TRUE(m().moveArrow(-1000000, 0, 100));
    // Circling slowly in one direction for a long time.
    const int ring[][2] = {{0, -5}, {4, -4}, {5, 0}, {4, 4}, {0, 5}, {-4, 4}, {-5, 0}, {-4, -4}};
    for (int i = 0; i < 200000; ++i) {
        const int* move = ring[(i / 3) % 8];
        m().moveArrow(move[0], move[1], 100);
        ASSERT_GE(m().drawAngle, 0);
        ASSERT_LT(m().drawAngle, turn);
    }
}

}  // namespace

namespace {

// When neither the new mode, nor the previous one, nor the safe 640x480 can
// be set, there is no screen left for the menus: the game ends with 0, as at
// start-up, instead of drawing to a missing screen. (No graphics driver works
// in the unit tests, so every mode fails here.)
TEST(switchMode, noModeAtAllEndsTheGameCleanly) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    config menus;
    EXPECT_EXIT(tryToSwitchMode(16, GFX_AUTODETECT_WINDOWED, 640, 480), testing::ExitedWithCode(0), "");
}

}  // namespace
