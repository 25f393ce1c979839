#include "kinds/playerAimUnit.h"

#include "units/battleWorld.h"
#include "units/unitList.h"
#include "units/vorkMath.h"

void playerAimUnit::processInput(battleWorld* world, unitList* units) {
    if (!world || !units || !units->at(ownerID)) return;
    // A fast flick snaps the aim; a slow drag turns it a tenth of the way.
    drawAngle = turnAim(drawAngle, world->input.aimX, world->input.aimY, world->controlThreshold).angle;
}
