#include "menus/menuState.h"

#include <array>
#include <cstdio>
#include <utility>

#include "content/campaigns.h"
#include "display/dialogRunner.h"
#include "display/fitRule.h"
#include "help/howToPlay.h"
#include "input/inputObj.h"
#include "menus/keyNames.h"
#include "menus/scoreScreens.h"
#include "menus/soundConfig.h"
#include "shell/dataObj.h"
#include "shell/datafilePicture.h"
#include "shell/pictureIds.h"
#include "shell/videoSettings.h"
#include "units/logicRate.h"
#include "units/vorkMath.h"

namespace {

const int arrowWhiteTicks = 5;
const int thresholdMax = inputObj::maxControlThreshold;

const fixed angleMask = (256 << 16) - 1;  // keeps an angle within one turn

const char* const rizidiDescription = "Rizidi is the overpowered 2nd-in-command of DiziRode' army.";

// The main menu's buttons, one below the other under the 320-pixel title,
// leaving a margin under the last on a 480-pixel screen.
const int mainButtonX = 100;
const int mainButtonWidth = 200;
const int mainButtonHeight = 18;
const int mainFirstButtonY = 324;
const int mainButtonStep = 23;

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
// The close button's and the pad's row, whose Start presses `startRow`.
DIALOG padRow(int startRow) {
    DIALOG d = row(close_yield_proc, 0, 0, 0, 0);
    d.d1 = startRow;
    return d;
}

// A button callback gets no arguments, so each slot's button has its own,
// which calls `change` with its slot.
template <int (*change)(int), int slot>
int changeSlot() {
    return change(slot);
}
template <int (*change)(int), int... slots>
std::array<int (*)(), sizeof...(slots)> slotCallbacks(std::integer_sequence<int, slots...>) {
    return {changeSlot<change, slots>...};
}

// The pad's half, left of the keyboard's: a button per slot, then the dead zone.
const int padBoxX = -200, padBoxWidth = 200, padBoxHeight = 305;
const int padButtonX = padBoxX + 5, padButtonWidth = padBoxWidth - 10;
const int padDeadZoneY = keyFirstButtonY + keyButtonStep * numPadSlots;

void addPadRows(std::vector<DIALOG>& d, char (*padText)[40], char* deadZoneText) {
    d.push_back(row(d_box_proc, padBoxX, 0, padBoxWidth, padBoxHeight));
    d.push_back(label(padButtonX, 5, "Gamepad"));
    static const auto changePads = slotCallbacks<changePad>(std::make_integer_sequence<int, numPadSlots>());
    for (int slot = 0; slot < numPadSlots; ++slot) {
        const int y = keyFirstButtonY + keyButtonStep * slot;
        d.push_back(button(padButtonX, y, padButtonWidth, keyButtonHeight, padText[slot], callback(changePads[slot])));
    }
    d.push_back(label(padButtonX, padDeadZoneY + 5, "Dead zone"));
    DIALOG slider = row(d_slider_proc, padButtonX + 80, padDeadZoneY, 70, keyButtonHeight);
    slider.d1 = maxPadDeadZone;
    slider.dp2 = callback(updateDeadZoneSlider);
    d.push_back(slider);
    d.push_back(row(d_rtext_proc, padBoxX + padBoxWidth - 5, padDeadZoneY + 5, 0, 0, deadZoneText));
}

// Colours are filled in by redrawMenu; picture rows stay hidden until their
// picture is known.
std::vector<DIALOG> mainMenuRows() {
    std::vector<DIALOG> d = {row(d_clear_proc, 0, 0, 0, 0), row(d_bitmap_proc, 0, 0, 0, 0)};
    d[mainTitleRow].flags = D_HIDDEN;
    const std::pair<const char*, void*> buttons[] = {
        {"Start", callback(startConfig)},   {"Graphics Settings", callback(gfxConfig)},
        {"Controls", callback(keyConfig)}, {"Sound", callback(soundConfig::open)},
        {"How to Play", callback(showHowToPlay)}, {"Quit", callback(quit)},
    };
    int y = mainFirstButtonY;
    for (const auto& b : buttons) {
        d.push_back(button(mainButtonX, y, mainButtonWidth, mainButtonHeight, b.first, b.second));
        y += mainButtonStep;
    }
    d.push_back(padRow(mainStartRow));
    d.push_back(endOfDialog());
    return d;
}

std::vector<DIALOG> graphicsRows(char* description, char* scale) {
    return {
        row(d_clear_proc, 0, 0, 0, 0),
        row(d_text_proc, 0, 0, 0, 0, description),
        button(0, 20, 200, 20, "Change Graphics Mode", callback(pickScreenMode)),
        button(0, 55, 200, 20, "Default", callback(pickDefaultScreenMode)),
        button(0, 125, 200, 20, "Main Menu", callback(gfxToMain)),
        button(0, 90, 200, 20, scale, callback(pickScale)),
        row(close_yield_proc, 0, 0, 0, 0),
        endOfDialog(),
    };
}

std::vector<DIALOG> controlsRows(char* thresholdText, char (*padText)[40], char* deadZoneText) {
    std::vector<DIALOG> d = {
        row(d_clear_proc, 0, 0, 0, 0),
        button(100, 285, 200, 20, "Main Menu", callback(gfxToMain)),
        row(d_box_proc, 0, 0, 200, 220),
    };
    static const auto changeButtons = slotCallbacks<changeButton>(std::make_integer_sequence<int, numKeyActions>());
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
    addPadRows(d, padText, deadZoneText);
    d.push_back(row(close_yield_proc, 0, 0, 0, 0));
    d.push_back(endOfDialog());
    return d;
}

std::vector<DIALOG> startRows(char* description, char* best1, char* best2, char* helpHint) {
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
        label(160, 60, helpHint),
        padRow(startGoRow),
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

}  // namespace

menuState::menuState()
    : mainMenu(mainMenuRows()),
      graphics(graphicsRows(gfxDescription, scaleDescription)),
      controls(controlsRows(mouseThresholdDesc, padText, deadZoneText)),
      start(startRows(charDesc, campaignBest1, campaignBest2, helpHint)) {
    std::snprintf(helpHint, sizeof helpHint, "%s", howToPlay::hint(playerKeyName).c_str());
    const int depths[] = {16, 24, 32};
    for (int i = 0; i < 3; ++i)
        colours[i] = {depths[i], packed(depths[i], menuForeground), packed(depths[i], menuMiddle),
                      packed(depths[i], menuBackground)};
}

// Releases what the menus made: the arrow canvas and the menu timer.
menuState::~menuState() {
    if (timerRunning) remove_int(incTick);
    if (thresholdTemp) destroy_bitmap(thresholdTemp);
}

menuState* menuState::active() { return activeState; }

void menuState::setActive(menuState* state) { activeState = state; }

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
    describeScale(video->getScaleChoice());
    resetMenuColors(gfxDepth);

    inputObj* input = d->getInputObj();
    keys = input->getKeyMap();
    for (int slot = 0; slot < numKeyActions && slot < static_cast<int>(keys->size()); ++slot)
        controls[keyFirstNameRow + 2 * slot].dp = text(keyName((*keys)[slot]));

    // The slider only spans 0..100; a threshold outside it from a hand-edited
    // file keeps its value until the slider is moved.
    std::snprintf(mouseThresholdDesc, sizeof mouseThresholdDesc, "%d", input->getControlThreshold());
    controls[keySliderRow].d2 = clampThreshold(input->getControlThreshold());
    showPad();

    // Without the library's timer (it is installed at start-up) the arrow
    // simply never moves.
    if (timer_driver && !timerRunning) timerRunning = install_int_ex(incTick, BPS_TO_TIMER(logicRate)) == 0;
    if (!thresholdTemp) thresholdTemp = create_bitmap(arrowCanvasSize, arrowCanvasSize);

    showCharacter();
}

void menuState::takePictures(DATAFILE* d) {
    pictures = d;
    setPictureRow(mainMenu[mainTitleRow], datafilePicture(d, picMenuTitle));
}

void menuState::showCharacter() {
    setPictureRow(start[startPictureRow], datafilePicture(pictures, picRizidiPortrait));
    std::snprintf(charDesc, sizeof charDesc, "%s", rizidiDescription);
}

void menuState::describeMode() {
    std::snprintf(gfxDescription, sizeof gfxDescription, "%dx%d at %d-bit color", gfxWidth, gfxHeight, gfxDepth);
}

void menuState::describeScale(int choice) {
    static const char* const names[scaleChoiceCount] = {"auto", "1x", "2x", "3x", "fit"};
    std::snprintf(scaleDescription, sizeof scaleDescription, "Scale: %s", names[fitRule::validChoice(choice)]);
}

void menuState::resetColours(int depth) {
    const guiColours* set = nullptr;
    for (const guiColours& c : colours)
        if (c.depth == depth) set = &c;
    if (!set) return;  // other depths keep whatever colours the GUI has
    gui_fg_color = set->fg;
    gui_mg_color = set->mg;
    gui_bg_color = set->bg;
}

void menuState::centreAndColourAll() {
    DIALOG* dialogs[] = {mainMenu.data(), graphics.data(), controls.data(), start.data(), soundConfigDialog};
    for (DIALOG* dialog : dialogs) dialogRunner::centre(dialog);
    for (DIALOG* dialog : dialogs) set_dialog_color(dialog, gui_fg_color, gui_bg_color);
}

const char* actionLabel(int slot) { return slot >= 0 && slot < numKeyActions ? actionLabels[slot] : ""; }

const char* padSlotLabel(int slot) {
    if (slot == slotMouseLeft) return "Fire";
    if (slot == slotMouseRight) return "Circle";
    return actionLabel(slot);
}

void menuState::showPad() {
    if (!settings) return;
    const padBindings& pad = settings->getPadBindings();
    for (int slot = 0; slot < numPadSlots; ++slot)
        std::snprintf(padText[slot], sizeof padText[slot], "%s: %s", padSlotLabel(slot),
                      padName(pad.source(slot, 0)).c_str());
    controls[keyPadDeadZoneRow].d2 = pad.deadZone();
    std::snprintf(deadZoneText, sizeof deadZoneText, "%d%%", pad.deadZone());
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
    blit(thresholdTemp, gui_get_screen(), 0, 0, d->x, d->y, d->w, d->h);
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
