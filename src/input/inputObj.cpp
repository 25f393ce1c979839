#include "input/inputObj.h"

#include <allegro.h>

#include <algorithm>
#include <array>

#include "input/cursor.h"
#include "input/padInput.h"
#include "input/pointerHold.h"
#include "input/pointerMap.h"

namespace {

// W, S, A, D, Space, F10, Tab, Esc.
const std::array<int, numKeyActions> defaultKeys = {KEY_W, KEY_S, KEY_A, KEY_D, KEY_SPACE, KEY_F10, KEY_TAB, KEY_ESC};
const int mouseButtonBits[numMouseButtons] = {1, 2, 4};
const int muteKey = KEY_M;
// Esc and the help key close the help page.
const int closingKeys[] = {KEY_ESC, inputObj::helpKey};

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
    // The window shows the game scaled: the pointer counts in the game's pixels.
    mouseCursor->setCursorShouldBe(clamp(pointerMap::toGameX(mouse_x), 0, boundX),
                                   clamp(pointerMap::toGameY(mouse_y), 0, boundY));

    muteWentDown = wentDown(muteKey);
    helpWentDown = wentDown(helpKey);
    // What is down now is no press that closes a page opened after this poll.
    for (int i = 0; i < closeKeyCount; ++i) {
        closeHeld[i] = key[closingKeys[i]] != 0;
        closeArmed[i] = false;
    }

    inputSnapshot s = edges.next(down, mickeyX, mickeyY, newFrame);
    s.stickX = stickX;
    s.stickY = stickY;
    return s;
}

bool inputObj::wentDown(int code) {
    // Asked every poll, bound or not, so the tap's state follows the key.
    const bool went = taps.tapped(code);
    return went && std::find(keyMap->begin(), keyMap->end(), code) == keyMap->end();
}

// A close key counts once it goes down while the page is up (the F1 that
// opened it, still held, does not close it again), and closes it when it
// comes up: the Esc that closes the page is up again before the battle
// polls, so it does not also leave the battle.
bool inputObj::helpClosed() {
    bool closed = false;
    for (int i = 0; i < closeKeyCount; ++i) {
        const bool isDown = key[closingKeys[i]] != 0;
        if (isDown && !closeHeld[i]) closeArmed[i] = true;
        if (!isDown && closeArmed[i]) closed = true;
        closeHeld[i] = isDown;
    }
    if (!closed) return false;
    int dropX = 0, dropY = 0;
    pointerHold::readMickeys(dropX, dropY);
    return true;
}

int inputObj::setKeyMap(std::vector<int>* newMap) {
    if (!newMap || newMap->size() < keyMap->size()) return -1;
    for (size_t slot = 0; slot < keyMap->size(); ++slot)
        if ((*newMap)[slot] != -1) (*keyMap)[slot] = (*newMap)[slot];
    return 0;
}

// Slots outside 0..7 are a caller error and throw std::out_of_range.
int inputObj::defaultKey(int slot) { return defaultKeys.at(static_cast<size_t>(slot)); }
