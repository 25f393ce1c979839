#ifndef VORK_INPUT_INPUTOBJ_H
#define VORK_INPUT_INPUTOBJ_H

#include <vector>

class cursor;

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
// Mouse button slots.
enum { mouseLeft = 0, mouseRight = 1, mouseMiddle = 2 };

const int numKeyActions = 8;
const int numMouseButtons = 3;

// Keyboard and mouse turned into eight key actions and three mouse slots,
// each with a held flag (level at the last poll) and a latched released flag.
class inputObj {
public:
    inputObj();
    ~inputObj();
    inputObj(const inputObj&) = delete;
    inputObj& operator=(const inputObj&) = delete;

    // One poll of keyboard and mouse; latched releases are cleared only when clearClicks.
    void processInput(int maxX, int maxY, bool clearClicks);

    std::vector<int>* getKeyMap() { return keyMap; }
    // Copies every entry that is not -1; -1 and no change when newMap is shorter.
    int setKeyMap(std::vector<int>* newMap);

    std::vector<bool>* getKeyWasHit() { return keyWasHit; }
    std::vector<bool>* getKeyWasClicked() { return keyWasClicked; }
    std::vector<bool>* getMouseWasHit() { return mouseWasHit; }
    std::vector<bool>* getMouseWasClicked() { return mouseWasClicked; }
    void setKeyWasHit(std::vector<bool>* flags) { keyWasHit = flags; }
    void setKeyWasClicked(std::vector<bool>* flags) { keyWasClicked = flags; }
    void setMouseWasHit(std::vector<bool>* flags) { mouseWasHit = flags; }
    void setMouseWasClicked(std::vector<bool>* flags) { mouseWasClicked = flags; }

    // The mouse aiming threshold runs from 0 to this.
    static const int maxControlThreshold = 100;
    int getControlThreshold() { return controlThreshold; }
    void setControlThreshold(int t) { controlThreshold = t; }
    cursor* getCursor() { return mouseCursor; }
    void setCursor(cursor* c) { mouseCursor = c; }

    // The default key of each slot: W, S, A, D, Space, F10, Tab, Esc.
    static int defaultKey(int slot);

private:
    std::vector<int>* keyMap;
    std::vector<bool>* keyWasHit;
    std::vector<bool>* keyWasClicked;
    std::vector<bool>* mouseWasHit;
    std::vector<bool>* mouseWasClicked;
    int controlThreshold;
    cursor* mouseCursor;
};

#endif
