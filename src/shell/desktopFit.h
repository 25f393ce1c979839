#ifndef VORK_SHELL_DESKTOPFIT_H
#define VORK_SHELL_DESKTOPFIT_H

// Whether a graphics mode fits on the player's desktop. A window larger than
// the desktop puts part of the game (the lower menu buttons, the arena's
// edge) out of reach, so a mode that may open a window must fit the desktop;
// a fullscreen mode brings its own screen size.

// True for a driver that may open a window: the automatic choices other than
// fullscreen, the safe driver, and the system's windowed drivers. A driver
// the system does not know counts as windowed; it cannot be set anyway.
bool driverMayBeWindowed(int card);

// The rule itself: a w x h mode of driver card on a desktop of desktopW x
// desktopH. A desktop of unknown size (0 or less) takes any mode.
bool modeFitsDesktop(int card, int w, int h, int desktopW, int desktopH);

// The same on this machine's desktop (get_desktop_resolution).
bool modeFitsThisDesktop(int card, int w, int h);

#endif
