#include "kinds/vuzu.h"

#include "events/eventSink.h"
#include "units/battleWorld.h"
#include "units/hitbox.h"
#include "units/unitList.h"
#include "units/vorkMath.h"

namespace {

// The SupaVuzu: what a third init argument of 1 makes of a Vuzu.
const struct {
    int HP, maxHP;
    int moveSpeed;  // fixed
    int drawScale;  // fixed
    int damage;     // every Vuzu hits this hard once a SupaVuzu exists
} supaVuzu = {5000, 5000, itofix(10), itofix(2), 750};

}  // namespace

void vuzu::init(battleWorld* world, int arg1, int arg2, int arg3) {
    // Outside a battle there is no random source: it faces straight up.
    aimAngle = itofix(world ? world->random.next() % 256 : 0);
    if (arg3 == 1) {
        // Its hitbox is the one all Zudev share, so the harder hits last for
        // every Vuzu until the records are made anew.
        HP = supaVuzu.HP;
        maxHP = supaVuzu.maxHP;
        moveSpeed = supaVuzu.moveSpeed;
        drawScale = supaVuzu.drawScale;
        if (box) box->damage = supaVuzu.damage;
        immuneToAilments = true;
        showHPBar = true;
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
    out.insert(out.end(), {aimAngle, phaseTime, aimTime, chargeTime, charging});
}
