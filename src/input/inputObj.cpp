#include "input/inputObj.h"

#include "input/cursor.h"

// Placeholder bodies; the real ones follow.
inputObj::inputObj()
    : keyMap(new std::vector<int>(numKeyActions, 0)), keyWasHit(new std::vector<bool>(numKeyActions)),
      keyWasClicked(new std::vector<bool>(numKeyActions)), mouseWasHit(new std::vector<bool>(numMouseButtons)),
      mouseWasClicked(new std::vector<bool>(numMouseButtons)), controlThreshold(0), mouseCursor(new cursor()) {}
inputObj::~inputObj() {}
void inputObj::processInput(int, int, bool) {}
int inputObj::setKeyMap(std::vector<int>*) { return 0; }
int inputObj::defaultKey(int) { return 0; }
