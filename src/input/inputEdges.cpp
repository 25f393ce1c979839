/*
 * Each next() masks slots held since startFrom, derives releases and gathered presses, and clamps
 * the aim into int16 range.
 */
#include "input/inputEdges.h"

#include <algorithm>
#include <limits>

namespace {

int16_t narrow(int v) {
    return static_cast<int16_t>(
        std::min<int>(std::max<int>(v, std::numeric_limits<int16_t>::min()), std::numeric_limits<int16_t>::max()));
}

}  // namespace

void inputEdges::startFrom(uint16_t down) {
    ignoredUntilUp = down;
    lastHeld = 0;
    pressedSinceFrame = 0;
}

inputSnapshot inputEdges::next(uint16_t down, int aimX, int aimY, bool newFrame) {
    // A slot stays ignored only while it is held; once a poll sees it up, it counts again.
    ignoredUntilUp = static_cast<uint16_t>(ignoredUntilUp & down);
    down = static_cast<uint16_t>(down & ~ignoredUntilUp);
    inputSnapshot s;
    s.held = down;
    s.released = static_cast<uint16_t>(lastHeld & ~down);
    pressedSinceFrame = static_cast<uint16_t>(pressedSinceFrame | (down & ~lastHeld));
    s.pressed = pressedSinceFrame;
    // Cleared only after copying, so presses last until a frame uses them.
    if (newFrame) pressedSinceFrame = 0;
    s.aimX = narrow(aimX);
    s.aimY = narrow(aimY);
    lastHeld = down;
    return s;
}
