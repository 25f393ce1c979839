#ifndef VORK_INPUT_CLOSEBUTTON_H
#define VORK_INPUT_CLOSEBUTTON_H

// The window manager's close button. The library calls its callback on its
// own thread, so the callback only raises a flag; the menus and the top-level
// loop read it and leave the game as a confirmed Quit does.
class closeButton {
public:
    // Hands the library the callback (harmless where there is no window).
    static void install();
    static bool pressed();
    // What the callback does; the tests press it too.
    static void press();
    static void release();
};

#endif
