#include "input/inputObj.h"

#include <allegro.h>

#include <algorithm>
#include <array>

#include "input/cursor.h"
#include "input/padInput.h"
#include "input/pointerHold.h"

namespace {

// W, S, A, D, Space, F10, Tab, Esc.
const std::array<int, numKeyActions> defaultKeys = {KEY_W, KEY_S, KEY_A, KEY_D, KEY_SPACE, KEY_F10, KEY_TAB, KEY_ESC};
const int mouseButtonBits[numMouseButtons] = {1, 2, 4};
const int muteKey = KEY_M;

// A code from a hand-edited settings file may lie outside the key table:
// such a key is simply never down.
bool keyIsDown(int code) { return code >= 1 && code < KEY_MAX && key[code] != 0; }

int clamp(int v, int lo, int hi) {
    if (v < lo) return lo;
    if (v > hi) return hi;
    return v;
}

}  // namespace

inputObj::inputObj()
    : keyMap(new std::vector<int>(defaultKeys.begin(), defaultKeys.end())), controlThreshold(0),
      mouseCursor(new cursor()) {}

inputObj::~inputObj() {
    delete keyMap;
    delete mouseCursor;
}

uint16_t inputObj::heldLevels(int16_t& stickX, int16_t& stickY) {
    uint16_t down = 0;
    for (size_t slot = 0; slot < keyMap->size() && slot < static_cast<size_t>(numKeyActions); ++slot)
        if (keyIsDown((*keyMap)[slot])) down |= inputSnapshot::bit(static_cast<int>(slot));

    const int buttons = mouse_b;
    for (int b = 0; b < numMouseButtons; ++b)
        if (buttons & mouseButtonBits[b]) down |= inputSnapshot::bit(slotMouseLeft + b);

    stickX = stickY = 0;
    if (!pad) return down;
    const padState p = padInput::poll(*pad);
    stickX = p.stickX;
    stickY = p.stickY;
    return static_cast<uint16_t>(down | p.held);
}

void inputObj::startBattle() {
    int16_t stickX = 0, stickY = 0;
    edges.startFrom(heldLevels(stickX, stickY));
}

inputSnapshot inputObj::poll(bool newFrame) {
    int16_t stickX = 0, stickY = 0;
    const uint16_t down = heldLevels(stickX, stickY);

    int mickeyX = 0, mickeyY = 0;
    pointerHold::readMickeys(mickeyX, mickeyY);
    mouseCursor->setCursorShouldBe(clamp(mouse_x, 0, boundX), clamp(mouse_y, 0, boundY));

    const bool muteDown = key[muteKey] != 0;
    const bool bound = std::find(keyMap->begin(), keyMap->end(), muteKey) != keyMap->end();
    muteWentDown = muteDown && !muteHeld && !bound;
    muteHeld = muteDown;

    inputSnapshot s = edges.next(down, mickeyX, mickeyY, newFrame);
    s.stickX = stickX;
    s.stickY = stickY;
    return s;
}

int inputObj::setKeyMap(std::vector<int>* newMap) {
    if (!newMap || newMap->size() < keyMap->size()) return -1;
    for (size_t slot = 0; slot < keyMap->size(); ++slot)
        if ((*newMap)[slot] != -1) (*keyMap)[slot] = (*newMap)[slot];
    return 0;
}

// Slots outside 0..7 are a caller error and throw std::out_of_range.
int inputObj::defaultKey(int slot) { return defaultKeys.at(static_cast<size_t>(slot)); }
