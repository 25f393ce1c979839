#ifndef VORK_KINDS_RIZIDISHOTUNIT_H
#define VORK_KINDS_RIZIDISHOTUNIT_H

#include "units/unit.h"

// Rizidi's shot: flies straight along its move angle until a wall or its lifetime ends.
class rizidiShotUnit : public unit {
public:
    void init(int arg1, int arg2, int arg3) override;
    void processInput(dataObj* data, unitList* units) override;
};

#endif
