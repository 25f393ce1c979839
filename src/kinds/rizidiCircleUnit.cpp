#include "kinds/rizidiCircleUnit.h"

#include "units/unitList.h"
#include "units/unitTypes.h"

namespace {
const int orbitStep = 4;     // steps per frame: one turn in 64 frames
const int orbitRadius = 50;  // pixels from Rizidi
const int maxRing = 3;       // places on the ring
}

void rizidiCircleUnit::init(battleWorld*, int, int, int) { orbitAngle = 0; }

void rizidiCircleUnit::processInput(battleWorld*, unitList* units) {
    if (units) {
        // The ring: Rizidi's circling projectiles in list order. The first one
        // leads, the others keep their places behind it; a crowd of more than
        // three stands still, so counting stops at four.
        rizidiCircleUnit* ring[maxRing + 1];
        int size = 0;
        for (unit* u : *units->getUnits()) {
            if (u->getUnitType() != typeRizidiCircle || !units->matches(u, searchByOwnerType, typeRizidi)) continue;
            if (rizidiCircleUnit* p = dynamic_cast<rizidiCircleUnit*>(u)) ring[size++] = p;
            if (size > maxRing) break;
        }

        if (size == 1) {
            if (ring[0] == this) orbitAngle += orbitStep;
        } else if (size == 2) {
            if (ring[0] == this) orbitAngle += orbitStep;
            if (ring[1] == this) orbitAngle = ring[0]->orbitAngle + 128;
        } else if (size == 3) {
            if (ring[0] == this) orbitAngle += orbitStep;
            if (ring[1] == this) orbitAngle = ring[0]->orbitAngle + 85;
            if (ring[2] == this) orbitAngle = ring[0]->orbitAngle + 170;
        }
    }
    orbitAngle &= 255;  // a full turn

    // Angle 0 is straight below the owner; rising angles pass to its right.
    int angle = itofix(orbitAngle);
    drawAngle = -angle;
    moveOffsetX = fixmul(itofix(orbitRadius), fixsin(angle));
    moveOffsetY = fixmul(itofix(orbitRadius), fixcos(angle));
}

void rizidiCircleUnit::addState(std::vector<int64_t>& out) {
    unit::addState(out);
    out.insert(out.end(), {orbitAngle});
}
