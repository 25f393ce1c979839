// The copy of one battle pass to the screen: a full-screen memory buffer
// blitted to a 1920x1080 window at 32 bits, as the top level does after
// every pass, beside the same copy between two memory bitmaps. On a display
// (the benchmark script uses Xvfb). Prints milliseconds per copy.
#include <allegro.h>

#include <chrono>
#include <cstdio>

namespace {

const int width = 1920, height = 1080, depth = 32;
const int copies = 60;

double msPerCopy(BITMAP* from, BITMAP* to) {
    blit(from, to, 0, 0, 0, 0, width, height);  // first touch
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < copies; i++) blit(from, to, 0, 0, 0, 0, width, height);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / copies;
}

}  // namespace

int main() {
    if (install_allegro(SYSTEM_AUTODETECT, &errno, atexit) != 0) return 1;
    set_color_depth(depth);
    if (set_gfx_mode(GFX_AUTODETECT_WINDOWED, width, height, 0, 0) != 0) {
        std::fprintf(stderr, "screenCopy: no %dx%dx%d window: %s\n", width, height, depth, allegro_error);
        return 1;
    }
    BITMAP* buffer = create_bitmap(width, height);
    BITMAP* other = create_bitmap(width, height);
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x += 8) putpixel(buffer, x, y, makecol(x & 255, y & 255, (x ^ y) & 255));
    double toScreen = msPerCopy(buffer, screen);
    double toMemory = msPerCopy(buffer, other);
    std::printf("screen %.3f ms\nmemory %.3f ms\n", toScreen, toMemory);
    destroy_bitmap(buffer);
    destroy_bitmap(other);
    return 0;
}
END_OF_MAIN()
