#ifndef VORK_MENUS_MENUSTATE_H
#define VORK_MENUS_MENUSTATE_H

// The menus' state and dialogs, owned by the menu controller (config), and
// the dialog procedures and callbacks that act on them. Shared by the menu
// modules, their tests and the window tests' geometry helper; the rest of the
// game knows the menus by the config class.

#include <allegro.h>

#include <atomic>
#include <vector>

#include "input/inputObj.h"
#include "input/padBindings.h"
#include "menus/config.h"

// ---- Published geometry and colours --------------------------------------------
// The window tests take these from the game (tests/e2e/geometry.cpp) rather
// than keeping copies.

struct menuColour {
    int r, g, b;
};
const menuColour menuBackground{192, 192, 192};
const menuColour menuForeground{0, 0, 0};
const menuColour menuMiddle{128, 128, 128};
// The "Press any key" box and the arrow's fast colour.
const menuColour menuPaper{255, 255, 255};
// The bar behind the new run in the high-score table.
const menuColour scoreMark{255, 220, 64};

// Rows the code relies on, by dialog. The main menu's buttons are rows 2 to 7
// from top to bottom, the order a player reads them in.
const int mainTitleRow = 1;
const int mainStartRow = 2;
const int mainGraphicsRow = 3;
const int mainControlsRow = 4;
const int mainSoundRow = 5;
const int mainHelpRow = 6;
const int mainQuitRow = 7;
const int gfxDescriptionRow = 1;
const int gfxChangeModeRow = 2;
const int gfxDefaultRow = 3;
const int gfxMainMenuRow = 4;
const int gfxScaleRow = 5;  // between "Default" and "Main Menu" on the screen
const int keyMainMenuRow = 1;
const int keyBoardRow = 2;        // the keyboard half's frame
const int keyFirstButtonRow = 3;  // slot s has its button in row 3 + 2 s ...
const int keyFirstNameRow = 4;    // ... and its key's name in row 4 + 2 s
const int keyDefaultRow = keyFirstButtonRow + 2 * numKeyActions;
const int keyMouseBoxRow = 21;
const int keySliderRow = 24;
const int keyThresholdTextRow = 25;
const int keyArrowRow = 26;
// The pad's half: slot s's button in row keyPadFirstRow + s, then the dead zone.
const int keyPadBoxRow = 28;
const int keyPadFirstRow = 30;
const int keyPadDeadZoneRow = keyPadFirstRow + numPadSlots + 1;
const int keyPadDeadZoneTextRow = keyPadDeadZoneRow + 1;
const int startFrameRow = 1;
const int startCampaignFrameRow = 2;
const int startGoRow = 3;
const int startMainMenuRow = 4;
const int startPictureRow = 5;
const int startDescRow = 6;
const int startListRow = 7;
const int startRizidiRow = 10;
const int startBestRow1 = 11;
const int startBestRow2 = 12;
const int startHelpRow = 13;  // "F1: how to play"

const int arrowCanvasSize = 150;

// The "Press any key" box: centred on the screen, this far out from its middle.
const int promptHalfWidth = 60;
const int promptHalfHeight = 10;

// ---- The menus' state ----------------------------------------------------------

class menuState {
public:
    menuState();
    ~menuState();
    menuState(const menuState&) = delete;
    menuState& operator=(const menuState&) = delete;

    // The menus the dialogs' callbacks act on: those of the living
    // controller. The library calls dialog procedures, button callbacks and
    // timer callbacks with no pointer of ours (a row's dp fields hold its
    // text and callbacks), so they find their menus here. Null while no
    // controller lives.
    static menuState* active();

    // The first visit's set-up from the settings object.
    void prepare(dataObj* d);
    // The title picture and the start dialog's picture from a datafile.
    void takePictures(DATAFILE* d);
    void resetColours(int depth);
    // Centres every dialog on the game's picture and gives it the GUI's colours.
    void centreAndColourAll();
    void describeMode();
    // The scale button's text for a scale choice.
    void describeScale(int choice);

    // Stores a key code in a slot and shows its name; other slots change nothing.
    void bindKey(int slot, int code);
    // Binds the key the player chose. An action that had that key takes the
    // slot's old one, so no two actions share a key the player picked.
    void rebindKey(int slot, int code);
    // Turns the arrow for one mouse movement; false when the movement is too
    // short to count (nothing changed, no redraw needed).
    bool moveArrow(int mickeyX, int mickeyY, int threshold);
    void drawArrow(DIALOG* d);

    // Selects a campaign in the list (an id without one selects the first) and shows its best run.
    void selectCampaign(int id);
    // The campaign the list has selected.
    int selectedCampaign();
    void showBest(int campaign);
    void showCharacter();

    // The top-level state the main menu returns.
    int mainMsg = MENU_MSG_SHOW_MENU;
    dataObj* settings = nullptr;
    // The datafile the menus take their pictures from: the first one loaded,
    // which stays in memory while later games load their own copies.
    DATAFILE* pictures = nullptr;
    // Menu ticks counted by the menu timer, logicRate a second.
    std::atomic<int> tickPassed{0};
    bool timerRunning = false;

    // The GUI colours for 16, 24 and 32 bits, packed when the menus are made.
    struct guiColours {
        int depth, fg, mg, bg;
    };
    guiColours colours[3];

    // The menu's copy of the graphics mode in use.
    int gfxWidth = 640, gfxHeight = 480, gfxDepth = 24, gfxCard = GFX_AUTODETECT_WINDOWED;
    char gfxDescription[96] = "";
    // The scale button's text, "Scale: " and the choice.
    char scaleDescription[32] = "Scale: auto";

    // Controls: the live key map, the threshold's text and the arrow display.
    std::vector<int>* keys = nullptr;
    char mouseThresholdDesc[96] = "";
    BITMAP* thresholdTemp = nullptr;
    fixed drawAngle = 0;
    int thresholdColor = 0;
    int thresholdTimer = 0;

    // Controls, the pad's half: each slot's button text and the dead zone's number.
    char padText[numPadSlots][40] = {};
    char deadZoneText[8] = "";
    // Shows the pad's bindings and dead zone.
    void showPad();

    // Start: the character's description and the selected campaign's best
    // run, two lines below its list, at most 26 characters each to stay clear
    // of the buttons.
    char charDesc[96] = "";
    char campaignBest1[27] = "";
    char campaignBest2[27] = "";
    // The start dialog's line that names the help key.
    char helpHint[32] = "";

    // The four dialogs; their rows point into this object.
    std::vector<DIALOG> mainMenu, graphics, controls, start;

private:
    friend class config;
    // Made active by the controller that owns them, for its lifetime.
    static void setActive(menuState* state);
};

// The active menus (see menuState::active); the callbacks only run while a
// controller lives.
menuState& activeMenus();

// ---- Main menu --------------------------------------------------------------

// Menu timer, logicRate times a second.
void incTick();
// A button that calls the row's dp3 callback when pressed and returns its result.
int my_button_proc(int msg, DIALOG* d, int c);
void resetMenuColors(int depth);
void redrawMenu(DIALOG* d);
// Redraws the main menu after a sub-dialog.
void redrawMainMenu();
// Gives the processor away while a dialog idles, like the library's yield
// row, and closes the dialog (as a confirmed Quit) once the window's close
// button was pressed. It also gives the pad's menu keys to the dialog; its
// d1 names the row the pad's Start presses (0: none).
int close_yield_proc(int msg, DIALOG* d, int c);
// The frame of the library's message boxes, which closes them the same way
// and brings them the pad's keys.
int close_shadow_box_proc(int msg, DIALOG* d, int c);
// The how-to-play page over the whole screen until Esc or the help key;
// returns D_REDRAW for the dialog under it (D_CLOSE as a confirmed Quit when
// the window's close button was pressed).
int showHowToPlay();
// The pad's bindings the menus read.
const padBindings& menuPad();
int quit();
int gfxToMain();
// Runs a dialog that acts only on keys pressed while it shows; returns the
// row that closed it, -1 for Esc.
int runDialog(DIALOG* dialog, int focus);
// Saves unless the dialog was left through its "Main Menu" row, which has.
void backToMainMenu(int exitRow, int mainMenuRow);

// ---- Graphics dialog ----------------------------------------------------------

int gfxConfig();
int pickScreenMode();
int pickDefaultScreenMode();
int tryToSwitchMode(int depth, int card, int w, int h);
int screenModeFilter(int card, int w, int h, int color_depth);
// The scale button: auto, 1x, 2x, 3x, fit and round again.
int pickScale();

// ---- Controls dialog ----------------------------------------------------------

// The Controls dialog's button label of each action slot.
const char* actionLabel(int slot);
int keyConfig();
int changeButton(int slot);
int defaultControls();
int updateThresholdSlider(void* dp3, int d2);
// The pad's half: the label of a pad slot (the key actions', "Fire",
// "Circle"), binding a slot to what the player pushes, the dead zone.
const char* padSlotLabel(int slot);
int changePad(int slot);
int updateDeadZoneSlider(void* dp3, int d2);
int mouse_proc(int msg, DIALOG* d, int c);

// ---- Start dialog -------------------------------------------------------------

int startConfig();
int startGame();
const char* campaign_listbox(int index, int* list_size);
// The campaign list: the library's list, which also shows the best run of
// the campaign it selects.
int campaign_list_proc(int msg, DIALOG* d, int c);
int rizidi_select_proc(int msg, DIALOG* d, int c);

#endif
