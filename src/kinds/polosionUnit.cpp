#include "kinds/polosionUnit.h"

// Placeholder bodies; the real ones follow.
void polosionUnit::init(int, int, int) {}
void polosionUnit::processInput(dataObj*, unitList*) {}
