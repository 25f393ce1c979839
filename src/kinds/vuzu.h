#ifndef VORK_KINDS_VUZU_H
#define VORK_KINDS_VUZU_H

#include "units/unit.h"

// The Vuzu: aims at the player, then charges in a straight line. The SupaVuzu
// is the same class with its own row of numbers; it announces itself, and
// every Vuzu then hits harder.
class vuzu : public unit {
public:
    void init(battleWorld* world, int arg1, int arg2, int arg3) override;
    void processInput(battleWorld* world, unitList* units) override;
    void addState(std::vector<int64_t>& out) override;

    int getAimAngle() { return aimAngle; }
    int getPhaseTime() { return phaseTime; }
    int getAimTime() { return aimTime; }
    int getChargeTime() { return chargeTime; }
    bool isCharging() { return charging; }
    // What the factory makes a SupaVuzu with: the damage its arrival gives
    // the hitbox that every Vuzu shares. 0 for a plain Vuzu.
    void setKindDamage(int damage) { kindDamage = damage; }

protected:
    int aimAngle = 0;    // fixed, direction of the current or next charge
    int phaseTime = 0;   // frames left in the current phase
    int aimTime = 0;     // length of an aiming phase
    int chargeTime = 0;  // length of a charging phase
    bool charging = false;
    int kindDamage = 0;
};

#endif
