#include "kinds/vuzu.h"

#include "events/eventSink.h"
#include "units/battleWorld.h"
#include "units/hitbox.h"
#include "units/unitList.h"
#include "units/vorkMath.h"

void vuzu::init(battleWorld* world, int arg1, int arg2, int) {
    // Outside a battle there is no random source: it faces straight up.
    aimAngle = itofix(world ? world->random.next() % 256 : 0);
    if (kindDamage) {
        // The SupaVuzu. Its hitbox is the one all Zudev share, so the harder
        // hits last for every Vuzu until the records are made anew.
        if (box) box->damage = kindDamage;
        eventSink::current().report(evSupaArrives, fixtoi(posX));
    }
    aimTime = arg1;
    chargeTime = arg2;
    phaseTime = arg1;
    charging = false;
}

void vuzu::processInput(battleWorld*, unitList* units) {
    unit* target = units ? units->findPlayer() : nullptr;

    // Stunned or dying: the phase is frozen where it was.
    if (activity == actDying || activity == actStunned) return;

    if (!charging) {
        moveAmount = 0;  // stand and aim
        if (target) aimAngle = calcAngle(posX, posY, target->getPosX(), target->getPosY(), moveAngle);
    } else {
        moveAmount = 4;  // charge along the angle fixed at the end of aiming
    }

    phaseTime--;
    if (phaseTime <= 0 && charging) {
        phaseTime = aimTime;
        charging = false;
    }
    // A separate check, so that the end of a charge never starts the next one at once.
    if (phaseTime <= 0 && !charging) {
        phaseTime = chargeTime;
        charging = true;
    }

    moveAngle = aimAngle;
    drawAngle = aimAngle;
}

void vuzu::addState(std::vector<int64_t>& out) {
    unit::addState(out);
    out.insert(out.end(), {aimAngle, phaseTime, aimTime, chargeTime, charging, kindDamage});
}
