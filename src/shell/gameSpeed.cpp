/*
 * Keeps the offered speeds in one table, fastest first; an index out of range reads as full speed.
 */
#include "shell/gameSpeed.h"

namespace {

const int speeds[gameSpeed::count] = {gameSpeed::full, 75, 50};

}  // namespace

int gameSpeed::at(int index) { return index >= 0 && index < count ? speeds[index] : full; }

bool gameSpeed::offered(int percent) {
    for (int s : speeds)
        if (s == percent) return true;
    return false;
}
