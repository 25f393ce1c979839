#include "kinds/playerAimUnit.h"

#include "input/cursor.h"
#include "input/inputObj.h"
#include "shell/dataObj.h"
#include "units/unitList.h"
#include "units/vorkMath.h"

namespace {

// Whole pixels of mouse movement to fixed point. Shifting a negative number
// is undefined, so this multiplies, within the range a fixed value can hold.
int mickeysToFixed(int n) {
    if (n > 32767) n = 32767;
    if (n < -32767) n = -32767;
    return n * 0x10000;
}

}  // namespace

void playerAimUnit::processInput(dataObj* data, unitList* units) {
    if (!data || !units) return;
    inputObj* input = data->getInputObj();
    if (!input || !input->getCursor()) return;

    int threshold = input->getControlThreshold();
    int mx = 0, my = 0;
    input->getCursor()->getMouseMickeys(mx, my);

    // The mouse movement as a vector in the compass frame (y grows downwards).
    int a = mickeysToFixed(-mx);
    int b = mickeysToFixed(my);
    int length = fixhypot(a, b);

    if (!units->at(ownerID)) return;
    if (length <= itofix(1)) return;  // a twitch of a pixel does not turn the aim

    int direction;
    if (my == 0 && mx < 0)
        direction = -itofix(64);
    else if (my == 0 && mx > 0)
        direction = itofix(64);
    else {
        direction = fixatan(fixdiv(a, b));
        if (b > 0) direction -= itofix(128);
    }

    // A fast flick snaps the aim; a slow drag turns it a tenth of the way.
    // Compared in 64 bits so that a huge threshold cannot overflow the fixed value.
    if ((long long)length > (long long)threshold * 0x10000)
        drawAngle = direction;
    else
        drawAngle += angleDist(direction, drawAngle) / 10;
}
