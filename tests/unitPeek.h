// Test helpers for the unit kinds, the factory and the rounds: read and write
// access to unit fields that the game keeps to its kinds, a view of the unit
// list's creation queue, creation of a unit the way the list does it, and one
// logic frame of the battle.
#ifndef VORK_TESTS_UNITPEEK_H
#define VORK_TESTS_UNITPEEK_H

#include <allegro.h>

#include <vector>

#include "units/unit.h"

class unitList;
class unitCreate;
class loader;
class dataObj;

// Protected fields of a unit, reached through pointers to members formed in
// a derived class (which the access rules allow).
struct unitPeek : unit {
    static int& activityOf(unit* u) { return u->*(&unitPeek::activity); }
    static int& moveLockTimeOf(unit* u) { return u->*(&unitPeek::moveLockTime); }
    static int& attackDelay1Of(unit* u) { return u->*(&unitPeek::attackDelay1); }
    static int& attackDelay2Of(unit* u) { return u->*(&unitPeek::attackDelay2); }
    static int& attackDelay3Of(unit* u) { return u->*(&unitPeek::attackDelay3); }
    static int& attackRequestOf(unit* u) { return u->*(&unitPeek::attackRequest); }
    static int& moveSpeedOf(unit* u) { return u->*(&unitPeek::moveSpeed); }
    static int& moveAmountOf(unit* u) { return u->*(&unitPeek::moveAmount); }
    static int& moveOffsetXOf(unit* u) { return u->*(&unitPeek::moveOffsetX); }
    static int& moveOffsetYOf(unit* u) { return u->*(&unitPeek::moveOffsetY); }
    static int& knockbackXOf(unit* u) { return u->*(&unitPeek::knockbackX); }
    static int& knockbackTimeOf(unit* u) { return u->*(&unitPeek::knockbackTime); }
    static bool& immuneOf(unit* u) { return u->*(&unitPeek::immuneToAilments); }
    static bool& diesWhenHitOf(unit* u) { return u->*(&unitPeek::diesWhenHit); }
};

// The requests waiting in a unit list, in queue order.
std::vector<unitCreate*>& queueOf(unitList& units);

// Makes a unit through the factory and adds it the way the list's createUnits
// does (type, pictures, angle, position, hitbox, owner, init, id). Positions
// are whole pixels. Null for a type the factory does not know.
unit* spawn(unitList& units, loader& factory, int type, int x, int y, int owner = -1, int arg1 = 0,
            int arg2 = 0, int arg3 = 0, int angle = 0);

// One logic frame as the battle runs it: every unit's processInput, then
// makePendingActions, then processPendingActions, then createUnits.
void runFrame(dataObj& data, unitList& units);

// The picture datafile built beside the tests; null when it is missing.
DATAFILE* loadPictures();

#endif
