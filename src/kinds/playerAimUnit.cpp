#include "kinds/playerAimUnit.h"

#include "units/battleWorld.h"
#include "units/unitList.h"
#include "units/vorkMath.h"

void playerAimUnit::processInput(battleWorld* world, unitList* units) {
    if (!world || !units || !units->at(ownerID)) return;
    const inputSnapshot& in = world->input;
    // A pushed aim stick turns the aim toward its direction.
    if (in.stickX != 0 || in.stickY != 0) {
        drawAngle = turnAimToStick(drawAngle, in.stickX, in.stickY);
        return;
    }
    // A fast flick snaps the aim; a slow drag turns it a tenth of the way.
    drawAngle = turnAim(drawAngle, in.aimX, in.aimY, world->controlThreshold).angle;
}
