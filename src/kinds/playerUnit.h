#ifndef VORK_KINDS_PLAYERUNIT_H
#define VORK_KINDS_PLAYERUNIT_H

#include "kinds/kindAttacks.h"
#include "units/unit.h"

// The base of the character the player steers: the player's side, the HP
// price of each attack and the colour of the HP bar.
class playerUnit : public unit {
public:
    void processInput(battleWorld* world, unitList* units) override;
    void addState(std::vector<int64_t>& out) override;
    void addAttacks(battleWorld* world, unitList* units, int requestBits) override;
    // Packed colour of the player's HP bar, from its HP and the attack prices.
    virtual int getHPBarColor();

    // The factory hands every new unit its kind's prices and pauses.
    void setAttacks(const kindAttacks& a) { attacks = a; }
    const kindAttacks& getAttacks() const { return attacks; }
    int getAttackCost1() { return attacks.shotPrice; }
    int getAttackCost2() { return attacks.circlePrice; }
    int getAttackCost3() { return attacks.explosionPrice; }

protected:
    // The HP bar's colour ramp: red up to poorLimit, purple up to the price of
    // attack 3, green below full health, gold at full health.
    int rampColor(int poorLimit);

    kindAttacks attacks{};  // none until the factory gives the kind's
};

#endif
