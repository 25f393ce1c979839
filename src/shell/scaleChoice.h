#ifndef VORK_SHELL_SCALECHOICE_H
#define VORK_SHELL_SCALECHOICE_H

// How the game's picture is scaled onto the window or the full screen; the
// number is what the settings file keeps (the line scaleMode).
enum scaleChoice { scaleAuto = 0, scaleOne = 1, scaleTwo = 2, scaleThree = 3, scaleFit = 4 };
const int scaleChoiceCount = 5;

#endif
