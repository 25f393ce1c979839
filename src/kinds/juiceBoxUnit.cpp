#include "kinds/juiceBoxUnit.h"

// It never moves by itself: it stays wherever pushes have left it.
void juiceBoxUnit::processInput(battleWorld*, unitList*) {
    moveOffsetX = posX;
    moveOffsetY = posY;
}
