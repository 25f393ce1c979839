#ifndef VORK_KINDS_BADMOJOUNIT_H
#define VORK_KINDS_BADMOJOUNIT_H

#include "units/unit.h"

// The Dod Izaz: a short-lived chaser that curses the player on touch and dies of it.
class badMojoUnit : public unit {
public:
    void init(battleWorld* world, int arg1, int arg2, int arg3) override;
    void processInput(battleWorld* world, unitList* units) override;
    void addState(std::vector<int64_t>& out) override;

    int getAimAngle() { return aimAngle; }
    // From the kind's row: nearer than this many pixels to its target it creeps.
    void setCreepRange(int pixels) { creepRange = pixels; }

protected:
    int aimAngle = 0;  // fixed
    int creepRange = 0;
};

#endif
