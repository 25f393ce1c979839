#include "input/pointerHold.h"

#include <allegro.h>

#include <atomic>

#ifdef ALLEGRO_WITH_XWINDOWS
#include <xalleg.h>
#endif

namespace {

std::atomic<bool> holding(false);

// Allegro 4 has no call that ends the hold its X11 port starts when the
// movement is read: the port keeps warping the pointer while its
// mouse_warped count is non-zero, so the count is cleared here, under the
// port's own lock. Other platforms hold the pointer only while it is read.
void releasePointer() {
#ifdef ALLEGRO_WITH_XWINDOWS
    if (!system_driver || system_driver->id != SYSTEM_XWINDOWS) return;
    XLOCK();
    _xwin.mouse_warped = 0;
    XUNLOCK();
#endif
}

void readRaw(int& x, int& y) {
    x = y = 0;
    if (mouse_driver) get_mouse_mickeys(&x, &y);
}

}  // namespace

void pointerHold::hold(bool on) {
    const bool was = holding.exchange(on);
    if (on == was) return;
    if (on) {
        int x, y;
        readRaw(x, y);
    } else {
        releasePointer();
    }
}

bool pointerHold::held() { return holding; }

void pointerHold::readMickeys(int& x, int& y) {
    readRaw(x, y);
    if (!holding) releasePointer();
}
