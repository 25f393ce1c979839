#ifndef VORK_INPUT_POINTERMAP_H
#define VORK_INPUT_POINTERMAP_H

// The game draws at its own size and is shown scaled on the window; the
// mouse reports window pixels. This maps them back to the game's pixels,
// exactly: a window pixel inside the shown picture lands on the game pixel
// shown there, one outside it on the nearest edge. Until a picture is
// placed, window and game pixels are the same.
class pointerMap {
public:
    // The game's size and where its picture is shown on the window.
    static void setPlace(int gameW, int gameH, int x, int y, int w, int h);
    static void reset();
    static int toGameX(int windowX);
    static int toGameY(int windowY);
};

#endif
