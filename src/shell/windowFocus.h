#ifndef VORK_SHELL_WINDOWFOCUS_H
#define VORK_SHELL_WINDOWFOCUS_H

// Whether the game's window has the focus, as the library reports display
// switches. The battle pauses when the player turns to another window.
class windowFocus {
public:
    // Starts listening to the library's switch notices; called again after a
    // new graphics mode, which may have dropped them. False when the platform
    // sends none.
    static bool watch();
    // False from a switch away until the switch back.
    static bool has();
    // True once for every switch away since the last call.
    static bool takeLoss();
    // What the library's switch notices do; public for tests.
    static void switchedOut();
    static void switchedIn();
};

#endif
