#include "kinds/rizidiShotUnit.h"

// Placeholder bodies; the real ones follow.
void rizidiShotUnit::init(int, int, int) {}
void rizidiShotUnit::processInput(dataObj*, unitList*) {}
