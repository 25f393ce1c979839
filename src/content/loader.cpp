#include "content/loader.h"

// Placeholder bodies; the real ones follow.
loader::loader() {}
void loader::init(unitList*, DATAFILE*) {}
void loader::createUnit(int, unitList*, DATAFILE*) {}
void loader::loadUnit(int, unit*&) {}
int loader::getAffiliationByUnit(int) { return 2; }
void loader::loadRound(int, int&, unitList*, BITMAP*&, dataObj*, DATAFILE*, bool, char*) {}
void loader::randomlyPlaceUnit(arena*, int&, int&) {}
