/*
 * Each kind's collide record starts with zero ailments and both tables set to ignore. Codes are
 * stored and read by touched type, and the stunned flag picks the table.
 */
#include "units/hitbox.h"

#include "units/unit.h"

hitbox::hitbox()
    : damage(0), pushMode(0), pushAngle(0), pushForce(0), pushTime(0), kindID(0),
      inflictAilments(numAilments, 0),
      collideTable(numUnitTypes, collideIgnore),
      collideTableStunned(numUnitTypes, collideIgnore) {}

hitbox::~hitbox() {}

int hitbox::checkCollide(int unitType, bool stunned) {
    // An unknown kind is only pushed, never harmed.
    if (unitType < 0 || unitType >= numUnitTypes) return collidePushOnly;
    // A type never given a code reads as collideIgnore.
    return stunned ? collideTableStunned[unitType] : collideTable[unitType];
}

void hitbox::addCollide(int unitType, int code, bool stunned) {
    // An out-of-range type is dropped, so the tables keep their size.
    if (unitType < 0 || unitType >= numUnitTypes) return;
    (stunned ? collideTableStunned : collideTable)[unitType] = code;
}
