#ifndef VORK_KINDS_POLOSIONUNIT_H
#define VORK_KINDS_POLOSIONUNIT_H

#include "units/unit.h"

// Rizidi's explosion: held where it was set off, growing every frame.
class polosionUnit : public unit {
public:
    void init(battleWorld* world, int arg1, int arg2, int arg3) override;
    void processInput(battleWorld* world, unitList* units) override;
    void addState(std::vector<int64_t>& out) override;

    int getGrowStep() { return growStep; }
    // From the kind's row: the scale it gains a frame, fixed.
    void setGrowth(int perFrame) { growth = perFrame; }

protected:
    int growStep = 0;  // frames since birth
    int growth = 0;
};

#endif
