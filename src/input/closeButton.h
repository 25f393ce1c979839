#ifndef VORK_INPUT_CLOSEBUTTON_H
#define VORK_INPUT_CLOSEBUTTON_H

// The window manager's close button, and the signals that ask a program to
// end (SIGTERM from a desktop's log-out or systemd, SIGINT from a terminal,
// SIGHUP when the terminal goes): each only raises one flag, and the menus
// and the top-level loop read it and leave the game as a confirmed Quit
// does, with nothing half-written.
class closeButton {
public:
    // Hands the library the callback (harmless where there is no window) and
    // takes the signals. The library puts its own handlers on them when it
    // starts, which end the game at once and may abort inside a window-system
    // call; so this comes after the library has started, and ours win.
    static void install();
    static bool pressed();
    // What the callback does; the tests press it too.
    static void press();
    static void release();
};

#endif
