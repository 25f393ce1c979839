#include "display/gameScreen.h"

#include <allegro.h>

#include <atomic>
#include <cstdio>

#include "display/fitRule.h"
#include "display/presenter.h"
#include "shell/desktopFit.h"
#include "shell/windowClass.h"

#ifdef ALLEGRO_WITH_XWINDOWS
#include <xalleg.h>
// The X11 port's own input step, which its input thread runs; it takes the
// port's lock itself. Exported by the library, not declared in its headers.
extern "C" void _xwin_handle_input(void);
#endif

namespace {

int windowDriver = GFX_AUTODETECT_WINDOWED;
int gameWidth = 0, gameHeight = 0, gameDepth = 0;
bool fullscreenNow = false;
bool toldNoFullscreen = false;
std::atomic<bool> togglePressed(false);
void (*toggleListener)(bool) = nullptr;

bool desktopSize(int& w, int& h) {
    w = h = 0;
    return system_driver && get_desktop_resolution(&w, &h) == 0 && w > 0 && h > 0;
}

bool onX11() {
#ifdef ALLEGRO_WITH_XWINDOWS
    return system_driver && system_driver->id == SYSTEM_XWINDOWS;
#else
    return false;
#endif
}

// Asks the window manager to show the window over the whole screen without
// its frame (a desktop without one leaves it at the top-left corner anyway).
void askForWholeScreen() {
#ifdef ALLEGRO_WITH_XWINDOWS
    XLOCK();
    if (_xwin.display && _xwin.window) {
        XEvent e = {};
        e.xclient.type = ClientMessage;
        e.xclient.window = _xwin.window;
        e.xclient.message_type = XInternAtom(_xwin.display, "_NET_WM_STATE", False);
        e.xclient.format = 32;
        e.xclient.data.l[0] = 1;  // add the state
        e.xclient.data.l[1] = static_cast<long>(XInternAtom(_xwin.display, "_NET_WM_STATE_FULLSCREEN", False));
        e.xclient.data.l[3] = 1;  // asked by an application
        XSendEvent(_xwin.display, DefaultRootWindow(_xwin.display), False,
                   SubstructureRedirectMask | SubstructureNotifyMask, &e);
        XFlush(_xwin.display);
    }
    XUNLOCK();
#endif
}

// The full screen at the desktop's size. On X11 that is a window of the
// desktop's size the window manager shows without its frame: the library's
// own full screen there takes the keyboard from every other program (and
// fails where it cannot). Elsewhere the library's full screen.
bool openFullscreen() {
    int w = 0, h = 0;
    if (desktopSize(w, h)) {
        if (onX11() && set_gfx_mode(GFX_AUTODETECT_WINDOWED, w, h, 0, 0) == 0) {
            askForWholeScreen();
            return true;
        }
        if (!onX11() && set_gfx_mode(GFX_AUTODETECT_FULLSCREEN, w, h, 0, 0) == 0) return true;
    }
    if (!toldNoFullscreen)
        std::fprintf(stderr, "VORK: the full screen is not available here (%s); playing in a window.\n",
                     allegro_error);
    toldNoFullscreen = true;
    return false;
}

// The scaled window, else the game's own size in it.
bool openWindow(int driver, int choice) {
    int w = gameWidth, h = gameHeight;
    if (driverMayBeWindowed(driver)) {
        int dw = 0, dh = 0;
        desktopSize(dw, dh);
        fitRule::windowSize(choice, gameWidth, gameHeight, dw, dh, w, h);
    }
    if (set_gfx_mode(driver, w, h, 0, 0) == 0) return true;
    return (w != gameWidth || h != gameHeight) && set_gfx_mode(driver, gameWidth, gameHeight, 0, 0) == 0;
}

int catchKey(int k) {
    const int code = k >> 8;
    const bool alt = (key_shifts & KB_ALT_FLAG) != 0;
    if (code == KEY_F11 || (alt && (code == KEY_ENTER || code == KEY_ENTER_PAD))) {
        togglePressed = true;
        return 0;
    }
    return k;
}
END_OF_STATIC_FUNCTION(catchKey)

}  // namespace

bool gameScreen::open(int driver, int gameW, int gameH, int depth, int choice, bool fullscreen) {
    gameWidth = gameW;
    gameHeight = gameH;
    gameDepth = depth;
    if (driverMayBeWindowed(driver)) windowDriver = driver;
    // A new mode gives the GUI the library's own colours; at the same depth
    // the menus' colours still hold and stay.
    const bool sameDepth = screen && bitmap_color_depth(screen) == depth;
    const int fg = gui_fg_color, mg = gui_mg_color, bg = gui_bg_color;
    set_color_depth(depth);
    // Every new mode maps the window again: it keeps the game's own class.
    windowClass::apply();
    fullscreenNow = fullscreen && openFullscreen();
    if (!fullscreenNow && !openWindow(driver, choice)) return false;
    if (sameDepth) {
        gui_fg_color = fg;
        gui_mg_color = mg;
        gui_bg_color = bg;
    }
    return presenter::start(gameW, gameH, choice);
}

bool gameScreen::adopt(int gameW, int gameH) {
    gameWidth = gameW;
    gameHeight = gameH;
    gameDepth = get_color_depth();
    fullscreenNow = false;
    return presenter::start(gameW, gameH, scaleOne);
}

bool gameScreen::isFullscreen() { return fullscreenNow; }

bool gameScreen::rescale(int choice) {
    if (fullscreenNow) return presenter::start(gameWidth, gameHeight, choice);
    return open(windowDriver, gameWidth, gameHeight, gameDepth, choice, false);
}

bool gameScreen::toggleFullscreen() {
    return open(windowDriver, gameWidth, gameHeight, gameDepth, presenter::choice(), !fullscreenNow);
}

void gameScreen::catchToggleKeys() {
    LOCK_FUNCTION(catchKey);
    LOCK_VARIABLE(togglePressed);
    keyboard_callback = catchKey;
}

bool gameScreen::serveToggleKeys() {
    if (!togglePressed.exchange(false)) return false;
    const bool was = fullscreenNow;
    if (!toggleFullscreen()) return false;
    if (fullscreenNow != was && toggleListener) toggleListener(fullscreenNow);
    return true;
}

void gameScreen::setToggleListener(void (*listener)(bool)) { toggleListener = listener; }

void gameScreen::takePendingInput() {
#ifdef ALLEGRO_WITH_XWINDOWS
    if (onX11()) _xwin_handle_input();
#endif
}
