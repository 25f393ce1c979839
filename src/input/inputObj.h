#ifndef VORK_INPUT_INPUTOBJ_H
#define VORK_INPUT_INPUTOBJ_H

#include <allegro.h>

#include <vector>

#include "input/inputEdges.h"
#include "input/inputSnapshot.h"
#include "input/inputSource.h"
#include "input/keyTaps.h"

class cursor;
class padBindings;

// Mouse button slots, counted from slotMouseLeft.
enum { mouseLeft = 0, mouseRight = 1, mouseMiddle = 2 };
const int numMouseButtons = 3;

// The keyboard, the mouse and the gamepad as the battle's input: the key map
// turns keys into the eight key actions, the pad's bindings add the pad's
// buttons to the same slots, each poll gives a snapshot, the pointer's
// clamped position goes to the cursor.
class inputObj : public inputSource {
public:
    inputObj();
    ~inputObj() override;
    inputObj(const inputObj&) = delete;
    inputObj& operator=(const inputObj&) = delete;

    // One poll of keyboard, mouse and pad.
    inputSnapshot poll(bool newFrame) override;
    // A battle begins: what is held now (the key or button that chose it)
    // acts in it only after it has gone up.
    void startBattle();
    // The pad's bindings, owned by the settings; none reads no pad.
    void setPadBindings(const padBindings* bindings) { pad = bindings; }
    // M, unless the player has bound it to an action.
    bool mutePressed() override { return muteWentDown; }
    // F1, unless the player has bound it to an action.
    bool helpPressed() override { return helpWentDown; }
    // Esc or F1 pressed and let go while the page is up. The movement of the
    // mouse meanwhile is dropped, so the aim does not jump afterwards.
    bool helpClosed() override;
    // The pointer is drawn within 0..maxX, 0..maxY.
    void setPointerBounds(int maxX, int maxY) {
        boundX = maxX;
        boundY = maxY;
    }

    std::vector<int>* getKeyMap() { return keyMap; }
    // Copies every entry that is not -1; -1 and no change when newMap is shorter.
    int setKeyMap(std::vector<int>* newMap);

    // The mouse aiming threshold runs from 0 to this.
    static const int maxControlThreshold = 100;
    int getControlThreshold() { return controlThreshold; }
    void setControlThreshold(int t) { controlThreshold = t; }
    cursor* getCursor() { return mouseCursor; }

    // The key that opens the how-to-play page, in the battle and the menus.
    static const int helpKey = KEY_F1;

    // The default key of each slot: W, S, A, D, Space, F10, Tab, Esc.
    static int defaultKey(int slot);

private:
    // The slots the keyboard, mouse and pad hold down now, and the aim stick.
    uint16_t heldLevels(int16_t& stickX, int16_t& stickY);

    std::vector<int>* keyMap;
    const padBindings* pad = nullptr;
    int controlThreshold;
    cursor* mouseCursor;
    inputEdges edges;
    int boundX = 0, boundY = 0;
    keyTaps taps;
    bool muteWentDown = false;
    bool helpWentDown = false;
    // The keys that close the help page: down at the last look, and gone
    // down since the page opened.
    static const int closeKeyCount = 2;
    bool closeHeld[closeKeyCount] = {};
    bool closeArmed[closeKeyCount] = {};
    // Whether `code` went down since the last poll, unless an action has it.
    bool wentDown(int code);
};

#endif
