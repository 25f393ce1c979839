#include "kinds/rizidiShotUnit.h"

// Straight ahead at full speed; the picture is drawn unturned.
void rizidiShotUnit::processInput(battleWorld*, unitList*) { moveAmount = 4; }
