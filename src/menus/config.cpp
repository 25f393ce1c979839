#include "menus/config.h"

// Placeholder bodies; the real ones follow.
config::config() {}
config::~config() {}
void config::setGfx(DATAFILE*) {}
int config::go(dataObj*) { return 1; }
