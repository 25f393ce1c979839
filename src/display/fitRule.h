#ifndef VORK_DISPLAY_FITRULE_H
#define VORK_DISPLAY_FITRULE_H

// How the game's picture (the canvas, drawn at the game's own size) sits on
// the window or the full screen: by a whole factor with sharp pixels, or
// filling the space while keeping the shape ("fit"), with black bars where
// the shapes differ. No library calls: the numbers alone.

#include "shell/scaleChoice.h"

// A rectangle of the window or screen.
struct picturePlace {
    int x, y, w, h;
};

class fitRule {
public:
    // What a window leaves of the desktop for panels and the title bar.
    static const int panelRoomX = 64;
    static const int panelRoomY = 100;

    // A number from the settings file as a choice; anything unknown is auto.
    static int validChoice(int choice);
    // The largest whole factor (at least 1) at which w x h fits in roomW x roomH.
    static int wholeFactor(int w, int h, int roomW, int roomH);
    // The window for a game of gameW x gameH on a desktop of desktopW x
    // desktopH (0 or less: unknown, the game's own size): auto the largest
    // whole multiple that leaves room for panels, 1x to 3x that factor as far
    // as it fits, fit the largest window of the game's shape.
    static void windowSize(int choice, int gameW, int gameH, int desktopW, int desktopH, int& w, int& h);
    // Where the picture goes in an output of outW x outH, centred: a whole
    // factor (the chosen one, or for auto the largest) no larger than fits,
    // or for fit the largest rectangle of the game's shape.
    static picturePlace place(int choice, int gameW, int gameH, int outW, int outH);
};

#endif
