/*
 * Keeps a unit kind's animation frames, one sequence per activity code, and rejects any activity
 * outside 0..8 with -1 or null rather than indexing past the outer vector.
 */
#include "units/unitGraphics.h"

// All nine sequences exist from the start, empty, so lookups need no growth; the size stays 0
// until a standing picture arrives.
unitGraphics::unitGraphics() : kindID(0), picSize(0), pics(numActivities) {}

int unitGraphics::insertPic(BITMAP* pic, int activity) {
    if (activity < 0 || activity >= numActivities) return -1;
    pics[activity].push_back(pic);
    // The standing picture sets the kind's size; a missing one keeps the old size.
    if (activity == 0 && pic) picSize = pic->w;
    return 0;
}

BITMAP* unitGraphics::getPic(int activity, int frame) {
    if (activity < 0 || activity >= numActivities) return nullptr;
    // Frames run from 0 to the sequence's length minus one; an empty activity yields null for
    // every frame.
    if (frame < 0 || frame >= (int)pics[activity].size()) return nullptr;
    return pics[activity][frame];
}

int unitGraphics::getSizeOfVector(int activity) {
    if (activity < 0 || activity >= numActivities) return -1;
    return (int)pics[activity].size();
}
