#include "kinds/polosionUnit.h"

void polosionUnit::init(battleWorld*, int, int, int) { growStep = 0; }

void polosionUnit::processInput(battleWorld*, unitList*) {
    // Held where it was set off; the growing scale also widens its reach.
    moveOffsetX = posX;
    moveOffsetY = posY;
    drawScale = growStep * growth;
    growStep++;
}

void polosionUnit::addState(std::vector<int64_t>& out) {
    unit::addState(out);
    out.insert(out.end(), {growStep, growth});
}
