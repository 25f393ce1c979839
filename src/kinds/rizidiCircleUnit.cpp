#include "kinds/rizidiCircleUnit.h"

// Placeholder bodies; the real ones follow.
void rizidiCircleUnit::init(int, int, int) {}
void rizidiCircleUnit::processInput(dataObj*, unitList*) {}
