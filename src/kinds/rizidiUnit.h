#ifndef VORK_KINDS_RIZIDIUNIT_H
#define VORK_KINDS_RIZIDIUNIT_H

#include "kinds/playerUnit.h"

// Rizidi, the character the player steers: walks with the direction keys,
// faces the aim marker and pays HP for shots, circling projectiles and
// explosions at the prices and pauses of its kind's row.
class rizidiUnit : public playerUnit {
public:
    void processInput(battleWorld* world, unitList* units) override;
    void addAttacks(battleWorld* world, unitList* units, int requestBits) override;
    int getHPBarColor() override;
};

#endif
