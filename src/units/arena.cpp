#include "units/arena.h"

arena::arena() : arenaSizeX(500), arenaSizeY(400), arenaPic(nullptr), knockbackCap(itofix(20)) {}

// The floor picture belongs to the datafile, so the arena releases nothing.
arena::~arena() {}

void arena::setArenaSize(int x, int y) {
    arenaSizeX = x;
    arenaSizeY = y;
}
