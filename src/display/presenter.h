#ifndef VORK_DISPLAY_PRESENTER_H
#define VORK_DISPLAY_PRESENTER_H

#include <allegro.h>

// The game's picture: everything (menus, score screens, battle) draws at the
// game's own size into the canvas, a memory bitmap, and the presenter shows
// it on the screen scaled by the player's scale choice (fitRule), with black
// bars around it, and the mouse pointer drawn on top where the real pointer
// is. The library's GUI draws into the canvas and reads the pointer mapped
// back to the canvas's pixels (pointerMap).
class presenter {
public:
    // After every new graphics mode: keeps (or makes) a canvas of the game's
    // size and the screen's colour depth and places it on the screen. False
    // when no canvas could be made.
    static bool start(int gameW, int gameH, int choice);
    // Releases the canvas and hands the GUI back the screen.
    static void stop();
    static BITMAP* canvas();
    static int choice();
    // Where the picture stands on the screen.
    static void place(int& x, int& y, int& w, int& h);

    // Shows the canvas now; the pointer only where it is the player's (the
    // menus), not in a battle, which draws its own aim.
    static void present(bool withPointer);
    // The same at most every few milliseconds, for loops that run faster
    // than a picture is worth.
    static void presentSoon();
};

#endif
