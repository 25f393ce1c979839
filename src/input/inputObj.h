#ifndef VORK_INPUT_INPUTOBJ_H
#define VORK_INPUT_INPUTOBJ_H

#include <vector>

#include "input/inputEdges.h"
#include "input/inputSnapshot.h"
#include "input/inputSource.h"

class cursor;

// Mouse button slots, counted from slotMouseLeft.
enum { mouseLeft = 0, mouseRight = 1, mouseMiddle = 2 };
const int numMouseButtons = 3;

// The keyboard and the mouse as the battle's input: the key map turns keys
// into the eight key actions, each poll gives a snapshot, the pointer's
// clamped position goes to the cursor.
class inputObj : public inputSource {
public:
    inputObj();
    ~inputObj() override;
    inputObj(const inputObj&) = delete;
    inputObj& operator=(const inputObj&) = delete;

    // One poll of keyboard and mouse.
    inputSnapshot poll(bool newFrame) override;
    // M, unless the player has bound it to an action.
    bool mutePressed() override { return muteWentDown; }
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

    // The default key of each slot: W, S, A, D, Space, F10, Tab, Esc.
    static int defaultKey(int slot);

private:
    std::vector<int>* keyMap;
    int controlThreshold;
    cursor* mouseCursor;
    inputEdges edges;
    int boundX = 0, boundY = 0;
    bool muteHeld = false;
    bool muteWentDown = false;
};

#endif
