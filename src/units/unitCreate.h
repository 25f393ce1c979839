#ifndef VORK_UNITS_UNITCREATE_H
#define VORK_UNITS_UNITCREATE_H

// A request to create a unit after a delay, queued in the unit list.
class unitCreate {
public:
    int unitType = 0;
    int ownerID = -1;
    int posX = 0;       // fixed
    int posY = 0;       // fixed
    int moveAngle = 0;  // fixed
    int createDelay = 0;
    int initArg1 = 0;
    int initArg2 = 0;
    int initArg3 = 0;
};

#endif
