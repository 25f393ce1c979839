#include "kinds/polosionUnit.h"

namespace {
const int growPerFrame = 1966;  // 0.03 in fixed point
}

void polosionUnit::init(battleWorld*, int, int, int) { growStep = 0; }

void polosionUnit::processInput(battleWorld*, unitList*) {
    // Held where it was set off; the growing scale also widens its reach.
    moveOffsetX = posX;
    moveOffsetY = posY;
    drawScale = growStep * growPerFrame;
    growStep++;
}

void polosionUnit::addState(std::vector<int64_t>& out) {
    unit::addState(out);
    out.insert(out.end(), {growStep});
}
