#ifndef VORK_SHELL_WINDOWCLASS_H
#define VORK_SHELL_WINDOWCLASS_H

// The name and class the game's window gives the desktop (WM_CLASS on X11),
// so a desktop matches the window to the installed desktop entry
// (StartupWMClass) rather than seeing one more "allegro" window.
class windowClass {
public:
    static const char* const name;
    // Sets both on the platform's window; call before the graphics mode is
    // set, which makes the window. Does nothing on platforms without classes.
    static void apply();
};

#endif
