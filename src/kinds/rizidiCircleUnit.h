#ifndef VORK_KINDS_RIZIDICIRCLEUNIT_H
#define VORK_KINDS_RIZIDICIRCLEUNIT_H

#include "units/unit.h"

// A projectile circling Rizidi; the ring's places are shared out evenly.
class rizidiCircleUnit : public unit {
public:
    void init(battleWorld* world, int arg1, int arg2, int arg3) override;
    void processInput(battleWorld* world, unitList* units) override;
    void addState(std::vector<int64_t>& out) override;
    int getOrbitAngle() { return orbitAngle; }
    // From the kind table: pixels from the owner, 256ths of a turn a frame,
    // and how many share the ring (as many as Rizidi may keep circling).
    void setOrbit(int radius, int step, int places);

protected:
    int orbitAngle = 0;  // whole steps of the 256-step circle
    int orbitRadius = 0;
    int orbitStep = 0;
    int ringPlaces = 0;
};

#endif
