#include "kinds/rizidiShotUnit.h"

void rizidiShotUnit::init(int, int, int) {
    juiceValue = 0;
    moveSpeed = itofix(20);
    moveType = 0;
    timeToLive = 30;
    affiliation = sideNeither;
    immuneToAilments = true;
}

// Straight ahead at full speed; the picture is drawn unturned.
void rizidiShotUnit::processInput(dataObj*, unitList*) { moveAmount = 4; }
