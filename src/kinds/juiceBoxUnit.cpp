#include "kinds/juiceBoxUnit.h"

void juiceBoxUnit::init(int, int, int) {
    juiceValue = 0;
    moveType = 1;
    HP = 1;
    timeToLive = 210;
    immuneToAilments = true;
    diesWhenHit = true;
    helpsPlayer = true;
}

// It never moves by itself: it stays wherever pushes have left it.
void juiceBoxUnit::processInput(dataObj*, unitList*) {
    moveOffsetX = posX;
    moveOffsetY = posY;
}
