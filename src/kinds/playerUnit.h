#ifndef VORK_KINDS_PLAYERUNIT_H
#define VORK_KINDS_PLAYERUNIT_H

#include "units/unit.h"

// The base of the character the player steers: the player's side, the HP
// price of each attack and the colour of the HP bar.
class playerUnit : public unit {
public:
    void init(battleWorld* world, int arg1, int arg2, int arg3) override;
    void processInput(battleWorld* world, unitList* units) override;
    void addState(std::vector<int64_t>& out) override;
    void addAttacks(battleWorld* world, unitList* units, int requestBits) override;
    // Packed colour of the player's HP bar, from its HP and the attack prices.
    virtual int getHPBarColor();

    int getAttackCost1() { return attackCost1; }
    int getAttackCost2() { return attackCost2; }
    int getAttackCost3() { return attackCost3; }

protected:
    // The HP bar's colour ramp: red up to poorLimit, purple up to the price of
    // attack 3, green below full health, gold at full health.
    int rampColor(int poorLimit);

    int attackCost1 = 0;
    int attackCost2 = 0;  // price of each circling projectile
    int attackCost3 = 0;
};

#endif
