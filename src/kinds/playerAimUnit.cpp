#include "kinds/playerAimUnit.h"

// Placeholder bodies; the real ones follow.
void playerAimUnit::init(int, int, int) {}
void playerAimUnit::processInput(dataObj*, unitList*) {}
