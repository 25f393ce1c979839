/*
 * Steers the chaser at the player each frame, 4 a step, or 2 once within its creep range. Its aim
 * and creep range are recorded after the base unit's state.
 */
#include "kinds/badMojoUnit.h"

#include "units/unitList.h"
#include "units/vorkMath.h"

void badMojoUnit::init(battleWorld*, int, int, int) { aimAngle = 0; }

void badMojoUnit::processInput(battleWorld*, unitList* units) {
    unit* target = units ? units->findPlayer() : nullptr;

    // Dying or stunned, it changes neither its speed nor its heading.
    if (activity == actDying || activity == actStunned) return;

    moveAmount = 4;
    if (target) {
        int tx = target->getPosX();
        int ty = target->getPosY();
        aimAngle = calcAngle(posX, posY, tx, ty, moveAngle);
        // The creep range is in whole pixels, so itofix brings it to calcDist's fixed scale.
        if (calcDist(posX, posY, tx, ty) < itofix(creepRange)) moveAmount = 2;  // half step
    }
    // Without a target it keeps going the way it went.
    moveAngle = aimAngle;
    drawAngle = aimAngle;
}

void badMojoUnit::addState(std::vector<int64_t>& out) {
    unit::addState(out);
    out.insert(out.end(), {aimAngle, creepRange});
}
