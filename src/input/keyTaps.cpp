/*
 * Reports a key's up-to-down change by comparing it with the state last seen.
 */
#include "input/keyTaps.h"

bool keyTaps::tapped(int code) {
    if (code <= 0 || code >= KEY_MAX) return false;
    const bool down = key[code] != 0;
    const bool was = seen[code];
    seen[code] = down;
    return down && !was;
}
