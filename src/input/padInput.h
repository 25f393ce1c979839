#ifndef VORK_INPUT_PADINPUT_H
#define VORK_INPUT_PADINPUT_H

#include <cstdint>

#include "input/padBindings.h"

// What the pad does in one poll: the held bits of the slots (bit n for slot
// n, numbered as padBindings numbers them) and the aim stick, each axis
// -padStickRange..padStickRange after the dead zone, 0,0 at rest.
struct padState {
    uint16_t held = 0;
    int16_t stickX = 0, stickY = 0;
};

const int padStickRange = 1024;

// The first gamepad the library found at start-up (install_joystick), read
// through the pad bindings. The library pairs a pad's axes into sticks in
// order, which splits a stick whose axes straddle a pair (an Xbox-style
// pad's right stick is axes 3 and 4); here the axes are one flat list, the
// numbering the operating system gives them.
class padInput {
public:
    // Polls the library's joystick driver, then reads the pad.
    static padState poll(const padBindings& bindings);
    // Reads what the library's joy[] holds now, without polling; all zero
    // when there is no pad.
    static padState read(const padBindings& bindings);

    static bool present();
    // The library's dialogs poll and read the first pad themselves (its
    // first stick as arrows, its first two buttons as Space), which would
    // press a button where the game's menus mean B as "back". So the menus
    // hide the pads from the library while a dialog runs; the game's next
    // poll shows them again.
    static void hideFromDialogs();
    static int axisCount();
    // Axis n of the flat list in the library's scale (-127..127 from the
    // Linux driver); 0 for an axis the pad does not have.
    static int axisPosition(int n);
    static bool buttonDown(int n);

    // A source as a button: a stick axis pushed beyond the dead zone its
    // way, a trigger pulled past its middle.
    static bool sourceDown(const padSource& s, const padBindings& bindings);
    // A source as part of a stick: -padStickRange..padStickRange, positive
    // toward its direction, 0 inside the dead zone; a button is 0 or full.
    static int deflection(const padSource& s, const padBindings& bindings);

    // What the player is pressing now, to bind it: the lowest button held,
    // else the first axis pushed beyond half its travel (a trigger past its
    // middle); none when the pad is at rest.
    static padSource pushed(const padBindings& bindings);
};

#endif
