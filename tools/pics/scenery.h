#ifndef VORK_TOOLS_PICS_SCENERY_H
#define VORK_TOOLS_PICS_SCENERY_H

// The big pictures: the arena floors, round titles and banners, the portraits,
// the main menu's title, the closing screen, the explosion and the cursor.

#include "pics/paint.h"

namespace picTool {

struct roundLook {
    int number;
    const char* name;
    colour top, bottom, trim;
};

BITMAP* floorTiles(noiseGen& gen);
BITMAP* floorSand(noiseGen& gen);
BITMAP* floorPlates(noiseGen& gen);
BITMAP* banner(int w, int h, colour top, colour bottom, colour trim, noiseGen& gen);
BITMAP* roundTitle(const roundLook& look, noiseGen& gen);
BITMAP* roundBanner(const char* big, const char* small, colour top, colour bottom, colour trim, bool stars,
                    noiseGen& gen);
void drawPortrait(pen& p);
BITMAP* portrait(bool placeholder, noiseGen& gen);
BITMAP* menuTitle(noiseGen& gen);
BITMAP* closingPicture(noiseGen& gen);
BITMAP* explosion(noiseGen& gen);
BITMAP* cursorPic();
BITMAP* sparePic();

}  // namespace picTool

#endif
