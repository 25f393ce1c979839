#include "display/presenter.h"

#include <chrono>
#include <cstring>

#include "display/fitRule.h"
#include "input/pointerMap.h"

#ifdef ALLEGRO_WITH_XWINDOWS
#include <xalleg.h>
#endif

namespace {

BITMAP* canvasBitmap = nullptr;
BITMAP* lastShown = nullptr;  // the canvas as last presented, to skip presenting it again
int lastPointerX = -1, lastPointerY = -1;
BITMAP* frame = nullptr;  // the screen's picture, composed before it goes out at once
bool pointerInFrame = false;  // the last present drew the pointer, perhaps on a bar
BITMAP* arrow = nullptr;  // the library's pointer picture, drawn by the presenter
BITMAP* noArrow = nullptr;
int arrowFocusX = 0, arrowFocusY = 0;
int scale = scaleAuto;
picturePlace shown = {0, 0, 0, 0};

// A picture in the menus more often than this is not seen.
const std::chrono::milliseconds presentEvery(25);
std::chrono::steady_clock::time_point lastPresent;

int canvasMouseX() { return pointerMap::toGameX(mouse_x); }
int canvasMouseY() { return pointerMap::toGameY(mouse_y); }

void release(BITMAP*& b) {
    if (b) destroy_bitmap(b);
    b = nullptr;
}

bool sameKindAs(BITMAP* a, BITMAP* b) {
    return a->w == b->w && a->h == b->h && bitmap_color_depth(a) == bitmap_color_depth(b);
}

// The library draws its pointer only on the bitmap a dialog runs on, at the
// window's coordinates; on the canvas that would be the wrong place. It gets
// an invisible one, and the presenter draws a copy of the real one.
void takeArrow() {
    if (arrow || !mouse_sprite) return;
    arrow = create_bitmap(mouse_sprite->w, mouse_sprite->h);
    noArrow = create_bitmap(1, 1);
    if (!arrow || !noArrow) return;
    blit(mouse_sprite, arrow, 0, 0, 0, 0, arrow->w, arrow->h);
    clear_to_color(noArrow, bitmap_mask_color(noArrow));
    arrowFocusX = mouse_x_focus;
    arrowFocusY = mouse_y_focus;
    set_mouse_sprite(noArrow);
    set_mouse_sprite_focus(0, 0);
}

// Whether the canvas and the pointer are as they were at the last present:
// comparing the pictures costs far less than scaling and sending one.
bool unchanged() {
    if (!lastShown || mouse_x != lastPointerX || mouse_y != lastPointerY) return false;
    const size_t rowBytes = static_cast<size_t>(canvasBitmap->w) * ((bitmap_color_depth(canvasBitmap) + 7) / 8);
    for (int y = 0; y < canvasBitmap->h; ++y)
        if (std::memcmp(canvasBitmap->line[y], lastShown->line[y], rowBytes) != 0) return false;
    return true;
}

void remember() {
    if (!lastShown || !sameKindAs(lastShown, canvasBitmap)) {
        release(lastShown);
        lastShown = create_bitmap(canvasBitmap->w, canvasBitmap->h);
    }
    if (lastShown) blit(canvasBitmap, lastShown, 0, 0, 0, 0, lastShown->w, lastShown->h);
    lastPointerX = mouse_x;
    lastPointerY = mouse_y;
}

// The library's X11 port leaves the picture in the connection's buffer until
// its input thread next looks at the display (up to 10 ms later): out with it now.
void sendNow() {
#ifdef ALLEGRO_WITH_XWINDOWS
    if (!system_driver || system_driver->id != SYSTEM_XWINDOWS) return;
    XLOCK();
    if (_xwin.display) XFlush(_xwin.display);
    XUNLOCK();
#endif
}

bool sameKind(BITMAP* b, int w, int h) {
    return b && b->w == w && b->h == h && bitmap_color_depth(b) == bitmap_color_depth(screen);
}

}  // namespace

bool presenter::start(int gameW, int gameH, int choice) {
    if (!screen) return false;
    scale = fitRule::validChoice(choice);
    show_mouse(nullptr);
    if (!sameKind(canvasBitmap, gameW, gameH)) {
        release(canvasBitmap);
        canvasBitmap = create_bitmap(gameW, gameH);
        if (canvasBitmap) clear_bitmap(canvasBitmap);
    }
    if (!sameKind(frame, SCREEN_W, SCREEN_H)) {
        release(frame);
        frame = create_bitmap(SCREEN_W, SCREEN_H);
    }
    release(arrow);
    release(noArrow);
    set_mouse_sprite(nullptr);  // the library's own arrow at this depth
    takeArrow();
    if (!canvasBitmap || !frame) return false;
    clear_bitmap(frame);
    pointerInFrame = false;
    lastPointerX = -1;  // a new screen has shown nothing yet
    shown = fitRule::place(scale, gameW, gameH, SCREEN_W, SCREEN_H);
    pointerMap::setPlace(gameW, gameH, shown.x, shown.y, shown.w, shown.h);
    gui_set_screen(canvasBitmap);
    gui_mouse_x = canvasMouseX;
    gui_mouse_y = canvasMouseY;
    return true;
}

void presenter::stop() {
    gui_set_screen(nullptr);
    pointerMap::reset();
    release(canvasBitmap);
    release(frame);
    release(lastShown);
    set_mouse_sprite(nullptr);
    release(arrow);
    release(noArrow);
}

BITMAP* presenter::canvas() { return canvasBitmap; }

int presenter::choice() { return scale; }

void presenter::place(int& x, int& y, int& w, int& h) {
    x = shown.x;
    y = shown.y;
    w = shown.w;
    h = shown.h;
}

void presenter::present(bool withPointer) {
    if (!screen || !canvasBitmap || !frame) return;
    lastPresent = std::chrono::steady_clock::now();
    const bool whole = shown.x == 0 && shown.y == 0 && shown.w == frame->w && shown.h == frame->h;
    // The bars stay black but where the pointer stood on one last time: a
    // battle, which draws no pointer, clears nothing from frame to frame.
    if (pointerInFrame && !whole) clear_bitmap(frame);
    if (shown.w == canvasBitmap->w && shown.h == canvasBitmap->h)
        blit(canvasBitmap, frame, 0, 0, shown.x, shown.y, shown.w, shown.h);
    else
        stretch_blit(canvasBitmap, frame, 0, 0, canvasBitmap->w, canvasBitmap->h, shown.x, shown.y, shown.w, shown.h);
    pointerInFrame = withPointer && arrow;
    if (pointerInFrame) draw_sprite(frame, arrow, mouse_x - arrowFocusX, mouse_y - arrowFocusY);
    // A picture without the pointer (the battle's) is never the menus' last one.
    if (withPointer)
        remember();
    else
        lastPointerX = -1;
    acquire_screen();
    blit(frame, screen, 0, 0, 0, 0, frame->w, frame->h);
    release_screen();
    sendNow();
}

void presenter::presentSoon() {
    if (std::chrono::steady_clock::now() - lastPresent < presentEvery || !canvasBitmap) return;
    if (unchanged()) {
        lastPresent = std::chrono::steady_clock::now();
        return;
    }
    present(true);
}
