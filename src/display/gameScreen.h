#ifndef VORK_DISPLAY_GAMESCREEN_H
#define VORK_DISPLAY_GAMESCREEN_H

// The graphics mode the game's picture is shown in: a window scaled by the
// player's choice (by default the largest whole multiple of the game's size
// that fits the desktop), or the full screen at the desktop's size. F11 and
// Alt+Enter switch between the two from the menus and the battle.
class gameScreen {
public:
    // Opens the screen for a game of gameW x gameH at depth bits: in the full
    // screen when asked and possible, else with driver in a window scaled by
    // choice (a driver that is not windowed at the game's size). False when
    // no mode could be set; the caller falls back.
    static bool open(int driver, int gameW, int gameH, int depth, int choice, bool fullscreen);
    // After the caller set a mode itself (the safe fall-back): the picture
    // is shown in it at the given game size.
    static bool adopt(int gameW, int gameH);
    static bool isFullscreen();

    // Opens the same game again with another scale choice, in the same kind of screen.
    static bool rescale(int choice);
    // Between window and full screen; a full screen that cannot be set stays
    // a window and says so once. False when no mode could be set at all.
    static bool toggleFullscreen();

    // Catches F11 and Alt+Enter before they reach the keyboard buffer (a
    // dialog would press its button on Enter).
    static void catchToggleKeys();
    // Switches when one of them was pressed since the last call; true when
    // the screen changed. The listener hears every switch, to save it.
    static bool serveToggleKeys();
    static void setToggleListener(void (*listener)(bool fullscreen));

    // Hands the library the keys and mouse moves the window system holds for
    // it now, rather than when its input thread next looks (up to 10 ms
    // later): a battle pass polls right after this.
    static void takePendingInput();
};

#endif
