#ifndef VORK_MENUS_CONFIG_H
#define VORK_MENUS_CONFIG_H

#include <allegro.h>

class dataObj;

// The front-end menu controller: the main menu and its three sub-dialogs
// (start, graphics settings, controls), built from the library's GUI dialogs.
class config {
public:
    config();
    ~config();

    // Takes the title picture (object 34) for the main menu.
    void setGfx(DATAFILE* d);
    // Runs the main menu; returns the next top-level state (1 quit, 3 new game, 4 show menu).
    int go(dataObj* d);
};

#endif
