#ifndef VORK_UNITS_UNITGRAPHICS_H
#define VORK_UNITS_UNITGRAPHICS_H

#include <allegro.h>
#include <vector>

// A unit kind's animations: one picture sequence per activity code.
// Pictures belong to the datafile; the record belongs to the unit list.
class unitGraphics {
public:
    static const int numActivities = 9;

    unitGraphics();

    // Appends a frame to an activity; -1 (nothing stored) for an activity outside 0..8.
    int insertPic(BITMAP* pic, int activity);
    // The frame, or null when the activity or frame does not exist.
    BITMAP* getPic(int activity, int frame);
    // Frames of the activity, or -1 when the activity does not exist.
    int getSizeOfVector(int activity);
    int getPicSize() { return picSize; }

    int kindID;

private:
    int picSize;  // width of the latest standing picture: the kind's size
    std::vector<std::vector<BITMAP*> > pics;
};

#endif
