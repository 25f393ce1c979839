#ifndef VORK_UNITS_BATTLEWORLD_H
#define VORK_UNITS_BATTLEWORLD_H

#include "input/inputSnapshot.h"
#include "units/arena.h"
#include "units/randomSource.h"

// What a logic frame reads besides the units: the arena, the player's input
// of this frame, the random numbers and how the aim turns. The battle owns it.
class battleWorld {
public:
    arena* getArena() { return &field; }

    arena field;
    inputSnapshot input;
    randomSource random;
    int controlThreshold = 0;  // aim movement that snaps instead of turning, as set in Controls
};

#endif
