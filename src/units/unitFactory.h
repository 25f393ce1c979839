#ifndef VORK_UNITS_UNITFACTORY_H
#define VORK_UNITS_UNITFACTORY_H

class unit;

// What the unit list needs of the unit factory: making a unit of a kind, and
// the side a kind's waiting creation request counts for. The content folder
// implements it (loader); the unit core knows nothing of the kinds.
class unitFactory {
public:
    virtual ~unitFactory() = default;

    // Makes a unit of the kind with the factory's settings; leaves newUnit
    // alone for a kind it does not know. The variant (a creation request's
    // third init argument) may pick other settings of the same kind.
    virtual void loadUnit(int type, int variant, unit*& newUnit) = 0;
    // The side a waiting request of the kind counts for (0 player, 1 enemies, 2 neither).
    virtual int getAffiliationByUnit(int type) = 0;
};

#endif
