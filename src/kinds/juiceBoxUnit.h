#ifndef VORK_KINDS_JUICEBOXUNIT_H
#define VORK_KINDS_JUICEBOXUNIT_H

#include "units/unit.h"

// A juice box: stays where it is pushed, heals and hastens Rizidi on touch.
class juiceBoxUnit : public unit {
public:
    void init(int arg1, int arg2, int arg3) override;
    void processInput(dataObj* data, unitList* units) override;
};

#endif
