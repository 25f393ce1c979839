// Starts Allegro's joystick the way the game does and prints what the
// game's pad reader makes of the first pad, one line per change, so that a
// window test can check the fake pad end to end without the game's screen:
//   pads 1 axes 8 buttons 11
//   held 0x0010 stick 0 0
// It ends when button 8 (an Xbox-style pad's Guide) is pressed, or after the
// seconds given (default 20).
#include <allegro.h>

#include <cstdio>
#include <cstdlib>

#include "input/padBindings.h"
#include "input/padInput.h"

namespace {

const int guideButton = 8;
const int pollMs = 10;

}  // namespace

int main(int argc, char** argv) {
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 20;
    // The joystick drivers come with a real system driver (X11 here), not with SYSTEM_NONE.
    if (install_allegro(SYSTEM_AUTODETECT, &errno, atexit) != 0) return 2;
    install_timer();  // rest() waits only with the timer running
    install_joystick(JOY_TYPE_AUTODETECT);
    std::printf("pads %d axes %d buttons %d\n", num_joysticks, padInput::axisCount(),
                num_joysticks > 0 ? joy[0].num_buttons : 0);
    std::fflush(stdout);

    const padBindings bindings;
    padState last;
    for (int waited = 0; waited < seconds * 1000; waited += pollMs) {
        const padState now = padInput::poll(bindings);
        if (now.held != last.held || now.stickX != last.stickX || now.stickY != last.stickY) {
            std::printf("held 0x%04x stick %d %d\n", now.held, now.stickX, now.stickY);
            std::fflush(stdout);
            last = now;
        }
        if (padInput::buttonDown(guideButton)) return 0;
        rest(pollMs);
    }
    return 1;
}
