#ifndef VORK_INPUT_POINTERHOLD_H
#define VORK_INPUT_POINTERHOLD_H

// Whether the game holds the mouse pointer in its window. Reading the mouse
// movement makes the library keep the pointer inside the window (on X11 it
// pulls it back to the window's centre), so the aim keeps turning however
// far the mouse goes. That is wanted only while a battle runs; paused, in the
// menus or without the focus, the pointer must move freely and the menus must
// see it where the player sees it.
class pointerHold {
public:
    // Holds or releases the pointer. Taking the hold again forgets the
    // movement made while it was free, so the aim does not jump.
    static void hold(bool on);
    static bool held();
    // The mouse movement since the last reading; leaves the pointer free
    // unless it is held. Zero without a mouse driver.
    static void readMickeys(int& x, int& y);
};

#endif
