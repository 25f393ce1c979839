/*
 * Turns the pad into the arrow, Enter and Esc keys the library's dialogs read. poll gathers the
 * levels from the bound direction slots and the A, B and Start buttons, then hides the pads so the
 * dialog's own joystick reading sees them at rest. step compares those levels with the ones held
 * in the single shared bridge, giving keys only for fresh presses and timed repeats. pump feeds
 * those keys to the keyboard buffer on each idle pass, and open seeds the held levels so a button
 * still down from the last screen gives no key.
 */
#include "input/padMenuKeys.h"

#include <allegro.h>

#include <chrono>

#include "input/padBindings.h"
#include "input/padInput.h"

namespace {

// A held direction repeats as a held key does: after a pause, then steadily.
const long firstRepeatMs = 400;
const long repeatMs = 150;

const unsigned directions = padMenuKeys::up | padMenuKeys::down | padMenuKeys::left | padMenuKeys::right;

const struct {
    unsigned bit;
    padMenuKeys::key k;
} keyOf[] = {
    {padMenuKeys::up, {KEY_UP, 0}},        {padMenuKeys::down, {KEY_DOWN, 0}},
    {padMenuKeys::left, {KEY_LEFT, 0}},    {padMenuKeys::right, {KEY_RIGHT, 0}},
    {padMenuKeys::press, {KEY_ENTER, '\r'}}, {padMenuKeys::back, {KEY_ESC, 27}},
};

long nowMs() {
    using namespace std::chrono;
    return static_cast<long>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// The one bridge of every dialog: a dialog opened from another sees the
// button that opened it still held.
padMenuKeys& shared() {
    static padMenuKeys bridge;
    return bridge;
}

}  // namespace

std::vector<padMenuKeys::key> padMenuKeys::step(unsigned levels, long now, bool& startPressed) {
    // Only bits that are set now but were not held at the last step count as pressed.
    const unsigned wentDown = levels & ~held;
    const bool directionDown = (wentDown & directions) != 0;
    // A newly pressed direction restarts the pause instead of repeating. For example, a direction
    // pressed at 1000 gives its key and sets the repeat for 1400; still held at 1400, it gives the
    // key again and sets the next one for 1550.
    const bool repeating = !directionDown && (levels & directions) != 0 && now >= repeatAt;
    if (directionDown) repeatAt = now + firstRepeatMs;
    if (repeating) repeatAt = now + repeatMs;
    held = levels;
    startPressed = (wentDown & start) != 0;

    // On a repeat, every held direction gives its key again.
    const unsigned give = wentDown | (repeating ? levels & directions : 0);
    std::vector<key> keys;
    for (const auto& k : keyOf)
        if (give & k.bit) keys.push_back(k.k);
    return keys;
}

unsigned padMenuKeys::poll(const padBindings& bindings) {
    const padState p = padInput::poll(bindings);
    static const struct {
        int slot;
        unsigned bit;
    } moves[] = {{actionUp, up}, {actionDown, down}, {actionLeft, left}, {actionRight, right}};
    unsigned levels = 0;
    for (const auto& m : moves)
        if (p.held & inputSnapshot::bit(m.slot)) levels |= m.bit;
    if (padInput::buttonDown(buttonA)) levels |= press;
    if (padInput::buttonDown(buttonB)) levels |= back;
    if (padInput::buttonDown(buttonStart)) levels |= start;
    // Hidden only after the buttons are read, since buttonDown reads joy[] directly.
    padInput::hideFromDialogs();
    return levels;
}

bool padMenuKeys::pump(const padBindings& bindings) {
    if (!padInput::present()) return false;
    bool startPressed = false;
    for (const key& k : shared().step(poll(bindings), nowMs(), startPressed))
        simulate_ukeypress(k.ascii, k.scancode);
    return startPressed;
}

void padMenuKeys::open(const padBindings& bindings) {
    if (padInput::present()) shared().startFrom(poll(bindings));
}
