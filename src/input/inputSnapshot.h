#ifndef VORK_INPUT_INPUTSNAPSHOT_H
#define VORK_INPUT_INPUTSNAPSHOT_H

#include <cstdint>
#include <type_traits>

// Key action slots.
enum {
    actionUp = 0,
    actionDown = 1,
    actionLeft = 2,
    actionRight = 3,
    actionDefense = 4,
    actionMenu = 5,   // shown as "Restart"
    actionPause = 6,
    actionQuit = 7    // shown as "Exit"
};
const int numKeyActions = 8;

// Input slots: the 8 key actions (actionUp..actionQuit = 0..7), then the mouse buttons.
enum { slotMouseLeft = 8, slotMouseRight = 9, slotMouseMiddle = 10, numInputSlots = 11 };

// A recorded pass also keeps, in spare bits of `released`, what the battle
// took from outside the input in that pass: no logic frame was due, or the
// window lost the focus (which pauses).
enum { passNoFrame = 14, passFocusLost = 15 };

// What the player does in one logic frame, as plain data: the battle and
// the units read nothing else, so a run can be stored and played again.
struct inputSnapshot {
    uint16_t held = 0;      // bit (1 << slot): down at this frame's poll
    uint16_t pressed = 0;   // went down since the previous logic frame
    uint16_t released = 0;  // went up: the release the units act on
    int16_t aimX = 0, aimY = 0;      // pointer movement for this frame (mickeys)
    int16_t stickX = 0, stickY = 0;  // an aiming stick's deflection (a pad, later); 0,0 = none

    static constexpr uint16_t bit(int slot) { return static_cast<uint16_t>(1u << slot); }
    bool isHeld(int slot) const { return (held & bit(slot)) != 0; }
    bool wasPressed(int slot) const { return (pressed & bit(slot)) != 0; }
    bool wasReleased(int slot) const { return (released & bit(slot)) != 0; }

    bool operator==(const inputSnapshot& o) const {
        return held == o.held && pressed == o.pressed && released == o.released && aimX == o.aimX &&
               aimY == o.aimY && stickX == o.stickX && stickY == o.stickY;
    }
    bool operator!=(const inputSnapshot& o) const { return !(*this == o); }
};

static_assert(std::is_trivially_copyable<inputSnapshot>::value, "snapshots are stored and replayed as bytes");
static_assert(static_cast<int>(numInputSlots) <= static_cast<int>(passNoFrame), "every slot needs a bit of the masks");

#endif
