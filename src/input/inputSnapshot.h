#ifndef VORK_INPUT_INPUTSNAPSHOT_H
#define VORK_INPUT_INPUTSNAPSHOT_H

#include <cstdint>
// Input slots: the 8 key actions of inputObj.h (actionUp..actionQuit = 0..7), then the mouse buttons.
enum { slotMouseLeft = 8, slotMouseRight = 9, slotMouseMiddle = 10, numInputSlots = 11 };
struct inputSnapshot {
    uint16_t held = 0;      // bit (1 << slot): down at this frame's poll
    uint16_t pressed = 0;   // went down since the previous logic frame
    uint16_t released = 0;  // went up: the release the units act on
    int16_t aimX = 0, aimY = 0;      // pointer movement for this frame (mickeys)
    int16_t stickX = 0, stickY = 0;  // an aiming stick's deflection (a pad); 0,0 = none
};

#endif
