#ifndef VORK_KINDS_JUICEBOXUNIT_H
#define VORK_KINDS_JUICEBOXUNIT_H

#include "units/unit.h"

// A juice box: stays where it is pushed, heals and hastens Rizidi on touch.
class juiceBoxUnit : public unit {
public:
    void processInput(battleWorld* world, unitList* units) override;
};

#endif
