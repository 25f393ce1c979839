#include "kinds/rizidiUnit.h"

#include <vector>

#include "events/eventSink.h"
#include "input/inputSnapshot.h"
#include "units/battleWorld.h"
#include "units/unitCreate.h"
#include "units/unitList.h"
#include "units/unitTypes.h"

namespace {

// Queues one of Rizidi's own units at its position, owned by it.
void queueOwned(unitList* units, unit* owner, int type, int angle, int initArg1) {
    unitCreate* request = new unitCreate();
    request->unitType = type;
    request->posX = owner->getPosX();
    request->posY = owner->getPosY();
    request->moveAngle = angle;
    request->createDelay = 0;
    request->ownerID = owner->getUnitID();
    request->initArg1 = initArg1;
    units->addCreate(request);
}

}  // namespace

void rizidiUnit::processInput(battleWorld* world, unitList* units) {
    moveAmount = 0;
    if (!units) return;

    // The aim marker comes back whenever it is missing, even while stunned or dying.
    unit* marker = units->firstMatch(searchByType, typePlayerAim);
    if (!marker) queueOwned(units, this, typePlayerAim, drawAngle, 0);

    if (activity == actDying || activity == actStunned) return;

    int aim = marker ? marker->getDrawAngle() : 0;
    if (moveLockTime <= 0) drawAngle = aim;

    if (!world) return;
    const inputSnapshot& input = world->input;

    // Later keys override earlier ones; left and right also read up and down for the diagonals.
    if (moveLockTime <= 0) {
        bool up = input.isHeld(actionUp);
        bool down = input.isHeld(actionDown);
        if (up) {
            moveAngle = itofix(0);
            moveAmount = 4;
        }
        if (down) {
            moveAngle = itofix(128);
            moveAmount = 4;
        }
        if (input.isHeld(actionLeft)) {
            moveAngle = itofix(up ? 224 : down ? 160 : 192);
            moveAmount = 4;
        }
        if (input.isHeld(actionRight)) {
            moveAngle = itofix(up ? 32 : down ? 96 : 64);
            moveAmount = 4;
        }
    }

    // Shots while the left button is held; projectiles and the explosion once per release.
    if (attackDelay1 <= 0 && attackDelay2 <= 0 && attackDelay3 <= 0) attackRequest = 0;
    if (attackDelay1 <= 0 && input.isHeld(slotMouseLeft)) attackRequest += 1;
    if (attackDelay2 <= 0 && input.wasReleased(slotMouseRight)) attackRequest += 2;
    if (attackDelay3 <= 0 &&
        (input.wasReleased(actionDefense) || input.wasReleased(slotMouseMiddle)))
        attackRequest += 4;
}

void rizidiUnit::addAttacks(battleWorld*, unitList* units, int requestBits) {
    if (!units) return;
    int circling = units->countMatches(searchByType, typeRizidiCircle);

    eventSink& events = eventSink::current();
    const int x = fixtoi(posX);
    // Every attack is paid in HP, and HP must stay above the price.
    if ((requestBits & 1) && HP > attacks.shotPrice) {
        HP -= attacks.shotPrice;
        queueOwned(units, this, typeRizidiShot, drawAngle, 0);
        activeAttacks = 1;
        attackDelay1 += attacks.shotDelay;
        events.report(evShot, x);
    }
    if (requestBits & 2) {
        // Tops the ring up to three, as far as HP allows.
        int bought = 0;
        for (int i = circling; i < attacks.maxCircles; i++) {
            if (HP <= attacks.circlePrice) continue;
            HP -= attacks.circlePrice;
            attackDelay2 += attacks.circleDelay;
            attackDelay1 += attacks.circleDelay;
            queueOwned(units, this, typeRizidiCircle, drawAngle, circling);
            activeAttacks = 2;
            bought++;
        }
        if (bought > 0)
            events.report(evCirclesBought, x);
        else if (circling < attacks.maxCircles)
            events.report(evRefused, x);
    }
    if (requestBits & 4) {
        if (HP > attacks.explosionPrice) {
            HP -= attacks.explosionPrice;
            attackDelay1 += attacks.explosionLock;
            attackDelay2 += attacks.explosionLock;
            attackDelay3 += attacks.explosionLock;
            moveLockTime += attacks.explosionLock;
            queueOwned(units, this, typePolosion, 0, 0);
            activeAttacks = 4;
            events.report(evExplosion, x);
        } else {
            events.report(evRefused, x);
        }
    }
}

// Red while not even three projectiles are affordable.
int rizidiUnit::getHPBarColor() { return rampColor(attacks.maxCircles * attacks.circlePrice); }
