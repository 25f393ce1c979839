// Shared main of the unit tests: Allegro starts without a display, so the
// tests use memory bitmaps, fixed-point maths and the datafile loader only.
#include <allegro.h>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) return 2;
    set_color_depth(32);
    return RUN_ALL_TESTS();
}
