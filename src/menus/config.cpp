#include "menus/config.h"

#include <array>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "content/campaigns.h"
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

// The main menu's buttons, one below the other under the 320-pixel title,
// leaving a margin under the last.
const int mainButtonX = 100;
const int mainButtonWidth = 200;
const int mainButtonHeight = 20;
const int mainFirstButtonY = 328;
const int mainButtonStep = 28;

// The Controls dialog's action rows: a button per slot, the key's name beside it.
const int keyButtonX = 10;
const int keyButtonWidth = 80;
const int keyButtonHeight = 20;
const int keyFirstButtonY = 20;
const int keyButtonStep = 25;
const int keyNameX = 115;
const int keyNameDown = 5;  // the name's text sits this far below its button's top

// The label of each action slot, in slot order.
const char* const actionLabels[numKeyActions] = {"Up", "Down", "Left", "Right", "Defense", "Restart", "Pause", "Exit"};
static_assert(actionUp == 0 && actionDefense == 4 && actionMenu == 5 && actionQuit == numKeyActions - 1,
              "the labels follow the slots");

// The one controller's menus; atomic because the menu timer reads it on the
// library's timer thread.
std::atomic<menuState*> activeState{nullptr};

// The library's dialog rows hold their texts and callbacks as void pointers.
void* text(const char* s) { return const_cast<char*>(s); }
template <typename F>
void* callback(F* f) {
    return reinterpret_cast<void*>(f);
}

DIALOG row(int (*proc)(int, DIALOG*, int), int x, int y, int w, int h, void* dp = nullptr) {
    return DIALOG{proc, x, y, w, h, 0, 0, 0, 0, 0, 0, dp, nullptr, nullptr};
}
DIALOG button(int x, int y, int w, int h, const char* label, void* onPress) {
    return DIALOG{my_button_proc, x, y, w, h, 0, 0, 0, D_EXIT, 0, 0, text(label), nullptr, onPress};
}
DIALOG label(int x, int y, const char* s) { return row(d_text_proc, x, y, 0, 0, text(s)); }
DIALOG endOfDialog() { return row(nullptr, 0, 0, 0, 0); }

// A button callback gets no arguments, so each slot's button has its own.
template <int slot>
int changeButtonOf() {
    return changeButton(slot);
}
template <int... slots>
std::array<int (*)(), sizeof...(slots)> changeButtonCallbacks(std::integer_sequence<int, slots...>) {
    return {changeButtonOf<slots>...};
}

// Colours are filled in by redrawMenu; picture rows stay hidden until their
// picture is known.
std::vector<DIALOG> mainMenuRows() {
    std::vector<DIALOG> d = {row(d_clear_proc, 0, 0, 0, 0), row(d_bitmap_proc, 0, 0, 0, 0)};
    d[mainTitleRow].flags = D_HIDDEN;
    const std::pair<const char*, void*> buttons[] = {
        {"Start", callback(startConfig)},   {"Graphics Settings", callback(gfxConfig)},
        {"Controls", callback(keyConfig)}, {"Sound", callback(soundConfig::open)},
        {"Quit", callback(quit)},
    };
    int y = mainFirstButtonY;
    for (const auto& b : buttons) {
        d.push_back(button(mainButtonX, y, mainButtonWidth, mainButtonHeight, b.first, b.second));
        y += mainButtonStep;
    }
    d.push_back(row(close_yield_proc, 0, 0, 0, 0));
    d.push_back(endOfDialog());
    return d;
}

std::vector<DIALOG> graphicsRows(char* description) {
    return {
        row(d_clear_proc, 0, 0, 0, 0),
        row(d_text_proc, 0, 0, 0, 0, description),
        button(0, 20, 200, 20, "Change Graphics Mode", callback(pickScreenMode)),
        button(0, 55, 200, 20, "Default", callback(pickDefaultScreenMode)),
        button(0, 90, 200, 20, "Main Menu", callback(gfxToMain)),
        row(close_yield_proc, 0, 0, 0, 0),
        endOfDialog(),
    };
}

std::vector<DIALOG> controlsRows(char* thresholdText) {
    std::vector<DIALOG> d = {
        row(d_clear_proc, 0, 0, 0, 0),
        button(100, 285, 200, 20, "Main Menu", callback(gfxToMain)),
        row(d_box_proc, 0, 0, 200, 220),
    };
    static const auto changeButtons = changeButtonCallbacks(std::make_integer_sequence<int, numKeyActions>());
    for (int slot = 0; slot < numKeyActions; ++slot) {
        const int y = keyFirstButtonY + keyButtonStep * slot;
        d.push_back(
            button(keyButtonX, y, keyButtonWidth, keyButtonHeight, actionLabel(slot), callback(changeButtons[slot])));
        d.push_back(label(keyNameX, y + keyNameDown, ""));
    }
    d.push_back(button(100, 260, 200, 20, "Default Controls", callback(defaultControls)));
    d.push_back(label(5, 5, "Keyboard"));
    d.push_back(row(d_box_proc, 200, 0, 200, 220));
    d.push_back(label(205, 5, "Mouse"));
    d.push_back(label(205, 25, "Sensitivity"));
    DIALOG slider = row(d_slider_proc, 205, 40, 160, 20);
    slider.d1 = thresholdMax;
    slider.dp2 = callback(updateThresholdSlider);
    d.push_back(slider);
    d.push_back(row(d_rtext_proc, 395, 45, 0, 0, thresholdText));
    d.push_back(row(mouse_proc, 225, 60, arrowCanvasSize, arrowCanvasSize));
    d.push_back(row(d_textbox_proc, 0, 220, 400, 35,
                    text("White arrow = above threshold. Black arrow = below threshold.")));
    d.push_back(row(close_yield_proc, 0, 0, 0, 0));
    d.push_back(endOfDialog());
    return d;
}

std::vector<DIALOG> startRows(char* description, char* best1, char* best2) {
    std::vector<DIALOG> d = {
        row(d_clear_proc, 0, 0, 0, 0),
        row(d_box_proc, 0, 0, 400, 200),
        row(d_box_proc, 0, 200, 400, 200),
        button(315, 355, 80, 40, "GO!!!", callback(startGame)),
        button(225, 375, 80, 20, "Main Menu", callback(gfxToMain)),
        row(d_bitmap_proc, 5, 25, 0, 0),
        row(d_textbox_proc, 160, 100, 230, 95, description),
        row(campaign_list_proc, 5, 220, 305, 150, callback(campaign_listbox)),
        label(5, 5, "Choose your Character"),
        label(5, 205, "Choose your Campaign"),
        // A round radio button (d2 0) of group 0 (d1).
        row(rizidi_select_proc, 160, 20, 160, 19, text("Rizidi")),
        row(d_text_proc, 5, 374, 0, 0, best1),
        row(d_text_proc, 5, 386, 0, 0, best2),
        row(close_yield_proc, 0, 0, 0, 0),
        endOfDialog(),
    };
    d[startPictureRow].flags = D_HIDDEN;
    return d;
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

int clampThreshold(int t) {
    if (t < 0) return 0;
    if (t > thresholdMax) return thresholdMax;
    return t;
}

int packed(int depth, menuColour c) {
    switch (depth) {
        case 16:
            return makecol16(c.r, c.g, c.b);
        case 24:
            return makecol24(c.r, c.g, c.b);
        default:
            return makecol32(c.r, c.g, c.b);
    }
}

// Puts back the mode the menus were running in. If even that fails, falls
// back like start-up: the safe driver at 640x480, else text mode, a message
// and the end of the program, since there is no screen left to show a menu on.
void restorePreviousMode(menuState& m) {
    set_color_depth(m.gfxDepth);
    if (set_gfx_mode(m.gfxCard, m.gfxWidth, m.gfxHeight, 0, 0) != 0) {
        if (!videoSettings::fallBackToSafeMode()) std::exit(0);
        // The menus now describe the safe mode, the screen in use.
        m.gfxCard = GFX_SAFE;
        m.gfxWidth = SCREEN_W;
        m.gfxHeight = SCREEN_H;
        m.describeMode();
        if (m.settings) m.settings->getVideoSettings()->setModeInUse(m.gfxCard, m.gfxWidth, m.gfxHeight);
    }
    resetMenuColors(get_color_depth());
}

}  // namespace

void centreDialog(DIALOG* dialog, int w, int h) {
    if (!dialog->proc) return;
    int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
    for (DIALOG* r = dialog; r->proc; ++r) {
        if (r->x < minX) minX = r->x;
        if (r->y < minY) minY = r->y;
        if (r->x + r->w > maxX) maxX = r->x + r->w;
        if (r->y + r->h > maxY) maxY = r->y + r->h;
    }
    const int dx = (w - (maxX - minX)) / 2 - minX;
    const int dy = (h - (maxY - minY)) / 2 - minY;
    for (DIALOG* r = dialog; r->proc; ++r) {
        r->x += dx;
        r->y += dy;
    }
}

// ---- The menus' state -----------------------------------------------------------

menuState::menuState()
    : mainMenu(mainMenuRows()),
      graphics(graphicsRows(gfxDescription)),
      controls(controlsRows(mouseThresholdDesc)),
      start(startRows(charDesc, campaignBest1, campaignBest2)) {
    bg16 = packed(16, menuBackground);
    fg16 = packed(16, menuForeground);
    mg16 = packed(16, menuMiddle);
    bg24 = packed(24, menuBackground);
    fg24 = packed(24, menuForeground);
    mg24 = packed(24, menuMiddle);
    bg32 = packed(32, menuBackground);
    fg32 = packed(32, menuForeground);
    mg32 = packed(32, menuMiddle);
}

menuState::~menuState() {
    if (thresholdTemp) destroy_bitmap(thresholdTemp);
}

menuState* menuState::active() { return activeState; }

menuState& activeMenus() { return *menuState::active(); }

void menuState::prepare(dataObj* d) {
    settings = d;

    videoSettings* video = d->getVideoSettings();
    // The mode on the screen, which after start-up's fall-back is not the
    // configured one.
    gfxWidth = video->getScreenWidth();
    gfxHeight = video->getScreenHeight();
    gfxDepth = video->getColorDepth();
    gfxCard = video->getDriverInUse();
    describeMode();
    resetMenuColors(gfxDepth);

    inputObj* input = d->getInputObj();
    keys = input->getKeyMap();
    for (int slot = 0; slot < numKeyActions && slot < static_cast<int>(keys->size()); ++slot)
        controls[keyFirstNameRow + 2 * slot].dp = text(keyName((*keys)[slot]));

    // The slider only spans 0..100; a threshold outside it from a hand-edited
    // file keeps its value until the slider is moved.
    std::snprintf(mouseThresholdDesc, sizeof mouseThresholdDesc, "%d", input->getControlThreshold());
    controls[keySliderRow].d2 = clampThreshold(input->getControlThreshold());

    // Without the library's timer (it is installed at start-up) the arrow
    // simply never moves.
    if (timer_driver && !timerRunning) timerRunning = install_int_ex(incTick, menuTimerTicks) == 0;
    if (!thresholdTemp) thresholdTemp = create_bitmap(arrowCanvasSize, arrowCanvasSize);

    if (!pictures) pictures = d->getDatafile();
    showCharacter();
}

void menuState::takePictures(DATAFILE* d) {
    pictures = d;
    title = dataObj::getPic(d, picMenuTitle);
    setPictureRow(mainMenu[mainTitleRow], title);
}

void menuState::showCharacter() {
    setPictureRow(start[startPictureRow], dataObj::getPic(pictures, picRizidiPortrait));
    std::snprintf(charDesc, sizeof charDesc, "%s", rizidiDescription);
}

void menuState::describeMode() {
    std::snprintf(gfxDescription, sizeof gfxDescription, "%dx%d at %d-bit color", gfxWidth, gfxHeight, gfxDepth);
}

void menuState::resetColours(int depth) {
    switch (depth) {
        case 16:
            gui_fg_color = fg16;
            gui_mg_color = mg16;
            gui_bg_color = bg16;
            break;
        case 24:
            gui_fg_color = fg24;
            gui_mg_color = mg24;
            gui_bg_color = bg24;
            break;
        case 32:
            gui_fg_color = fg32;
            gui_mg_color = mg32;
            gui_bg_color = bg32;
            break;
        default:
            break;  // other depths keep whatever colours the GUI has
    }
}

void menuState::centreAndColourAll() {
    DIALOG* dialogs[] = {mainMenu.data(), graphics.data(), controls.data(), start.data(), soundConfigDialog};
    for (DIALOG* dialog : dialogs) centreDialog(dialog, SCREEN_W, SCREEN_H);
    for (DIALOG* dialog : dialogs) set_dialog_color(dialog, gui_fg_color, gui_bg_color);
}

// ---- The controller -----------------------------------------------------------

config::config() : menus(new menuState()) {
    activeState = menus.get();
    resetMenuColors(get_color_depth());
    // The library's message boxes and mode selector draw their frame with
    // this row: through it the close button also ends them, which their
    // callers take as no answer.
    gui_shadow_box_proc = close_shadow_box_proc;
}

config::~config() {
    if (menus->timerRunning) remove_int(incTick);
    menus->timerRunning = false;
    if (activeState == menus.get()) activeState = nullptr;
}

void config::setGfx(DATAFILE* d) { menus->takePictures(d); }

int config::go(dataObj* d) {
    if (d && !menus->settings) menus->prepare(d);
    if (!d) resetMenuColors(get_color_depth());
    menus->mainMsg = MENU_MSG_SHOW_MENU;
    eventSink::current().setScene(sceneMenu);
    // The pointer is the player's in the menus.
    pointerHold::hold(false);
    runDialog(menus->mainMenu.data(), mainStartRow);
    return menus->mainMsg;
}

// ---- Main menu --------------------------------------------------------------

void incTick() {
    if (menuState* m = menuState::active()) ++m->tickPassed;
}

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
    activeMenus().resetColours(depth);
    redrawMenu(nullptr);
}

void redrawMenu(DIALOG* d) {
    if (d && screen) {
        int obj = 0;
        dialog_message(d, MSG_DRAW, 0, &obj);
        show_mouse(screen);
    }
    activeMenus().centreAndColourAll();
}

void redrawMainMenu() { redrawMenu(activeMenus().mainMenu.data()); }

int close_yield_proc(int msg, DIALOG* d, int c) {
    if (msg == MSG_IDLE && closeButton::pressed()) {
        activeMenus().mainMsg = MENU_MSG_QUIT;
        return D_CLOSE;
    }
    return d_yield_proc(msg, d, c);
}

int close_shadow_box_proc(int msg, DIALOG* d, int c) {
    if (msg == MSG_IDLE && closeButton::pressed()) return D_CLOSE;
    return d_shadow_box_proc(msg, d, c);
}

int quit() {
    if (alert("Really Quit?", nullptr, nullptr, "&Yes", "&No", 'y', 'n') == 1) {
        activeMenus().mainMsg = MENU_MSG_QUIT;
        return D_CLOSE;
    }
    activeMenus().mainMsg = MENU_MSG_SHOW_MENU;
    return D_O_K;
}

int gfxToMain() {
    if (dataObj* settings = activeMenus().settings) settings->saveConfig();
    return D_CLOSE;
}

// A dialog acts only on keys pressed while it shows: the battle never reads
// the keyboard buffer, and what it left there would press the dialog's
// buttons (Space on "Start", then "GO!!!").
int runDialog(DIALOG* dialog, int focus) {
    clear_keybuf();
    centreDialog(dialog, SCREEN_W, SCREEN_H);
    return do_dialog(dialog, focus);
}

// Every way back from a settings dialog to the main menu saves, as its "Main
// Menu" button does (which has saved already).
void backToMainMenu(int exitRow, int mainMenuRow) {
    dataObj* settings = activeMenus().settings;
    if (exitRow != mainMenuRow && settings) settings->saveConfig();
}

// ---- Graphics dialog ----------------------------------------------------------

int gfxConfig() {
    const int exitRow = runDialog(activeMenus().graphics.data(), gfxMainMenuRow);
    backToMainMenu(exitRow, gfxMainMenuRow);
    redrawMenu(nullptr);
    redrawMainMenu();
    return D_O_K;
}

int pickScreenMode() {
    menuState& m = activeMenus();
    int card = m.gfxCard, w = m.gfxWidth, h = m.gfxHeight, depth = m.gfxDepth;
    // A confirmed selector can still name no driver when the filter left no
    // mode. The window's close button ends the selector as if confirmed:
    // that is no choice.
    if (gfx_mode_select_filter(&card, &w, &h, &depth, screenModeFilter) && card != GFX_NONE &&
        !closeButton::pressed())
        tryToSwitchMode(depth, card, w, h);
    return D_O_K;
}

int pickDefaultScreenMode() {
    tryToSwitchMode(defaultModeDepth, defaultModeCard, defaultModeWidth, defaultModeHeight);
    activeMenus().describeMode();
    resetMenuColors(activeMenus().gfxDepth);
    return D_O_K;
}

int tryToSwitchMode(int depth, int card, int w, int h) {
    menuState& m = activeMenus();
    // A window larger than the desktop is refused like a mode that fails,
    // without touching the screen.
    const bool fits = modeFitsThisDesktop(card, w, h);
    bool failed = !fits;
    if (fits) {
        set_color_depth(depth);
        failed = set_gfx_mode(card, w, h, 0, 0) != 0;
    }
    if (failed || depth == 8) {
        if (fits) restorePreviousMode(m);
        if (depth == 8)
            alert("VORK does not support 8-bit color depth.", "Try a different color depth.", nullptr, "&OK", nullptr,
                  'o', 0);
        else
            alert("These graphics settings don't work.", "Try a different set.", nullptr, "&OK", nullptr, 'o', 0);
        redrawMenu(m.graphics.data());
        show_mouse(screen);
        return 0;
    }

    m.gfxCard = card;
    m.gfxWidth = w;
    m.gfxHeight = h;
    m.gfxDepth = depth;
    m.describeMode();
    resetMenuColors(depth);
    alert("New graphics mode set!", nullptr, nullptr, "&OK", nullptr, 'o', 0);
    if (m.settings) {
        videoSettings* video = m.settings->getVideoSettings();
        video->setResolution(w, h);
        video->setColorDepth(depth);
        video->setGfxDriver(card);
        video->setModeInUse(card, w, h);
    }
    redrawMenu(m.graphics.data());
    return 0;
}

int screenModeFilter(int card, int w, int h, int color_depth) {
    if (color_depth == 8 || w < videoSettings::smallestSide || h < videoSettings::smallestSide) return 1;
    return modeFitsThisDesktop(card, w, h) ? 0 : 1;
}

// ---- Controls dialog ----------------------------------------------------------

const char* actionLabel(int slot) { return slot >= 0 && slot < numKeyActions ? actionLabels[slot] : ""; }

int keyConfig() {
    const int exitRow = runDialog(activeMenus().controls.data(), keyMainMenuRow);
    backToMainMenu(exitRow, keyMainMenuRow);
    redrawMainMenu();
    return D_O_K;
}

int changeButton(int slot) {
    if (screen) {
        // Centred on the screen actually shown, which is the configured mode
        // unless start-up had to fall back to the safe one.
        const int cx = SCREEN_W / 2;
        const int cy = SCREEN_H / 2;
        const int paper = makecol(menuPaper.r, menuPaper.g, menuPaper.b);
        const int ink = makecol(menuForeground.r, menuForeground.g, menuForeground.b);
        scare_mouse();
        rectfill(screen, cx - promptHalfWidth, cy - promptHalfHeight, cx + promptHalfWidth, cy + promptHalfHeight,
                 paper);
        rect(screen, cx - promptHalfWidth, cy - promptHalfHeight, cx + promptHalfWidth, cy + promptHalfHeight, ink);
        textout_centre_ex(screen, font, "Press any key", cx, cy - 5, ink, paper);
        unscare_mouse();
    }
    // Every key counts, Esc and keys bound elsewhere included. The window's
    // close button leaves the dialog (and then the game) without a binding.
    while (!keypressed()) {
        if (closeButton::pressed()) return D_CLOSE;
        rest(keyWaitMs);
    }
    const int code = readkey() >> 8;
    menuState& m = activeMenus();
    m.rebindKey(slot, code);
    eventSink::current().report(evKeyRebound);
    if (m.settings && m.keys) m.settings->getInputObj()->setKeyMap(m.keys);
    redrawMenu(m.controls.data());
    return D_O_K;
}

void menuState::bindKey(int slot, int code) {
    if (slot < 0 || slot >= numKeyActions) return;
    controls[keyFirstNameRow + 2 * slot].dp = text(keyName(code));
    if (keys && slot < static_cast<int>(keys->size())) (*keys)[slot] = code;
}

void menuState::rebindKey(int slot, int code) {
    if (slot < 0 || slot >= numKeyActions || !keys || slot >= static_cast<int>(keys->size())) return;
    const int oldCode = (*keys)[slot];
    for (int other = 0; other < numKeyActions && other < static_cast<int>(keys->size()); ++other)
        if (other != slot && (*keys)[other] == code) bindKey(other, oldCode);
    bindKey(slot, code);
}

int defaultControls() {
    menuState& m = activeMenus();
    for (int slot = 0; slot < numKeyActions; ++slot) m.bindKey(slot, inputObj::defaultKey(slot));
    if (m.settings && m.keys) m.settings->getInputObj()->setKeyMap(m.keys);
    redrawMenu(m.controls.data());
    return D_O_K;
}

int updateThresholdSlider(void*, int d2) {
    menuState& m = activeMenus();
    // The blank keeps one- and two-digit numbers as wide as 100.
    std::snprintf(m.mouseThresholdDesc, sizeof m.mouseThresholdDesc, d2 <= 99 ? " %d" : "%d", d2);
    if (screen) {
        int obj = 0;
        dialog_message(&m.controls[keyThresholdTextRow], MSG_DRAW, 0, &obj);
        show_mouse(screen);
    }
    if (m.settings) m.settings->getInputObj()->setControlThreshold(d2);
    return D_O_K;
}

bool menuState::moveArrow(int mickeyX, int mickeyY, int threshold) {
    // The arrow turns by the same rule as the aim in a battle.
    const aimTurn turn = turnAim(drawAngle, mickeyX, mickeyY, clampThreshold(threshold));
    if (!turn.moved) return false;
    drawAngle = turn.angle;
    if (turn.snapped) {
        thresholdColor = makecol(menuPaper.r, menuPaper.g, menuPaper.b);
        thresholdTimer = arrowWhiteTicks;
    } else if (thresholdTimer <= 0) {
        thresholdColor = makecol(menuForeground.r, menuForeground.g, menuForeground.b);
    }
    // One turn is all the display needs; slow circling must not run the angle away.
    drawAngle &= angleMask;
    return true;
}

// The arrow display's canvas follows the screen's colour depth, so the
// colours packed for the current depth draw correctly on it.
void menuState::drawArrow(DIALOG* d) {
    if (thresholdTemp && screen && bitmap_color_depth(thresholdTemp) != bitmap_color_depth(screen)) {
        destroy_bitmap(thresholdTemp);
        thresholdTemp = create_bitmap(arrowCanvasSize, arrowCanvasSize);
    }
    if (!thresholdTemp || !screen) return;
    clear_to_color(thresholdTemp, makecol(menuMiddle.r, menuMiddle.g, menuMiddle.b));
    const int r = d->w / 3;
    const int cx = d->w / 2;
    const int cy = d->h / 2;
    line(thresholdTemp, cx, cy, cx + fixtoi(fixsin(drawAngle) * r), cy - fixtoi(fixcos(drawAngle) * r),
         thresholdColor);
    blit(thresholdTemp, screen, 0, 0, d->x, d->y, d->w, d->h);
}

int mouse_proc(int msg, DIALOG* d, int) {
    menuState& m = activeMenus();
    if (msg == MSG_IDLE) {
        if (m.tickPassed <= 0) return D_O_K;
        m.tickPassed = 0;
        // The white period only has to run down to zero.
        if (m.thresholdTimer > 0) --m.thresholdTimer;
        int mickeyX = 0, mickeyY = 0;
        pointerHold::readMickeys(mickeyX, mickeyY);
        if (m.moveArrow(mickeyX, mickeyY, m.controls[keySliderRow].d2)) object_message(d, MSG_DRAW, 0);
    } else if (msg == MSG_DRAW) {
        m.drawArrow(d);
    }
    return D_O_K;
}

// ---- Start dialog -------------------------------------------------------------

int startConfig() {
    menuState& m = activeMenus();
    m.selectCampaign(m.settings ? m.settings->getCampaignID() : campaignDemo);
    const int exitRow = runDialog(m.start.data(), startGoRow);
    if (m.mainMsg == MENU_MSG_NEW_GAME) return D_CLOSE;
    backToMainMenu(exitRow, startMainMenuRow);
    redrawMainMenu();
    return D_O_K;
}

// The campaign "GO!!!" starts is remembered for the next time.
int startGame() {
    menuState& m = activeMenus();
    m.mainMsg = MENU_MSG_NEW_GAME;
    // Written only when the choice changed: starting a game otherwise leaves the file alone.
    if (m.settings && m.settings->getCampaignID() != m.selectedCampaign()) {
        m.settings->setCampaignID(m.selectedCampaign());
        m.settings->saveConfig();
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

// The best-run lines are padded, so a shorter text drawn over a longer one leaves nothing of it.
void menuState::showBest(int campaign) {
    char line1[sizeof campaignBest1], line2[sizeof campaignBest2];
    scoreScreens::describeBest(campaign, line1, line2, sizeof line1);
    const int width = static_cast<int>(sizeof campaignBest1) - 1;
    std::snprintf(campaignBest1, sizeof campaignBest1, "%-*s", width, line1);
    std::snprintf(campaignBest2, sizeof campaignBest2, "%-*s", width, line2);
}

void menuState::selectCampaign(int id) {
    int index = 0;
    for (int i = 0; i < campaigns::count(); ++i)
        if (campaigns::at(i)->id == campaigns::validID(id)) index = i;
    start[startListRow].d1 = index;
    start[startListRow].d2 = 0;  // the list scrolled to its top
    showBest(campaigns::at(index)->id);
}

int menuState::selectedCampaign() {
    const campaignRow* row = campaigns::at(start[startListRow].d1);
    return row ? row->id : campaignDemo;
}

int campaign_list_proc(int msg, DIALOG* d, int c) {
    menuState& m = activeMenus();
    const int before = d->d1;
    const int ret = d_list_proc(msg, d, c);
    if (d->d1 != before) {
        m.showBest(m.selectedCampaign());
        if (screen) {
            object_message(&m.start[startBestRow1], MSG_DRAW, 0);
            object_message(&m.start[startBestRow2], MSG_DRAW, 0);
        }
    }
    return ret;
}

int rizidi_select_proc(int msg, DIALOG* d, int c) {
    const int ret = d_radio_proc(msg, d, c);
    if (msg == MSG_CLICK) {
        menuState& m = activeMenus();
        m.showCharacter();
        DIALOG& picture = m.start[startPictureRow];
        if (screen && !(picture.flags & D_HIDDEN)) object_message(&picture, MSG_DRAW, 0);
        if (screen) object_message(&m.start[startDescRow], MSG_DRAW, 0);
    }
    return ret;
}
