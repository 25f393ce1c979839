#include "kinds/vuzu.h"

#include <cstdlib>

#include "events/eventSink.h"
#include "units/hitbox.h"
#include "units/unitList.h"
#include "units/vorkMath.h"

namespace {
const int supaVuzuDamage = 750;  // every Vuzu hits this hard once a SupaVuzu exists
}

void vuzu::init(int arg1, int arg2, int arg3) {
    aimAngle = itofix(std::rand() % 256);
    statusAilments[ailmentInvic] = 5;
    HP = 1000;
    maxHP = 1000;
    moveSpeed = itofix(2);
    appearing = true;
    if (arg3 == 1) {
        // The SupaVuzu. Its hitbox is the one all Zudev share, so the harder
        // hits last for every Vuzu until the records are made anew.
        HP = 5000;
        maxHP = 5000;
        moveSpeed = itofix(10);
        drawScale = itofix(2);
        if (box) box->damage = supaVuzuDamage;
        immuneToAilments = true;
        showHPBar = true;
        eventSink::current().report(evSupaArrives, fixtoi(posX));
    }
    aimTime = arg1;
    chargeTime = arg2;
    phaseTime = arg1;
    charging = false;
    affiliation = sideEnemy;
}

void vuzu::processInput(dataObj*, unitList* units) {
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
