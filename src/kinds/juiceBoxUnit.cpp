#include "kinds/juiceBoxUnit.h"

// Placeholder bodies; the real ones follow.
void juiceBoxUnit::init(int, int, int) {}
void juiceBoxUnit::processInput(dataObj*, unitList*) {}
