#ifndef VORK_UNITS_HITBOX_H
#define VORK_UNITS_HITBOX_H

#include <vector>

#include "units/unitTypes.h"

// Interaction codes of the collide tables.
enum {
    collideAll = 0,       // push and harm
    collideHarmOnly = 1,  // damage and ailments only
    collidePushOnly = 2,  // push only
    collideIgnore = 3     // nothing
};

// What touching a unit of one kind does to the units it touches.
// One record per kind, shared by every unit of that kind and owned by the unit list.
class hitbox {
public:
    static const int numUnitTypes = ::numUnitTypes;

    hitbox();
    ~hitbox();

    // Interaction with a touched unit of the given type; a type outside 0..9 gives collidePushOnly.
    int checkCollide(int unitType, bool stunned);
    // Stores an interaction code; a type outside 0..9 is ignored.
    void addCollide(int unitType, int code, bool stunned);

    int damage;       // hit points per frame of contact; negative heals
    int pushMode;     // 0 positional, 1 positional and directional, 2 directional
    int pushAngle;    // fixed, turn added to the contact direction
    int pushForce;    // fixed, pixels per frame
    int pushTime;     // knockback frames per frame of contact
    int kindID;       // unit type this record serves
    std::vector<int> inflictAilments;      // 7 entries, by ailment code
    std::vector<int> collideTable;         // 10 entries, by touched unit type
    std::vector<int> collideTableStunned;  // the same while this record's unit is stunned
};

#endif
