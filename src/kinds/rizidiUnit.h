#ifndef VORK_KINDS_RIZIDIUNIT_H
#define VORK_KINDS_RIZIDIUNIT_H

#include "kinds/playerUnit.h"

// Rizidi, the character the player steers: walks with the direction keys,
// faces the aim marker and pays HP for shots, circling projectiles and explosions.
class rizidiUnit : public playerUnit {
public:
    // What each attack costs in HP: shots are free. The HP bar and the help
    // page read these too.
    static constexpr int shotPrice = 0;
    static constexpr int circlePrice = 200;  // each circling projectile
    static constexpr int explosionPrice = 1500;
    static constexpr int maxCircles = 3;  // circling at once

    void init(battleWorld* world, int arg1, int arg2, int arg3) override;
    void processInput(battleWorld* world, unitList* units) override;
    void addAttacks(battleWorld* world, unitList* units, int requestBits) override;
    int getHPBarColor() override;
};

#endif
