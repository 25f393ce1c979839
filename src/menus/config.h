#ifndef VORK_MENUS_CONFIG_H
#define VORK_MENUS_CONFIG_H

#include <allegro.h>

#include <memory>

#include "shell/topLevelStates.h"

class dataObj;
class menuState;

// The front-end menu controller: the main menu and its three sub-dialogs
// (start, graphics settings, controls), built from the library's GUI dialogs.
// It owns the menus' state and dialog rows (menus/menuState.h); while it
// lives, the dialogs' callbacks act on it.
class config {
public:
    config();
    // Releases the menus with their arrow canvas and menu timer.
    ~config();
    config(const config&) = delete;
    config& operator=(const config&) = delete;

    // Takes the title picture for the main menu and keeps the
    // datafile for the start dialog's picture.
    void setGfx(DATAFILE* d);
    // Runs the main menu; returns the next top-level state (1 quit, 3 new game, 4 show menu).
    int go(dataObj* d);

    // The menus' state, for the menu modules and their tests.
    menuState& state() { return *menus; }

private:
    std::unique_ptr<menuState> menus;
};

#endif
