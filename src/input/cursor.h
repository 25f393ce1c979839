#ifndef VORK_INPUT_CURSOR_H
#define VORK_INPUT_CURSOR_H

#include <allegro.h>

// The aiming cursor: where it is drawn and where the mouse was at the last
// poll.
class cursor {
public:
    cursor();

    void getCursor(int& x, int& y) { x = posX; y = posY; }
    void setCursor(int x, int y) { posX = x; posY = y; }
    void getCursorShouldBe(int& x, int& y) { x = shouldBeX; y = shouldBeY; }
    void setCursorShouldBe(int x, int y) { shouldBeX = x; shouldBeY = y; }
    BITMAP* getCursorPic() { return picture; }
    void setCursorPic(BITMAP* pic) { picture = pic; }

private:
    BITMAP* picture;
    int posX, posY;
    int shouldBeX, shouldBeY;
};

#endif
