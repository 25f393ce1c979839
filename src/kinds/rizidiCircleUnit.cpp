#include "kinds/rizidiCircleUnit.h"

#include <vector>

#include "units/unitList.h"
#include "units/unitTypes.h"

namespace {
const int orbitStep = 4;     // steps per frame: one turn in 64 frames
const int orbitRadius = 50;  // pixels from Rizidi
}

void rizidiCircleUnit::init(int, int, int) { orbitAngle = 0; }

void rizidiCircleUnit::processInput(dataObj*, unitList* units) {
    if (units) {
        // The ring: Rizidi's circling projectiles in list order. The first one
        // leads, the others keep their places behind it.
        std::vector<rizidiCircleUnit*> ring;
        auto owned = units->search(units->getUnits(), searchByOwnerType, typeRizidi);
        for (unit* u : *owned) {
            if (u->getUnitType() != typeRizidiCircle) continue;
            if (rizidiCircleUnit* p = dynamic_cast<rizidiCircleUnit*>(u)) ring.push_back(p);
        }

        if (ring.size() == 1) {
            if (ring[0] == this) orbitAngle += orbitStep;
        } else if (ring.size() == 2) {
            if (ring[0] == this) orbitAngle += orbitStep;
            if (ring[1] == this) orbitAngle = ring[0]->orbitAngle + 128;
        } else if (ring.size() == 3) {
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
