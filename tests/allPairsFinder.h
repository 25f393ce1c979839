// The plain contact search the broad phase must agree with: every unit may
// touch every other, so each contact check walks the whole list.
#ifndef VORK_TESTS_ALLPAIRSFINDER_H
#define VORK_TESTS_ALLPAIRSFINDER_H

#include <vector>

#include "units/contactFinder.h"

class allPairsFinder : public contactFinder {
public:
    void build(const std::vector<unit*>& units) override { all = &units; }
    const std::vector<unit*>& near(unit*) override { return *all; }

private:
    const std::vector<unit*>* all = nullptr;
};

#endif
