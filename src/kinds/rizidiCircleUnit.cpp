#include "kinds/rizidiCircleUnit.h"

#include "units/unitList.h"
#include "units/unitTypes.h"

namespace {
const int fullTurn = 256;  // steps of the circle
}

void rizidiCircleUnit::init(battleWorld*, int, int, int) { orbitAngle = 0; }

void rizidiCircleUnit::setOrbit(int radius, int step, int places) {
    orbitRadius = radius;
    orbitStep = step;
    ringPlaces = places;
}

void rizidiCircleUnit::processInput(battleWorld*, unitList* units) {
    if (units) {
        // The ring: Rizidi's circling projectiles in list order. The first one
        // leads, the others keep evenly spaced places behind it; a crowd of
        // more than the ring's places stands still, so counting stops there.
        rizidiCircleUnit* lead = nullptr;
        int mine = -1;
        int size = 0;
        for (unit* u : *units->getUnits()) {
            if (u->getUnitType() != typeRizidiCircle || !units->matches(u, searchByOwnerType, typeRizidi)) continue;
            rizidiCircleUnit* p = dynamic_cast<rizidiCircleUnit*>(u);
            if (!p) continue;
            if (size == 0) lead = p;
            if (p == this) mine = size;
            if (++size > ringPlaces) break;
        }
        if (mine == 0 && size <= ringPlaces) orbitAngle += orbitStep;
        if (mine > 0 && size <= ringPlaces) orbitAngle = lead->orbitAngle + mine * fullTurn / size;
    }
    orbitAngle &= fullTurn - 1;

    // Angle 0 is straight below the owner; rising angles pass to its right.
    int angle = itofix(orbitAngle);
    drawAngle = -angle;
    moveOffsetX = fixmul(itofix(orbitRadius), fixsin(angle));
    moveOffsetY = fixmul(itofix(orbitRadius), fixcos(angle));
}

void rizidiCircleUnit::addState(std::vector<int64_t>& out) {
    unit::addState(out);
    out.insert(out.end(), {orbitAngle, orbitRadius, orbitStep, ringPlaces});
}
