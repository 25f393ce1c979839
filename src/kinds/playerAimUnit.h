#ifndef VORK_KINDS_PLAYERAIMUNIT_H
#define VORK_KINDS_PLAYERAIMUNIT_H

#include "units/unit.h"

// The aim marker: rides on its owner and turns with the mouse movement;
// its draw angle is where the player's character faces and attacks.
class playerAimUnit : public unit {
public:
    void processInput(battleWorld* world, unitList* units) override;
};

#endif
