#include "kinds/badMojoUnit.h"

// Placeholder bodies; the real ones follow.
void badMojoUnit::init(int, int, int) {}
void badMojoUnit::processInput(dataObj*, unitList*) {}
