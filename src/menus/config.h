#ifndef VORK_MENUS_CONFIG_H
#define VORK_MENUS_CONFIG_H

#include <allegro.h>

#include "shell/topLevelStates.h"

class dataObj;

// The front-end menu controller: the main menu and its three sub-dialogs
// (start, graphics settings, controls), built from the library's GUI dialogs.
// It has no members: the dialogs and their state are module-level, because
// the library's callbacks are plain functions, and they stay inside the
// menus folder (menus/menuState.h).
class config {
public:
    config();
    // Releases what the menus made: the arrow canvas and the menu timer.
    ~config();

    // Takes the title picture for the main menu and keeps the
    // datafile for the start dialog's picture.
    void setGfx(DATAFILE* d);
    // Runs the main menu; returns the next top-level state (1 quit, 3 new game, 4 show menu).
    int go(dataObj* d);
};

#endif
