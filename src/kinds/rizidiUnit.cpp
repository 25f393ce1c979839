#include "kinds/rizidiUnit.h"

// Placeholder bodies; the real ones follow.
void rizidiUnit::init(int, int, int) { affiliation = sidePlayer; }
void rizidiUnit::processInput(dataObj*, unitList*) {}
void rizidiUnit::addAttacks(dataObj*, unitList*, int) {}
int rizidiUnit::getHPBarColor() { return 0; }
