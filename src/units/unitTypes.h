#ifndef VORK_UNITS_UNITTYPES_H
#define VORK_UNITS_UNITTYPES_H

// Unit type ids: which kind a creation request makes. The same id is stored
// in the unit, in its kind's picture record and hitbox, and indexes the
// hitboxes' response tables.
enum {
    typeNone = 0,
    typePlayer = 1,
    typeVuzu = 2,
    typeRizidiShot = 3,
    typeRizidiCircle = 4,
    typePolosion = 5,
    typeRizidi = 6,
    typeBadMojo = 7,
    typeJuiceBox = 8,
    typePlayerAim = 9,
    numUnitTypes = 10  // ids run from 0 to numUnitTypes - 1
};

#endif
