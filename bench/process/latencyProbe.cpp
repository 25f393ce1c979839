// Time from the hand to the screen: starts the game in a battle, presses a
// key through XTest and times the first changed pixel of the real window
// (XGetImage polling), many times over. Two actions: D held (Rizidi moves;
// the box around Rizidi changes) and Tab (pause, which acts on release: timed
// from the release; the background's corner dims). Between tries F10 restarts
// the round, so Rizidi stands in the middle again. Prints one line per action
// with min, median, p90 and max in milliseconds.
//   vorkLatencyProbe GAME WORKDIR [TRIES]
// WORKDIR holds picData.dat (and may hold a settings file); the game's window
// must show the game at 1x (640x480) at the top-left corner.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <limits.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "gameWindow.h"

namespace {

using clockType = std::chrono::steady_clock;

// Where things stand on the 640x480 picture: the menu's buttons, Rizidi at the
// middle of round 0's arena, and a corner of plain background.
const int startX = 320, startY = 350;
const int goX = 475, goY = 415;
struct box {
    int x, y, w, h;
};
const box rizidiBox = {224, 200, 80, 80};
const box cornerBox = {4, 4, 40, 30};

const int giveUpMs = 1000;  // a try that shows nothing this long counts as lost
const int pauseHoldMs = 30;

double msSince(clockType::time_point t) {
    return std::chrono::duration<double, std::milli>(clockType::now() - t).count();
}

void sleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

int ignoreErrors(Display*, XErrorEvent*) { return 0; }

// The pixels of a box of the window, row after row.
std::vector<unsigned long> grab(Display* d, Window w, const box& b) {
    std::vector<unsigned long> pixels;
    XImage* image = XGetImage(d, w, b.x, b.y, b.w, b.h, AllPlanes, ZPixmap);
    if (!image) return pixels;
    pixels.reserve(b.w * b.h);
    for (int y = 0; y < b.h; y++)
        for (int x = 0; x < b.w; x++) pixels.push_back(XGetPixel(image, x, y));
    XDestroyImage(image);
    return pixels;
}

void key(Display* d, KeySym sym, bool down) {
    XTestFakeKeyEvent(d, XKeysymToKeycode(d, sym), down ? True : False, CurrentTime);
    XSync(d, False);
}

void tap(Display* d, KeySym sym, int holdMs) {
    key(d, sym, true);
    sleepMs(holdMs);
    key(d, sym, false);
}

void click(Display* d, int x, int y) {
    XTestFakeMotionEvent(d, DefaultScreen(d), x, y, CurrentTime);
    XSync(d, False);
    sleepMs(150);
    XTestFakeButtonEvent(d, 1, True, CurrentTime);
    XSync(d, False);
    sleepMs(120);
    XTestFakeButtonEvent(d, 1, False, CurrentTime);
    XSync(d, False);
    sleepMs(400);
}

// Milliseconds from now until the box differs from what it showed; -1 when it never does.
double untilChanged(Display* d, Window w, const box& b, const std::vector<unsigned long>& before,
                    clockType::time_point from) {
    while (msSince(from) < giveUpMs) {
        if (grab(d, w, b) != before) return msSince(from);
    }
    return -1;
}

// The box as it stands when two looks 100 ms apart agree; empty when it keeps changing.
std::vector<unsigned long> still(Display* d, Window w, const box& b) {
    for (int tries = 0; tries < 20; tries++) {
        std::vector<unsigned long> first = grab(d, w, b);
        sleepMs(100);
        if (grab(d, w, b) == first) return first;
    }
    return {};
}

// Back to Rizidi in the middle, running.
void restartRound(Display* d) {
    tap(d, XK_F10, 40);
    sleepMs(250);
}

void report(const char* what, std::vector<double> t, int lost) {
    if (t.empty()) {
        std::printf("%s: no try showed a change\n", what);
        return;
    }
    std::sort(t.begin(), t.end());
    const size_t n = t.size();
    std::printf("%s: min %.1f median %.1f p90 %.1f max %.1f ms (%zu tries, %d lost)\n", what, t[0], t[n / 2],
                t[std::min(n - 1, (n * 9) / 10)], t[n - 1], n, lost);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s GAME WORKDIR [TRIES]\n", argv[0]);
        return 2;
    }
    const int tries = argc > 3 ? std::atoi(argv[3]) : 32;
    char* game = realpath(argv[1], nullptr);
    Display* d = XOpenDisplay(nullptr);
    int ev, er, major, minor;
    if (!game || !d || !XTestQueryExtension(d, &ev, &er, &major, &minor)) {
        std::fprintf(stderr, "%s: needs the game, a display and its XTest extension\n", argv[0]);
        return 1;
    }
    XSetErrorHandler(ignoreErrors);
    pid_t child = fork();
    if (child == 0) {
        if (chdir(argv[2]) != 0) _exit(127);
        execl(game, game, (char*)nullptr);
        _exit(127);
    }
    Window w = 0;
    for (auto start = clockType::now(); !w && msSince(start) < 20000; sleepMs(50))
        w = findGameWindow(d, DefaultRootWindow(d));
    int result = 1;
    if (w) {
        sleepMs(1500);
        click(d, startX, startY);
        click(d, goX, goY);
        sleepMs(1500);  // the round's intro
        // The pointer out of the way, still in the window so that the keys go there.
        XTestFakeMotionEvent(d, DefaultScreen(d), 620, 470, CurrentTime);
        XSync(d, False);

        std::vector<double> moves, pauses;
        int lostMoves = 0, lostPauses = 0;
        for (int i = 0; i < tries; i++) {
            restartRound(d);
            std::vector<unsigned long> before = still(d, w, rizidiBox);
            if (before.empty()) {
                ++lostMoves;
                continue;
            }
            key(d, XK_d, true);
            const double t = untilChanged(d, w, rizidiBox, before, clockType::now());
            key(d, XK_d, false);
            if (t < 0) ++lostMoves; else moves.push_back(t);
        }
        for (int i = 0; i < tries; i++) {
            restartRound(d);
            std::vector<unsigned long> before = still(d, w, cornerBox);
            key(d, XK_Tab, true);
            sleepMs(pauseHoldMs);
            key(d, XK_Tab, false);
            const double t = before.empty() ? -1 : untilChanged(d, w, cornerBox, before, clockType::now());
            if (t < 0) ++lostPauses; else pauses.push_back(t);
            sleepMs(100);
            tap(d, XK_Tab, pauseHoldMs);  // and on again
            sleepMs(100);
        }
        report("held D", moves, lostMoves);
        report("Tab, from the release", pauses, lostPauses);
        result = moves.empty() || pauses.empty() ? 1 : 0;
    } else {
        std::fprintf(stderr, "%s: the game's window did not appear\n", argv[0]);
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(d);
    std::free(game);
    return result;
}
