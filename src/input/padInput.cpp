#include "input/padInput.h"

#include <allegro.h>

namespace {

// An axis at either end, in the library's scale.
const int axisFull = 127;
// Pushed far enough to bind: beyond half the travel.
const int axisHalf = axisFull / 2;

int clampToStick(int v) { return v > padStickRange ? padStickRange : v < -padStickRange ? -padStickRange : v; }

int stickCount() { return joy[0].num_sticks < MAX_JOYSTICK_STICKS ? joy[0].num_sticks : MAX_JOYSTICK_STICKS; }

int axesOf(int stick) {
    const int n = joy[0].stick[stick].num_axis;
    return n < MAX_JOYSTICK_AXIS ? n : MAX_JOYSTICK_AXIS;
}

int buttonCount() { return joy[0].num_buttons < MAX_JOYSTICK_BUTTONS ? joy[0].num_buttons : MAX_JOYSTICK_BUTTONS; }

// The axis's position beyond the dead zone, scaled to the stick range and
// signed as the axis.
int beyondDeadZone(int pos, int deadZonePercent) {
    const int dead = deadZonePercent * axisFull / 100;
    const int magnitude = pos < 0 ? -pos : pos;
    if (magnitude <= dead) return 0;
    const int scaled = clampToStick((magnitude - dead) * padStickRange / (axisFull - dead));
    return pos < 0 ? -scaled : scaled;
}

// How many pads the library found, while they are hidden from its dialogs,
// and the first pad's state as the game last read it.
int hiddenPads = 0;
JOYSTICK_INFO hiddenState;

}  // namespace

padState padInput::poll(const padBindings& bindings) {
    if (hiddenPads > 0) {
        joy[0] = hiddenState;
        num_joysticks = hiddenPads;
        hiddenPads = 0;
    }
    if (present()) poll_joystick();
    return read(bindings);
}

// With no pads counted the library's poll (which its dialogs call) reads
// none, and the dialogs see the first pad at rest; the next poll of the game
// puts back what it had read and goes on from there.
void padInput::hideFromDialogs() {
    if (num_joysticks <= 0) return;
    hiddenPads = num_joysticks;
    hiddenState = joy[0];
    num_joysticks = 0;
    for (int s = 0; s < MAX_JOYSTICK_STICKS; ++s)
        for (int a = 0; a < MAX_JOYSTICK_AXIS; ++a) joy[0].stick[s].axis[a].d1 = joy[0].stick[s].axis[a].d2 = 0;
    for (int b = 0; b < MAX_JOYSTICK_BUTTONS; ++b) joy[0].button[b].b = 0;
}

padState padInput::read(const padBindings& bindings) {
    padState state;
    if (!present()) return state;
    for (int slot = 0; slot < numPadSlots; ++slot)
        for (int which = 0; which < padSourcesPerSlot; ++which)
            if (sourceDown(bindings.source(slot, which), bindings)) state.held |= static_cast<uint16_t>(1u << slot);
    state.stickX = static_cast<int16_t>(deflection(bindings.aimX(), bindings));
    state.stickY = static_cast<int16_t>(deflection(bindings.aimY(), bindings));
    return state;
}

bool padInput::present() { return num_joysticks > 0 || hiddenPads > 0; }

int padInput::axisCount() {
    if (!present()) return 0;
    int n = 0;
    for (int s = 0; s < stickCount(); ++s) n += axesOf(s);
    return n;
}

int padInput::axisPosition(int n) {
    if (!present() || n < 0) return 0;
    for (int s = 0; s < stickCount(); ++s) {
        if (n < axesOf(s)) return joy[0].stick[s].axis[n].pos;
        n -= axesOf(s);
    }
    return 0;
}

bool padInput::buttonDown(int n) { return present() && n >= 0 && n < buttonCount() && joy[0].button[n].b != 0; }

bool padInput::sourceDown(const padSource& s, const padBindings& bindings) {
    switch (s.type) {
        case padSource::button:
            return buttonDown(s.number);
        case padSource::axis:
            // A trigger rests at its lowest end, which is no press.
            if (bindings.isTrigger(s.number)) return axisPosition(s.number) * s.direction > 0;
            return deflection(s, bindings) > 0;
        case padSource::none:
            break;
    }
    return false;
}

int padInput::deflection(const padSource& s, const padBindings& bindings) {
    switch (s.type) {
        case padSource::button:
            return buttonDown(s.number) ? padStickRange : 0;
        case padSource::axis:
            return s.direction * beyondDeadZone(axisPosition(s.number), bindings.deadZone());
        case padSource::none:
            break;
    }
    return 0;
}

padSource padInput::pushed(const padBindings& bindings) {
    for (int b = 0; b < buttonCount(); ++b)
        if (buttonDown(b)) return padSource::ofButton(b);
    for (int a = 0; a < axisCount(); ++a) {
        const int pos = axisPosition(a);
        if (bindings.isTrigger(a)) {
            if (pos > 0) return padSource::ofAxis(a, 1);
        } else if (pos > axisHalf || pos < -axisHalf) {
            return padSource::ofAxis(a, pos);
        }
    }
    return padSource();
}
