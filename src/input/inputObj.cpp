#include "input/inputObj.h"

#include <allegro.h>

#include <array>

#include "input/cursor.h"
#include "input/pointerHold.h"
#include "input/pointerMap.h"

namespace {

// W, S, A, D, Space, F10, Tab, Esc.
const std::array<int, numKeyActions> defaultKeys = {KEY_W, KEY_S, KEY_A, KEY_D, KEY_SPACE, KEY_F10, KEY_TAB, KEY_ESC};
const int mouseButtonBits[numMouseButtons] = {1, 2, 4};

// A code from a hand-edited settings file may lie outside the key table:
// such a key is simply never down.
bool keyIsDown(int code) { return code >= 1 && code < KEY_MAX && key[code] != 0; }

// The release edge latches until a poll with clearClicks finds no new release.
void updateFlags(std::vector<bool>& held, std::vector<bool>& released, size_t slot, bool down, bool clearClicks) {
    if (held[slot] && !down)
        released[slot] = true;
    else if (clearClicks)
        released[slot] = false;
    held[slot] = down;
}

int clamp(int v, int lo, int hi) {
    if (v < lo) return lo;
    if (v > hi) return hi;
    return v;
}

}  // namespace

inputObj::inputObj()
    : keyMap(new std::vector<int>(numKeyActions, KEY_F1)), keyWasHit(new std::vector<bool>(numKeyActions, false)),
      keyWasClicked(new std::vector<bool>(numKeyActions, false)),
      mouseWasHit(new std::vector<bool>(numMouseButtons, false)),
      mouseWasClicked(new std::vector<bool>(numMouseButtons, false)), controlThreshold(0),
      mouseCursor(new cursor()) {
    for (int slot = 0; slot < numKeyActions; ++slot) (*keyMap)[slot] = defaultKeys[slot];
}

inputObj::~inputObj() {
    delete keyMap;
    delete keyWasHit;
    delete keyWasClicked;
    delete mouseWasHit;
    delete mouseWasClicked;
    delete mouseCursor;
}

void inputObj::processInput(int maxX, int maxY, bool clearClicks) {
    for (size_t slot = 0; slot < keyMap->size() && slot < keyWasHit->size() && slot < keyWasClicked->size(); ++slot)
        updateFlags(*keyWasHit, *keyWasClicked, slot, keyIsDown((*keyMap)[slot]), clearClicks);

    int mickeyX = 0, mickeyY = 0;
    pointerHold::readMickeys(mickeyX, mickeyY);
    mouseCursor->setMouseMickeys(mickeyX, mickeyY);

    // The window shows the game scaled: the pointer counts in the game's pixels.
    mouseCursor->setCursorShouldBe(clamp(pointerMap::toGameX(mouse_x), 0, maxX),
                                   clamp(pointerMap::toGameY(mouse_y), 0, maxY));

    const int buttons = mouse_b;
    for (size_t slot = 0; slot < numMouseButtons && slot < mouseWasHit->size() && slot < mouseWasClicked->size();
         ++slot)
        updateFlags(*mouseWasHit, *mouseWasClicked, slot, (buttons & mouseButtonBits[slot]) != 0, clearClicks);
}

int inputObj::setKeyMap(std::vector<int>* newMap) {
    if (!newMap || newMap->size() < keyMap->size()) return -1;
    for (size_t slot = 0; slot < keyMap->size(); ++slot)
        if ((*newMap)[slot] != -1) (*keyMap)[slot] = (*newMap)[slot];
    return 0;
}

// Slots outside 0..7 are a caller error and throw std::out_of_range.
int inputObj::defaultKey(int slot) { return defaultKeys.at(static_cast<size_t>(slot)); }
