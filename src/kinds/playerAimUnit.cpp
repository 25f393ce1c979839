#include "kinds/playerAimUnit.h"

#include "input/cursor.h"
#include "input/inputObj.h"
#include "shell/dataObj.h"
#include "units/unitList.h"
#include "units/vorkMath.h"

void playerAimUnit::processInput(dataObj* data, unitList* units) {
    if (!data || !units) return;
    inputObj* input = data->getInputObj();
    if (!input || !input->getCursor()) return;

    // The movement is read (and so used up) even while the owner is missing.
    int mx = 0, my = 0;
    input->getCursor()->getMouseMickeys(mx, my);
    if (!units->at(ownerID)) return;

    // A fast flick snaps the aim; a slow drag turns it a tenth of the way.
    drawAngle = turnAim(drawAngle, mx, my, input->getControlThreshold()).angle;
}
