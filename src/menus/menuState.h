#ifndef VORK_MENUS_MENUSTATE_H
#define VORK_MENUS_MENUSTATE_H

// The menus' own state, dialogs and callbacks, shared by the menu modules and
// their tests only; the rest of the game knows the menus by the config class.

#include <allegro.h>

#include <atomic>
#include <vector>

#include "menus/config.h"

// ---- Shared menu state ----------------------------------------------------

extern int mainMsg;
extern dataObj* dOConfig;
extern BITMAP* title;
extern int titlePicPos;
extern std::atomic<int> tickPassed;

extern int menuBgColor16, menuFgColor16, menuMgColor16;
extern int menuBgColor24, menuFgColor24, menuMgColor24;
extern int menuBgColor32, menuFgColor32, menuMgColor32;

// The menu's copy of the graphics mode in use.
extern int gfxWidth, gfxHeight, gfxDepth, gfxCard;
extern char gfxDescription[96];
// The scale button's text, "Scale: " and the choice.
extern char scaleDescription[32];

// Controls dialog state.
extern std::vector<int>* keys;
extern char mouseThresholdDesc[96];
extern BITMAP* thresholdTemp;
extern fixed drawAngle;
extern int thresholdColor;
extern int thresholdTimer;

// Start dialog state.
extern char charDesc[96];
extern const char* campaignStrings[8];
// The selected campaign's best run, two lines below its list, at most 26
// characters each to stay clear of the buttons.
extern char campaignBest1[27];
extern char campaignBest2[27];

// The four dialogs. Row numbers the code relies on are named below.
extern DIALOG mainMenuDialog[];
extern DIALOG gfxConfigDialog[];
extern DIALOG keyConfigDialog[];
extern DIALOG startConfigDialog[];

const int mainStartRow = 2;
const int mainSoundRow = 7;
const int gfxMainMenuRow = 4;
const int keyMainMenuRow = 1;
const int keyFirstNameRow = 4;  // slot s is named in row 4 + 2 s
const int keySliderRow = 24;
const int keyThresholdTextRow = 25;
const int keyArrowRow = 26;
const int startGoRow = 3;
const int startMainMenuRow = 4;
const int startPictureRow = 5;
const int startDescRow = 6;
const int startListRow = 7;
const int startRizidiRow = 10;
const int startBestRow1 = 11;
const int startBestRow2 = 12;

const int arrowCanvasSize = 150;

// ---- Main menu --------------------------------------------------------------

// The first visit's set-up of the menus from the settings object.
void prepareMenus(dataObj* d);
// Menu timer, 30 times a second.
void incTick();
// A button that calls the row's dp3 callback when pressed and returns its result.
int my_button_proc(int msg, DIALOG* d, int c);
void resetMenuColors(int depth);
void redrawMenu(DIALOG* d);
// Gives the processor away while a dialog idles, like the library's yield
// row, and closes the dialog (as a confirmed Quit) once the window's close
// button was pressed.
int close_yield_proc(int msg, DIALOG* d, int c);
// The frame of the library's message boxes, which closes them the same way.
int close_shadow_box_proc(int msg, DIALOG* d, int c);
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

int keyConfig();
int changeButtonUp();
int changeButtonDown();
int changeButtonLeft();
int changeButtonRight();
int changeButtonDefense();
int changeButtonMenu();
int changeButtonPause();
int changeButtonQuit();
int changeButton(int slot);
// Stores a key code in a slot and shows its name; other slots change nothing.
void bindKey(int slot, int code);
// Binds the key the player chose. An action that had that key takes the
// slot's old one, so no two actions share a key the player picked.
void rebindKey(int slot, int code);
int defaultControls();
int updateThresholdSlider(void* dp3, int d2);
// Turns the arrow for one mouse movement; false when the movement is too
// short to count (nothing changed, no redraw needed).
bool moveArrow(int mickeyX, int mickeyY, int threshold);
int mouse_proc(int msg, DIALOG* d, int c);

// ---- Start dialog -------------------------------------------------------------

int startConfig();
int startGame();
const char* campaign_listbox(int index, int* list_size);
// The campaign list: the library's list, which also shows the best run of
// the campaign it selects.
int campaign_list_proc(int msg, DIALOG* d, int c);
// Selects a campaign in the list (an id without one selects the first) and shows its best run.
void selectCampaign(int id);
// The campaign the list has selected.
int selectedCampaign();
int rizidi_select_proc(int msg, DIALOG* d, int c);

#endif
