#include "menus/config.h"

#include <cstdio>
#include <cstdlib>

#include "content/campaigns.h"
#include "display/dialogRunner.h"
#include "display/fitRule.h"
#include "display/gameScreen.h"
#include "display/presenter.h"
#include "events/eventSink.h"
#include "help/howToPlay.h"
#include "input/closeButton.h"
#include "input/inputObj.h"
#include "input/padInput.h"
#include "input/padMenuKeys.h"
#include "input/pointerHold.h"
#include "menus/keyNames.h"
#include "menus/menuState.h"
#include "shell/dataObj.h"
#include "shell/desktopFit.h"
#include "shell/videoSettings.h"

namespace {

const int keyWaitMs = 10;  // the key-binding wait looks for a key this often
const int padBindWaitMs = 5000;  // the pad-binding wait gives up after this long

// The white box in the middle of the screen that asks for a key or button.
// Centred on the screen actually shown, which is the configured mode unless
// start-up had to fall back to the safe one.
void showPrompt(const char* words) {
    BITMAP* canvas = gui_get_screen();
    if (!canvas || !screen) return;
    // Centred on the game's picture, the mode in use.
    const int cx = canvas->w / 2;
    const int cy = canvas->h / 2;
    const int paper = makecol(menuPaper.r, menuPaper.g, menuPaper.b);
    const int ink = makecol(menuForeground.r, menuForeground.g, menuForeground.b);
    rectfill(canvas, cx - promptHalfWidth, cy - promptHalfHeight, cx + promptHalfWidth, cy + promptHalfHeight, paper);
    rect(canvas, cx - promptHalfWidth, cy - promptHalfHeight, cx + promptHalfWidth, cy + promptHalfHeight, ink);
    textout_centre_ex(canvas, font, words, cx, cy - 5, ink, paper);
    presenter::present(true);
}

// What the player pushes on the pad: the button that chose the slot (A) must
// go up first, and the new one too before the menus read the pad again. Esc,
// the close button or the wait running out bind nothing.
padSource waitForPadPush(const padBindings& pad) {
    clear_keybuf();
    bool rested = false;
    for (int waited = 0; waited < padBindWaitMs; waited += keyWaitMs) {
        if (closeButton::pressed() || (keypressed() && (readkey() >> 8) == KEY_ESC)) break;
        padInput::poll(pad);
        const padSource s = padInput::pushed(pad);
        if (s.type == padSource::none) {
            rested = true;
        } else if (rested) {
            while (padInput::pushed(pad).type != padSource::none && !closeButton::pressed()) {
                rest(keyWaitMs);
                padInput::poll(pad);
            }
            return s;
        }
        presenter::presentSoon();
        rest(keyWaitMs);
    }
    return padSource();
}

const int defaultModeDepth = 16;
const int defaultModeCard = GFX_AUTODETECT_WINDOWED;
const int defaultModeWidth = 640;
const int defaultModeHeight = 480;

// A mode for the game's picture, shown as the player's scale and screen
// choices want it.
bool openGameScreen(const menuState& m, int card, int w, int h, int depth) {
    videoSettings* video = m.settings ? m.settings->getVideoSettings() : nullptr;
    const int choice = video ? video->getScaleChoice() : scaleAuto;
    return gameScreen::open(card, w, h, depth, choice, gameScreen::isFullscreen());
}

// Puts back the mode the menus were running in. If even that fails, falls
// back like start-up: the safe driver at 640x480, else text mode, a message
// and the end of the program, since there is no screen left to show a menu on.
void restorePreviousMode(menuState& m) {
    if (!openGameScreen(m, m.gfxCard, m.gfxWidth, m.gfxHeight, m.gfxDepth)) {
        set_color_depth(m.gfxDepth);
        if (!videoSettings::fallBackToSafeMode() || !gameScreen::adopt(SCREEN_W, SCREEN_H)) std::exit(0);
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

// ---- The controller -----------------------------------------------------------

config::config() : menus(new menuState()) {
    menuState::setActive(menus.get());
    resetMenuColors(get_color_depth());
    // The library's message boxes and mode selector draw their frame with
    // this row: through it the close button also ends them, which their
    // callers take as no answer.
    gui_shadow_box_proc = close_shadow_box_proc;
}

config::~config() {
    if (menuState::active() == menus.get()) menuState::setActive(nullptr);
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
        presenter::present(true);
    }
    activeMenus().centreAndColourAll();
}

void redrawMainMenu() { redrawMenu(activeMenus().mainMenu.data()); }

const padBindings& menuPad() {
    static const padBindings defaults;
    menuState* m = menuState::active();
    return m && m->settings ? m->settings->getPadBindings() : defaults;
}

// The pad as keys, for a dialog's opening and idle passes; Start presses the
// row the bridge's d1 names (0: none).
int padBridge(int msg, DIALOG* d) {
    if (msg == MSG_START) padMenuKeys::open(menuPad());
    if (msg != MSG_IDLE || !padMenuKeys::pump(menuPad()) || d->d1 <= 0 || !active_dialog) return D_O_K;
    return object_message(&active_dialog[d->d1], MSG_KEY, 0);
}

int close_yield_proc(int msg, DIALOG* d, int c) {
    if (msg == MSG_IDLE && closeButton::pressed()) {
        activeMenus().mainMsg = MENU_MSG_QUIT;
        return D_CLOSE;
    }
    // A key no other row wanted: the help key opens the page from any dialog.
    if (msg == MSG_XCHAR && (c >> 8) == howToPlay::openKey) return showHowToPlay() | D_USED_CHAR;
    const int pad = padBridge(msg, d);
    if (pad != D_O_K) return pad;
    return d_yield_proc(msg, d, c);
}

int showHowToPlay() {
    menuState& m = activeMenus();
    // The keys are known once the menus are prepared, before any dialog shows.
    BITMAP* canvas = gui_get_screen();
    if (!screen || !canvas || !m.keys) return D_O_K;
    const howToPlay::padView pad{&menuPad(), padName};
    howToPlay::draw(canvas, *m.keys, m.pictures, playerKeyName, pad);
    presenter::present(false);
    // Esc or the help key again; the close button ends the game from here too.
    clear_keybuf();
    for (;;) {
        if (closeButton::pressed()) {
            m.mainMsg = MENU_MSG_QUIT;
            return D_CLOSE;
        }
        if (keypressed()) {
            const int code = readkey() >> 8;
            if (code == KEY_ESC || code == howToPlay::openKey) break;
        }
        presenter::presentSoon();
        rest(keyWaitMs);
    }
    return D_REDRAW;
}

int close_shadow_box_proc(int msg, DIALOG* d, int c) {
    if (msg == MSG_IDLE && closeButton::pressed()) return D_CLOSE;
    // The library's own boxes (the mode selector) centre themselves on the
    // screen and never show the canvas: their frame, the first row, puts
    // them in the middle of the game's picture and shows it.
    if (msg == MSG_START) dialogRunner::centre(d);
    if (msg == MSG_IDLE) presenter::presentSoon();
    const int pad = padBridge(msg, d);
    if (pad != D_O_K) return pad;
    return d_shadow_box_proc(msg, d, c);
}

int quit() {
    if (dialogRunner::alert("Really Quit?", nullptr, nullptr, "&Yes", "&No", 'y', 'n') == 1) {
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
    dialogRunner::centre(dialog);
    return dialogRunner::run(dialog, focus);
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
    // The selector put back what it covered where the screen's middle is, not the canvas's.
    return D_REDRAW;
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
    if (fits) failed = !openGameScreen(m, card, w, h, depth);
    if (failed || depth == 8) {
        if (fits) restorePreviousMode(m);
        if (depth == 8)
            dialogRunner::alert("VORK does not support 8-bit color depth.", "Try a different color depth.", nullptr,
                                "&OK", nullptr, 'o', 0);
        else
            dialogRunner::alert("These graphics settings don't work.", "Try a different set.", nullptr, "&OK",
                                nullptr, 'o', 0);
        redrawMenu(m.graphics.data());
        return 0;
    }

    m.gfxCard = card;
    m.gfxWidth = w;
    m.gfxHeight = h;
    m.gfxDepth = depth;
    m.describeMode();
    resetMenuColors(depth);
    dialogRunner::alert("New graphics mode set!", nullptr, nullptr, "&OK", nullptr, 'o', 0);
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

// The next scale, shown at once; "Main Menu" saves it.
int pickScale() {
    menuState& m = activeMenus();
    videoSettings* video = m.settings ? m.settings->getVideoSettings() : nullptr;
    const int current = video ? video->getScaleChoice() : presenter::choice();
    const int choice = (fitRule::validChoice(current) + 1) % scaleChoiceCount;
    if (video) video->setScaleChoice(choice);
    m.describeScale(choice);
    if (screen) gameScreen::rescale(choice);
    return D_REDRAW;
}

int screenModeFilter(int card, int w, int h, int color_depth) {
    if (!videoSettings::usableDepth(color_depth) || !videoSettings::usableSide(w) || !videoSettings::usableSide(h))
        return 1;
    return modeFitsThisDesktop(card, w, h) ? 0 : 1;
}

// ---- Controls dialog ----------------------------------------------------------

int keyConfig() {
    const int exitRow = runDialog(activeMenus().controls.data(), keyMainMenuRow);
    backToMainMenu(exitRow, keyMainMenuRow);
    redrawMainMenu();
    return D_O_K;
}

int changeButton(int slot) {
    showPrompt("Press any key");
    // Every key counts, Esc and keys bound elsewhere included. The window's
    // close button leaves the dialog (and then the game) without a binding.
    while (!keypressed()) {
        if (closeButton::pressed()) return D_CLOSE;
        presenter::presentSoon();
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

int changePad(int slot) {
    menuState& m = activeMenus();
    if (!m.settings || !padInput::present()) return D_O_K;
    showPrompt("Push a button");
    const padSource s = waitForPadPush(m.settings->getPadBindings());
    padInput::hideFromDialogs();
    if (closeButton::pressed()) return D_CLOSE;
    if (s.type != padSource::none) {
        m.settings->getPadBindings().rebind(slot, 0, s);
        eventSink::current().report(evKeyRebound);
    }
    m.showPad();
    redrawMenu(m.controls.data());
    return D_O_K;
}

int updateDeadZoneSlider(void*, int d2) {
    menuState& m = activeMenus();
    if (!m.settings) return D_O_K;
    m.settings->getPadBindings().setDeadZone(d2);
    m.showPad();
    if (screen) {
        int obj = 0;
        dialog_message(&m.controls[keyPadDeadZoneTextRow], MSG_DRAW, 0, &obj);
        show_mouse(screen);
    }
    return D_O_K;
}

int defaultControls() {
    menuState& m = activeMenus();
    for (int slot = 0; slot < numKeyActions; ++slot) m.bindKey(slot, inputObj::defaultKey(slot));
    if (m.settings && m.keys) m.settings->getInputObj()->setKeyMap(m.keys);
    if (m.settings) m.settings->getPadBindings().restoreDefaults();
    m.showPad();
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
    }
    if (m.settings) m.settings->getInputObj()->setControlThreshold(d2);
    return D_O_K;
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
