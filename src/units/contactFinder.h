#ifndef VORK_UNITS_CONTACTFINDER_H
#define VORK_UNITS_CONTACTFINDER_H

#include <vector>

class unit;

// The broad phase of the contact check: which units may touch a given one.
// The exact test stays with the unit; a finder only has to name every unit
// that can touch, in list order, so contacts are taken in the same order as
// a walk over the whole list.
class contactFinder {
public:
    virtual ~contactFinder() {}
    // Takes the units' positions and sizes as they stand now.
    virtual void build(const std::vector<unit*>& units) = 0;
    // Units of the last build that may touch `u`: every one that does, in list order.
    // The result is valid until the next call.
    virtual const std::vector<unit*>& near(unit* u) = 0;
};

#endif
