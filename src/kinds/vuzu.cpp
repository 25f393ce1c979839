#include "kinds/vuzu.h"

// Placeholder bodies; the real ones follow.
void vuzu::init(int, int, int) {}
void vuzu::processInput(dataObj*, unitList*) {}
