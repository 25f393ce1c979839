/*
 * Starts the cursor with no picture, at the origin.
 */
#include "input/cursor.h"

cursor::cursor()
    : picture(nullptr), posX(0), posY(0), shouldBeX(0), shouldBeY(0) {}
