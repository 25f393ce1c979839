#ifndef VORK_KINDS_RIZIDICIRCLEUNIT_H
#define VORK_KINDS_RIZIDICIRCLEUNIT_H

#include "units/unit.h"

// A projectile circling Rizidi at 50 pixels; up to three share the ring.
class rizidiCircleUnit : public unit {
public:
    void init(battleWorld* world, int arg1, int arg2, int arg3) override;
    void processInput(battleWorld* world, unitList* units) override;
    void addState(std::vector<int64_t>& out) override;
    int getOrbitAngle() { return orbitAngle; }

protected:
    int orbitAngle = 0;  // whole steps of the 256-step circle
};

#endif
