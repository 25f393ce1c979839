#ifndef VORK_SHELL_GAMESPEED_H
#define VORK_SHELL_GAMESPEED_H

// The game speeds a player may choose, in per cent of full speed. A slower
// game runs the same logic frames, only further apart.
class gameSpeed {
public:
    static const int full = 100;
    static const int count = 3;
    // Fastest first, as the Sound dialog lists them.
    static int at(int index);
    // Whether `percent` is one of the speeds offered.
    static bool offered(int percent);
};

#endif
