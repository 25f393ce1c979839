#ifndef VORK_INPUT_INPUTEDGES_H
#define VORK_INPUT_INPUTEDGES_H

#include <cstdint>

#include "input/inputSnapshot.h"

// Turns the levels that successive polls find into snapshots: a slot is
// released in the one poll that sees it go up after a poll that saw it down,
// and pressed from the poll that sees it go down until the next logic frame.
// A slot that goes down and up between two polls is never seen.
class inputEdges {
public:
    inputSnapshot next(uint16_t down, int aimX, int aimY, bool newFrame);
    // A fresh start (a battle after a menu): whatever is down now was pressed
    // for something else, so it is neither pressed nor, when it goes up,
    // released; it counts again once it has gone up.
    void startFrom(uint16_t down);

private:
    uint16_t lastHeld = 0;
    uint16_t ignoredUntilUp = 0;
    uint16_t pressedSinceFrame = 0;
};

#endif
