#include "kinds/playerUnit.h"

// Placeholder bodies; the real ones follow.
void playerUnit::init(int, int, int) { affiliation = sidePlayer; }
void playerUnit::processInput(dataObj*, unitList*) {}
void playerUnit::addAttacks(dataObj*, unitList*, int) {}
int playerUnit::getHPBarColor() { return 0; }
