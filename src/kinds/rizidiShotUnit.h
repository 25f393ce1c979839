#ifndef VORK_KINDS_RIZIDISHOTUNIT_H
#define VORK_KINDS_RIZIDISHOTUNIT_H

#include "units/unit.h"

// Rizidi's shot: flies straight along its move angle until a wall or its lifetime ends.
class rizidiShotUnit : public unit {
public:
    void processInput(battleWorld* world, unitList* units) override;
};

#endif
