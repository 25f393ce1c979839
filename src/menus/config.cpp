#include "menus/config.h"

#include <cstdio>
#include <cstdlib>

#include "content/campaigns.h"
#include "display/dialogRunner.h"
#include "display/fitRule.h"
#include "display/gameScreen.h"
#include "display/presenter.h"
#include "events/eventSink.h"
#include "input/closeButton.h"
#include "input/inputObj.h"
#include "input/pointerHold.h"
#include "menus/keyNames.h"
#include "menus/menuState.h"
#include "menus/scoreScreens.h"
#include "menus/soundConfig.h"
#include "shell/dataObj.h"
#include "shell/desktopFit.h"
#include "shell/videoSettings.h"
#include "units/vorkMath.h"

namespace {

// 1193181 hardware ticks a second / 30.
const long menuTimerTicks = 39772;

const int arrowWhiteTicks = 5;
const int thresholdMax = 100;
const int keyWaitMs = 10;  // the key-binding wait looks for a key this often

const int defaultModeDepth = 16;
const int defaultModeCard = GFX_AUTODETECT_WINDOWED;
const int defaultModeWidth = 640;
const int defaultModeHeight = 480;

const fixed angleMask = (256 << 16) - 1;  // keeps an angle within one turn

const char* const rizidiDescription = "Rizidi is the overpowered 2nd-in-command of DiziRode' army.";

// The datafile the menus take their pictures from: the first one loaded,
// which stays in memory while later games load their own copies.
DATAFILE* menuData = nullptr;

bool menuTimerRunning = false;

// The library's dialog rows hold their texts and callbacks as void pointers.
void* text(const char* s) { return const_cast<char*>(s); }
template <typename F>
void* callback(F* f) {
    return reinterpret_cast<void*>(f);
}

// A picture row shows its picture at the picture's size; without one it is
// hidden, so the library never draws a missing bitmap.
void setPictureRow(DIALOG& row, BITMAP* pic) {
    row.dp = pic;
    row.w = pic ? pic->w : 0;
    row.h = pic ? pic->h : 0;
    if (pic)
        row.flags &= ~D_HIDDEN;
    else
        row.flags |= D_HIDDEN;
}

void showCharacter() {
    setPictureRow(startConfigDialog[startPictureRow], dataObj::getPic(menuData, picRizidiPortrait));
    std::snprintf(charDesc, sizeof charDesc, "%s", rizidiDescription);
}

void describeScale(int choice) {
    static const char* const names[scaleChoiceCount] = {"auto", "1x", "2x", "3x", "fit"};
    std::snprintf(scaleDescription, sizeof scaleDescription, "Scale: %s", names[fitRule::validChoice(choice)]);
}

void describeMode() {
    std::snprintf(gfxDescription, sizeof gfxDescription, "%dx%d at %d-bit color", gfxWidth, gfxHeight, gfxDepth);
}

// A mode for the game's picture, shown as the player's scale and screen
// choices want it.
bool openGameScreen(int card, int w, int h, int depth) {
    videoSettings* video = dOConfig ? dOConfig->getVideoSettings() : nullptr;
    const int choice = video ? video->getScaleChoice() : scaleAuto;
    return gameScreen::open(card, w, h, depth, choice, gameScreen::isFullscreen());
}

int clampThreshold(int t) {
    if (t < 0) return 0;
    if (t > thresholdMax) return thresholdMax;
    return t;
}

// Puts back the mode the menus were running in. If even that fails, falls
// back like start-up: the safe driver at 640x480, else text mode, a message
// and the end of the program, since there is no screen left to show a menu on.
void restorePreviousMode() {
    if (!openGameScreen(gfxCard, gfxWidth, gfxHeight, gfxDepth)) {
        set_color_depth(gfxDepth);
        if (!videoSettings::fallBackToSafeMode() || !gameScreen::adopt(SCREEN_W, SCREEN_H)) std::exit(0);
        // The menus now describe the safe mode, the screen in use.
        gfxCard = GFX_SAFE;
        gfxWidth = SCREEN_W;
        gfxHeight = SCREEN_H;
        describeMode();
        if (dOConfig) dOConfig->getVideoSettings()->setModeInUse(gfxCard, gfxWidth, gfxHeight);
    }
    resetMenuColors(get_color_depth());
}

// The arrow display's canvas follows the screen's colour depth, so the
// colours packed for the current depth draw correctly on it.
void matchCanvasToScreen() {
    if (!thresholdTemp || !screen || bitmap_color_depth(thresholdTemp) == bitmap_color_depth(screen)) return;
    destroy_bitmap(thresholdTemp);
    thresholdTemp = create_bitmap(arrowCanvasSize, arrowCanvasSize);
}

void drawArrow(DIALOG* d) {
    matchCanvasToScreen();
    if (!thresholdTemp || !screen) return;
    clear_to_color(thresholdTemp, makecol(128, 128, 128));
    const int r = d->w / 3;
    const int cx = d->w / 2;
    const int cy = d->h / 2;
    line(thresholdTemp, cx, cy, cx + fixtoi(fixsin(drawAngle) * r), cy - fixtoi(fixcos(drawAngle) * r),
         thresholdColor);
    blit(thresholdTemp, gui_get_screen(), 0, 0, d->x, d->y, d->w, d->h);
}

}  // namespace

// ---- Shared menu state ----------------------------------------------------

int mainMsg = MENU_MSG_SHOW_MENU;
dataObj* dOConfig = nullptr;
BITMAP* title = nullptr;
int titlePicPos = 1;
std::atomic<int> tickPassed(0);

int menuBgColor16, menuFgColor16, menuMgColor16;
int menuBgColor24, menuFgColor24, menuMgColor24;
int menuBgColor32, menuFgColor32, menuMgColor32;

int gfxWidth = 640, gfxHeight = 480, gfxDepth = 24, gfxCard = GFX_AUTODETECT_WINDOWED;
char gfxDescription[96] = "";
char scaleDescription[32] = "Scale: auto";

std::vector<int>* keys = nullptr;
char mouseThresholdDesc[96] = "";
BITMAP* thresholdTemp = nullptr;
fixed drawAngle = 0;
int thresholdColor = 0;
int thresholdTimer = 0;

char charDesc[96] = "";
// Filled from the campaign table when the menus are prepared.
const char* campaignStrings[8] = {};
char campaignBest1[27] = "";
char campaignBest2[27] = "";

// Colours are filled in by redrawMenu; picture rows stay hidden until their
// picture is known.
DIALOG mainMenuDialog[9] = {
    // proc, x, y, w, h, fg, bg, key, flags, d1, d2, dp, dp2, dp3
    {d_clear_proc, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr},
    {d_bitmap_proc, 0, 0, 0, 0, 0, 0, 0, D_HIDDEN, 0, 0, nullptr, nullptr, nullptr},
    {my_button_proc, 100, 340, 200, 20, 0, 0, 0, D_EXIT, 0, 0, text("Start"), nullptr, callback(startConfig)},
    {my_button_proc, 100, 370, 200, 20, 0, 0, 0, D_EXIT, 0, 0, text("Graphics Settings"), nullptr,
     callback(gfxConfig)},
    {my_button_proc, 100, 400, 200, 20, 0, 0, 0, D_EXIT, 0, 0, text("Controls"), nullptr, callback(keyConfig)},
    {my_button_proc, 100, 430, 200, 20, 0, 0, 0, D_EXIT, 0, 0, text("Quit"), nullptr, callback(quit)},
    {close_yield_proc, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr},
    {my_button_proc, 100, 460, 200, 20, 0, 0, 0, D_EXIT, 0, 0, text("Sound"), nullptr, callback(soundConfig::open)},
    {nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr},
};

DIALOG gfxConfigDialog[8] = {
    {d_clear_proc, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr},
    {d_text_proc, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, gfxDescription, nullptr, nullptr},
    {my_button_proc, 0, 20, 200, 20, 0, 0, 0, D_EXIT, 0, 0, text("Change Graphics Mode"), nullptr,
     callback(pickScreenMode)},
    {my_button_proc, 0, 55, 200, 20, 0, 0, 0, D_EXIT, 0, 0, text("Default"), nullptr,
     callback(pickDefaultScreenMode)},
    {my_button_proc, 0, 125, 200, 20, 0, 0, 0, D_EXIT, 0, 0, text("Main Menu"), nullptr, callback(gfxToMain)},
    {my_button_proc, 0, 90, 200, 20, 0, 0, 0, D_EXIT, 0, 0, scaleDescription, nullptr, callback(pickScale)},
    {close_yield_proc, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr},
    {nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr},
};

DIALOG keyConfigDialog[30] = {
    {d_clear_proc, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr},
    {my_button_proc, 100, 285, 200, 20, 0, 0, 0, D_EXIT, 0, 0, text("Main Menu"), nullptr, callback(gfxToMain)},
    {d_box_proc, 0, 0, 200, 220, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr},
    {my_button_proc, 10, 20, 80, 20, 0, 0, 0, D_EXIT, 0, 0, text("Up"), nullptr, callback(changeButtonUp)},
    {d_text_proc, 115, 25, 0, 0, 0, 0, 0, 0, 0, 0, text(""), nullptr, nullptr},
    {my_button_proc, 10, 45, 80, 20, 0, 0, 0, D_EXIT, 0, 0, text("Down"), nullptr, callback(changeButtonDown)},
    {d_text_proc, 115, 50, 0, 0, 0, 0, 0, 0, 0, 0, text(""), nullptr, nullptr},
    {my_button_proc, 10, 70, 80, 20, 0, 0, 0, D_EXIT, 0, 0, text("Left"), nullptr, callback(changeButtonLeft)},
    {d_text_proc, 115, 75, 0, 0, 0, 0, 0, 0, 0, 0, text(""), nullptr, nullptr},
    {my_button_proc, 10, 95, 80, 20, 0, 0, 0, D_EXIT, 0, 0, text("Right"), nullptr, callback(changeButtonRight)},
    {d_text_proc, 115, 100, 0, 0, 0, 0, 0, 0, 0, 0, text(""), nullptr, nullptr},
    {my_button_proc, 10, 120, 80, 20, 0, 0, 0, D_EXIT, 0, 0, text("Defense"), nullptr,
     callback(changeButtonDefense)},
    {d_text_proc, 115, 125, 0, 0, 0, 0, 0, 0, 0, 0, text(""), nullptr, nullptr},
    {my_button_proc, 10, 145, 80, 20, 0, 0, 0, D_EXIT, 0, 0, text("Restart"), nullptr, callback(changeButtonMenu)},
    {d_text_proc, 115, 150, 0, 0, 0, 0, 0, 0, 0, 0, text(""), nullptr, nullptr},
    {my_button_proc, 10, 170, 80, 20, 0, 0, 0, D_EXIT, 0, 0, text("Pause"), nullptr, callback(changeButtonPause)},
    {d_text_proc, 115, 175, 0, 0, 0, 0, 0, 0, 0, 0, text(""), nullptr, nullptr},
    {my_button_proc, 10, 195, 80, 20, 0, 0, 0, D_EXIT, 0, 0, text("Exit"), nullptr, callback(changeButtonQuit)},
    {d_text_proc, 115, 200, 0, 0, 0, 0, 0, 0, 0, 0, text(""), nullptr, nullptr},
    {my_button_proc, 100, 260, 200, 20, 0, 0, 0, D_EXIT, 0, 0, text("Default Controls"), nullptr,
     callback(defaultControls)},
    {d_text_proc, 5, 5, 0, 0, 0, 0, 0, 0, 0, 0, text("Keyboard"), nullptr, nullptr},
    {d_box_proc, 200, 0, 200, 220, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr},
    {d_text_proc, 205, 5, 0, 0, 0, 0, 0, 0, 0, 0, text("Mouse"), nullptr, nullptr},
    {d_text_proc, 205, 25, 0, 0, 0, 0, 0, 0, 0, 0, text("Sensitivity"), nullptr, nullptr},
    {d_slider_proc, 205, 40, 160, 20, 0, 0, 0, 0, thresholdMax, 0, nullptr, callback(updateThresholdSlider),
     nullptr},
    {d_rtext_proc, 395, 45, 0, 0, 0, 0, 0, 0, 0, 0, mouseThresholdDesc, nullptr, nullptr},
    {mouse_proc, 225, 60, arrowCanvasSize, arrowCanvasSize, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr},
    {d_textbox_proc, 0, 220, 400, 35, 0, 0, 0, 0, 0, 0,
     text("White arrow = above threshold. Black arrow = below threshold."), nullptr, nullptr},
    {close_yield_proc, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr},
    {nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr},
};

DIALOG startConfigDialog[15] = {
    {d_clear_proc, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr},
    {d_box_proc, 0, 0, 400, 200, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr},
    {d_box_proc, 0, 200, 400, 200, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr},
    {my_button_proc, 315, 355, 80, 40, 0, 0, 0, D_EXIT, 0, 0, text("GO!!!"), nullptr, callback(startGame)},
    {my_button_proc, 225, 375, 80, 20, 0, 0, 0, D_EXIT, 0, 0, text("Main Menu"), nullptr, callback(gfxToMain)},
    {d_bitmap_proc, 5, 25, 0, 0, 0, 0, 0, D_HIDDEN, 0, 0, nullptr, nullptr, nullptr},
    {d_textbox_proc, 160, 100, 230, 95, 0, 0, 0, 0, 0, 0, charDesc, nullptr, nullptr},
    {campaign_list_proc, 5, 220, 305, 150, 0, 0, 0, 0, 0, 0, callback(campaign_listbox), nullptr, nullptr},
    {d_text_proc, 5, 5, 0, 0, 0, 0, 0, 0, 0, 0, text("Choose your Character"), nullptr, nullptr},
    {d_text_proc, 5, 205, 0, 0, 0, 0, 0, 0, 0, 0, text("Choose your Campaign"), nullptr, nullptr},
    // A round radio button (d2 0) of group 0 (d1).
    {rizidi_select_proc, 160, 20, 160, 19, 0, 0, 0, 0, 0, 0, text("Rizidi"), nullptr, nullptr},
    {d_text_proc, 5, 374, 0, 0, 0, 0, 0, 0, 0, 0, campaignBest1, nullptr, nullptr},
    {d_text_proc, 5, 386, 0, 0, 0, 0, 0, 0, 0, 0, campaignBest2, nullptr, nullptr},
    {close_yield_proc, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr},
    {nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr},
};

// ---- The controller -----------------------------------------------------------

config::config() {
    menuBgColor16 = makecol16(192, 192, 192);
    menuFgColor16 = makecol16(0, 0, 0);
    menuMgColor16 = makecol16(128, 128, 128);
    menuBgColor24 = makecol24(192, 192, 192);
    menuFgColor24 = makecol24(0, 0, 0);
    menuMgColor24 = makecol24(128, 128, 128);
    menuBgColor32 = makecol32(192, 192, 192);
    menuFgColor32 = makecol32(0, 0, 0);
    menuMgColor32 = makecol32(128, 128, 128);
    mainMsg = MENU_MSG_SHOW_MENU;
    resetMenuColors(get_color_depth());
    // The library's message boxes and mode selector draw their frame with
    // this row: through it the close button also ends them, which their
    // callers take as no answer.
    gui_shadow_box_proc = close_shadow_box_proc;
}

config::~config() {
    if (menuTimerRunning) remove_int(incTick);
    menuTimerRunning = false;
    if (thresholdTemp) destroy_bitmap(thresholdTemp);
    thresholdTemp = nullptr;
    dOConfig = nullptr;
    keys = nullptr;
}

void config::setGfx(DATAFILE* d) {
    menuData = d;
    title = dataObj::getPic(d, picMenuTitle);
    setPictureRow(mainMenuDialog[titlePicPos], title);
}

int config::go(dataObj* d) {
    if (d && !dOConfig) prepareMenus(d);
    if (!d) resetMenuColors(get_color_depth());
    mainMsg = MENU_MSG_SHOW_MENU;
    eventSink::current().setScene(sceneMenu);
    // The pointer is the player's in the menus.
    pointerHold::hold(false);
    runDialog(mainMenuDialog, mainStartRow);
    return mainMsg;
}

void prepareMenus(dataObj* d) {
    dOConfig = d;

    videoSettings* video = d->getVideoSettings();
    // The mode on the screen, which after start-up's fall-back is not the
    // configured one.
    gfxWidth = video->getScreenWidth();
    gfxHeight = video->getScreenHeight();
    gfxDepth = video->getColorDepth();
    gfxCard = video->getDriverInUse();
    describeMode();
    describeScale(video->getScaleChoice());
    resetMenuColors(gfxDepth);

    inputObj* input = d->getInputObj();
    keys = input->getKeyMap();
    for (int slot = 0; slot < numKeyActions && slot < static_cast<int>(keys->size()); ++slot)
        keyConfigDialog[keyFirstNameRow + 2 * slot].dp = text(keyName((*keys)[slot]));

    // The slider only spans 0..100; a threshold outside it from a hand-edited
    // file keeps its value until the slider is moved.
    std::snprintf(mouseThresholdDesc, sizeof mouseThresholdDesc, "%d", input->getControlThreshold());
    keyConfigDialog[keyThresholdTextRow].dp = mouseThresholdDesc;
    keyConfigDialog[keySliderRow].d2 = clampThreshold(input->getControlThreshold());

    // Without the library's timer (it is installed at start-up) the arrow
    // simply never moves.
    if (timer_driver && !menuTimerRunning) menuTimerRunning = install_int_ex(incTick, menuTimerTicks) == 0;
    if (!thresholdTemp) thresholdTemp = create_bitmap(arrowCanvasSize, arrowCanvasSize);

    if (!menuData) menuData = d->getDatafile();
    showCharacter();
    for (int i = 0; i < campaigns::count() && i < 8; ++i) campaignStrings[i] = campaigns::at(i)->listText;
}

void incTick() { ++tickPassed; }

int my_button_proc(int msg, DIALOG* d, int c) {
    const int ret = d_button_proc(msg, d, c);
    if (ret == D_CLOSE) eventSink::current().report(evMenuButton);
    if (ret != D_CLOSE || !d->dp3) return ret;
    const int result = reinterpret_cast<int (*)()>(d->dp3)();
    // The button was last drawn pressed; when its dialog stays, show it released.
    if (result == D_O_K && screen) object_message(d, MSG_DRAW, 0);
    return result;
}

void resetMenuColors(int depth) {
    switch (depth) {
        case 16:
            gui_fg_color = menuFgColor16;
            gui_mg_color = menuMgColor16;
            gui_bg_color = menuBgColor16;
            break;
        case 24:
            gui_fg_color = menuFgColor24;
            gui_mg_color = menuMgColor24;
            gui_bg_color = menuBgColor24;
            break;
        case 32:
            gui_fg_color = menuFgColor32;
            gui_mg_color = menuMgColor32;
            gui_bg_color = menuBgColor32;
            break;
        default:
            break;  // other depths keep whatever colours the GUI has
    }
    redrawMenu(nullptr);
}

void redrawMenu(DIALOG* d) {
    if (d && screen) {
        int obj = 0;
        dialog_message(d, MSG_DRAW, 0, &obj);
        presenter::present(true);
    }
    DIALOG* dialogs[] = {mainMenuDialog, gfxConfigDialog, keyConfigDialog, startConfigDialog, soundConfigDialog};
    for (DIALOG* dialog : dialogs) dialogRunner::centre(dialog);
    for (DIALOG* dialog : dialogs) set_dialog_color(dialog, gui_fg_color, gui_bg_color);
}

int close_yield_proc(int msg, DIALOG* d, int c) {
    if (msg == MSG_IDLE && closeButton::pressed()) {
        mainMsg = MENU_MSG_QUIT;
        return D_CLOSE;
    }
    return d_yield_proc(msg, d, c);
}

int close_shadow_box_proc(int msg, DIALOG* d, int c) {
    if (msg == MSG_IDLE && closeButton::pressed()) return D_CLOSE;
    // The library's own boxes (the mode selector) centre themselves on the
    // screen and never show the canvas: their frame, the first row, puts
    // them in the middle of the game's picture and shows it.
    if (msg == MSG_START) dialogRunner::centre(d);
    if (msg == MSG_IDLE) presenter::presentSoon();
    return d_shadow_box_proc(msg, d, c);
}

int quit() {
    if (dialogRunner::alert("Really Quit?", nullptr, nullptr, "&Yes", "&No", 'y', 'n') == 1) {
        mainMsg = MENU_MSG_QUIT;
        return D_CLOSE;
    }
    mainMsg = MENU_MSG_SHOW_MENU;
    return D_O_K;
}

int gfxToMain() {
    if (dOConfig) dOConfig->saveConfig();
    return D_CLOSE;
}

// A dialog acts only on keys pressed while it shows: the battle never reads
// the keyboard buffer, and what it left there would press the dialog's
// buttons (Space on "Start", then "GO!!!").
int runDialog(DIALOG* dialog, int focus) {
    clear_keybuf();
    dialogRunner::centre(dialog);
    return dialogRunner::run(dialog, focus);
}

// Every way back from a settings dialog to the main menu saves, as its "Main
// Menu" button does (which has saved already).
void backToMainMenu(int exitRow, int mainMenuRow) {
    if (exitRow != mainMenuRow && dOConfig) dOConfig->saveConfig();
}

// ---- Graphics dialog ----------------------------------------------------------

int gfxConfig() {
    const int exitRow = runDialog(gfxConfigDialog, gfxMainMenuRow);
    backToMainMenu(exitRow, gfxMainMenuRow);
    redrawMenu(nullptr);
    redrawMenu(mainMenuDialog);
    return D_O_K;
}

int pickScreenMode() {
    int card = gfxCard, w = gfxWidth, h = gfxHeight, depth = gfxDepth;
    // A confirmed selector can still name no driver when the filter left no
    // mode. The window's close button ends the selector as if confirmed:
    // that is no choice.
    if (gfx_mode_select_filter(&card, &w, &h, &depth, screenModeFilter) && card != GFX_NONE &&
        !closeButton::pressed())
        tryToSwitchMode(depth, card, w, h);
    // The selector put back what it covered where the screen's middle is, not the canvas's.
    return D_REDRAW;
}

int pickDefaultScreenMode() {
    tryToSwitchMode(defaultModeDepth, defaultModeCard, defaultModeWidth, defaultModeHeight);
    describeMode();
    resetMenuColors(gfxDepth);
    return D_O_K;
}

int tryToSwitchMode(int depth, int card, int w, int h) {
    // A window larger than the desktop is refused like a mode that fails,
    // without touching the screen.
    const bool fits = modeFitsThisDesktop(card, w, h);
    bool failed = !fits;
    if (fits) failed = !openGameScreen(card, w, h, depth);
    if (failed || depth == 8) {
        if (fits) restorePreviousMode();
        if (depth == 8)
            dialogRunner::alert("VORK does not support 8-bit color depth.", "Try a different color depth.", nullptr,
                                "&OK", nullptr, 'o', 0);
        else
            dialogRunner::alert("These graphics settings don't work.", "Try a different set.", nullptr, "&OK",
                                nullptr, 'o', 0);
        redrawMenu(gfxConfigDialog);
        return 0;
    }

    gfxCard = card;
    gfxWidth = w;
    gfxHeight = h;
    gfxDepth = depth;
    describeMode();
    resetMenuColors(depth);
    dialogRunner::alert("New graphics mode set!", nullptr, nullptr, "&OK", nullptr, 'o', 0);
    if (dOConfig) {
        videoSettings* video = dOConfig->getVideoSettings();
        video->setResolution(w, h);
        video->setColorDepth(depth);
        video->setGfxDriver(card);
        video->setModeInUse(card, w, h);
    }
    redrawMenu(gfxConfigDialog);
    return 0;
}

// The next scale, shown at once; "Main Menu" saves it.
int pickScale() {
    videoSettings* video = dOConfig ? dOConfig->getVideoSettings() : nullptr;
    const int current = video ? video->getScaleChoice() : presenter::choice();
    const int choice = (fitRule::validChoice(current) + 1) % scaleChoiceCount;
    if (video) video->setScaleChoice(choice);
    describeScale(choice);
    if (screen) gameScreen::rescale(choice);
    return D_REDRAW;
}

int screenModeFilter(int card, int w, int h, int color_depth) {
    if (color_depth == 8 || w < videoSettings::smallestSide || h < videoSettings::smallestSide) return 1;
    return modeFitsThisDesktop(card, w, h) ? 0 : 1;
}

// ---- Controls dialog ----------------------------------------------------------

int keyConfig() {
    const int exitRow = runDialog(keyConfigDialog, keyMainMenuRow);
    backToMainMenu(exitRow, keyMainMenuRow);
    redrawMenu(mainMenuDialog);
    return D_O_K;
}

int changeButtonUp() { return changeButton(actionUp); }
int changeButtonDown() { return changeButton(actionDown); }
int changeButtonLeft() { return changeButton(actionLeft); }
int changeButtonRight() { return changeButton(actionRight); }
int changeButtonDefense() { return changeButton(actionDefense); }
int changeButtonMenu() { return changeButton(actionMenu); }
int changeButtonPause() { return changeButton(actionPause); }
int changeButtonQuit() { return changeButton(actionQuit); }

int changeButton(int slot) {
    if (BITMAP* canvas = gui_get_screen(); canvas && screen) {
        // Centred on the game's picture, the mode in use.
        const int cx = canvas->w / 2;
        const int cy = canvas->h / 2;
        const int white = makecol(255, 255, 255);
        const int black = makecol(0, 0, 0);
        rectfill(canvas, cx - 60, cy - 10, cx + 60, cy + 10, white);
        rect(canvas, cx - 60, cy - 10, cx + 60, cy + 10, black);
        textout_centre_ex(canvas, font, "Press any key", cx, cy - 5, black, white);
    }
    // Every key counts, Esc and keys bound elsewhere included. The window's
    // close button leaves the dialog (and then the game) without a binding.
    while (!keypressed()) {
        if (closeButton::pressed()) return D_CLOSE;
        presenter::presentSoon();
        rest(keyWaitMs);
    }
    const int code = readkey() >> 8;
    rebindKey(slot, code);
    eventSink::current().report(evKeyRebound);
    if (dOConfig && keys) dOConfig->getInputObj()->setKeyMap(keys);
    redrawMenu(keyConfigDialog);
    return D_O_K;
}

void bindKey(int slot, int code) {
    if (slot < 0 || slot >= numKeyActions) return;
    keyConfigDialog[keyFirstNameRow + 2 * slot].dp = text(keyName(code));
    if (keys && slot < static_cast<int>(keys->size())) (*keys)[slot] = code;
}

void rebindKey(int slot, int code) {
    if (slot < 0 || slot >= numKeyActions || !keys || slot >= static_cast<int>(keys->size())) return;
    const int oldCode = (*keys)[slot];
    for (int other = 0; other < numKeyActions && other < static_cast<int>(keys->size()); ++other)
        if (other != slot && (*keys)[other] == code) bindKey(other, oldCode);
    bindKey(slot, code);
}

int defaultControls() {
    for (int slot = 0; slot < numKeyActions; ++slot) bindKey(slot, inputObj::defaultKey(slot));
    if (dOConfig && keys) dOConfig->getInputObj()->setKeyMap(keys);
    redrawMenu(keyConfigDialog);
    return D_O_K;
}

int updateThresholdSlider(void*, int d2) {
    // The blank keeps one- and two-digit numbers as wide as 100.
    std::snprintf(mouseThresholdDesc, sizeof mouseThresholdDesc, d2 <= 99 ? " %d" : "%d", d2);
    keyConfigDialog[keyThresholdTextRow].dp = mouseThresholdDesc;
    if (screen) {
        int obj = 0;
        dialog_message(&keyConfigDialog[keyThresholdTextRow], MSG_DRAW, 0, &obj);
    }
    if (dOConfig) dOConfig->getInputObj()->setControlThreshold(d2);
    return D_O_K;
}

bool moveArrow(int mickeyX, int mickeyY, int threshold) {
    // The arrow turns by the same rule as the aim in a battle.
    const aimTurn turn = turnAim(drawAngle, mickeyX, mickeyY, clampThreshold(threshold));
    if (!turn.moved) return false;
    drawAngle = turn.angle;
    if (turn.snapped) {
        thresholdColor = makecol(255, 255, 255);
        thresholdTimer = arrowWhiteTicks;
    } else if (thresholdTimer <= 0) {
        thresholdColor = makecol(0, 0, 0);
    }
    // One turn is all the display needs; slow circling must not run the angle away.
    drawAngle &= angleMask;
    return true;
}

int mouse_proc(int msg, DIALOG* d, int) {
    if (msg == MSG_IDLE) {
        if (tickPassed <= 0) return D_O_K;
        tickPassed = 0;
        // The white period only has to run down to zero.
        if (thresholdTimer > 0) --thresholdTimer;
        int mickeyX = 0, mickeyY = 0;
        pointerHold::readMickeys(mickeyX, mickeyY);
        if (moveArrow(mickeyX, mickeyY, keyConfigDialog[keySliderRow].d2)) object_message(d, MSG_DRAW, 0);
    } else if (msg == MSG_DRAW) {
        drawArrow(d);
    }
    return D_O_K;
}

// ---- Start dialog -------------------------------------------------------------

int startConfig() {
    selectCampaign(dOConfig ? dOConfig->getCampaignID() : campaignDemo);
    const int exitRow = runDialog(startConfigDialog, startGoRow);
    if (mainMsg == MENU_MSG_NEW_GAME) return D_CLOSE;
    backToMainMenu(exitRow, startMainMenuRow);
    redrawMenu(mainMenuDialog);
    return D_O_K;
}

// The campaign "GO!!!" starts is remembered for the next time.
int startGame() {
    mainMsg = MENU_MSG_NEW_GAME;
    // Written only when the choice changed: starting a game otherwise leaves the file alone.
    if (dOConfig && dOConfig->getCampaignID() != selectedCampaign()) {
        dOConfig->setCampaignID(selectedCampaign());
        dOConfig->saveConfig();
    }
    return D_CLOSE;
}

const char* campaign_listbox(int index, int* list_size) {
    if (index < 0) {
        if (list_size) *list_size = campaigns::count();
        return nullptr;
    }
    const campaignRow* row = campaigns::at(index);
    return row ? row->listText : nullptr;
}

namespace {

// The best-run lines are padded, so a shorter text drawn over a longer one leaves nothing of it.
void showBest(int campaign) {
    char line1[sizeof campaignBest1], line2[sizeof campaignBest2];
    scoreScreens::describeBest(campaign, line1, line2, sizeof line1);
    const int width = static_cast<int>(sizeof campaignBest1) - 1;
    std::snprintf(campaignBest1, sizeof campaignBest1, "%-*s", width, line1);
    std::snprintf(campaignBest2, sizeof campaignBest2, "%-*s", width, line2);
}

}  // namespace

void selectCampaign(int id) {
    int index = 0;
    for (int i = 0; i < campaigns::count(); ++i)
        if (campaigns::at(i)->id == campaigns::validID(id)) index = i;
    startConfigDialog[startListRow].d1 = index;
    startConfigDialog[startListRow].d2 = 0;  // the list scrolled to its top
    showBest(campaigns::at(index)->id);
}

int selectedCampaign() {
    const campaignRow* row = campaigns::at(startConfigDialog[startListRow].d1);
    return row ? row->id : campaignDemo;
}

int campaign_list_proc(int msg, DIALOG* d, int c) {
    const int before = d->d1;
    const int ret = d_list_proc(msg, d, c);
    if (d->d1 != before) {
        showBest(selectedCampaign());
        if (screen) {
            object_message(&startConfigDialog[startBestRow1], MSG_DRAW, 0);
            object_message(&startConfigDialog[startBestRow2], MSG_DRAW, 0);
        }
    }
    return ret;
}

int rizidi_select_proc(int msg, DIALOG* d, int c) {
    const int ret = d_radio_proc(msg, d, c);
    if (msg == MSG_CLICK) {
        showCharacter();
        DIALOG& picture = startConfigDialog[startPictureRow];
        if (screen && !(picture.flags & D_HIDDEN)) object_message(&picture, MSG_DRAW, 0);
        if (screen) object_message(&startConfigDialog[startDescRow], MSG_DRAW, 0);
    }
    return ret;
}
