// Time from process start to the main menu on screen: starts the game (the
// datafile already built), watches the display for its window, and stops
// the clock at the first look that finds the menu drawn in it (more than a
// handful of colours; a fresh window is one flat colour). Prints one line per
// run (when the window appeared, when the menu did) and the median time to
// the menu, in milliseconds.
//   vorkStartProbe GAME WORKDIR [RUNS]
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <limits.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

#include "gameWindow.h"

namespace {

const int giveUpMs = 20000;
const int menuColours = 8;  // a window showing at least this many colours shows the menu
const int sampleStep = 7;   // pixels between samples

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

bool showsMenu(Display* d, Window w) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a) || a.width < 2 || a.height < 2) return false;
    XImage* image = XGetImage(d, w, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
    if (!image) return false;
    std::set<unsigned long> colours;
    for (int y = 0; y < a.height && (int)colours.size() < menuColours; y += sampleStep)
        for (int x = 0; x < a.width; x += sampleStep) colours.insert(XGetPixel(image, x, y));
    XDestroyImage(image);
    return (int)colours.size() >= menuColours;
}

double windowMs = -1;  // when the last run's window appeared

int ignoreErrors(Display*, XErrorEvent*) { return 0; }  // windows may vanish while we look

double oneRun(Display* d, const char* game, const char* dir) {
    auto start = std::chrono::steady_clock::now();
    pid_t child = fork();
    if (child == 0) {
        if (chdir(dir) != 0) _exit(127);
        execl(game, game, (char*)nullptr);
        _exit(127);
    }
    double found = -1;
    windowMs = -1;
    while (msSince(start) < giveUpMs) {
        Window w = findGameWindow(d, DefaultRootWindow(d));
        if (w && windowMs < 0) windowMs = msSince(start);
        if (w && showsMenu(d, w)) {
            found = msSince(start);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XSync(d, True);
    return found;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s GAME WORKDIR [RUNS]\n", argv[0]);
        return 2;
    }
    int runs = argc > 3 ? std::atoi(argv[3]) : 5;
    // The game starts in WORKDIR: a relative path to it would no longer hold there.
    char* game = realpath(argv[1], nullptr);
    if (!game) {
        std::fprintf(stderr, "%s: no game at %s\n", argv[0], argv[1]);
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "%s: no display\n", argv[0]);
        return 1;
    }
    XSetErrorHandler(ignoreErrors);
    std::vector<double> times;
    for (int i = 0; i < runs; i++) {
        double t = oneRun(d, game, argv[2]);
        if (t < 0) {
            std::fprintf(stderr, "%s: no menu within %d ms\n", argv[0], giveUpMs);
            return 1;
        }
        std::printf("run %d: window %.1f ms, menu %.1f ms\n", i + 1, windowMs, t);
        times.push_back(t);
    }
    std::sort(times.begin(), times.end());
    std::printf("median %.1f ms\n", times[times.size() / 2]);
    XCloseDisplay(d);
    std::free(game);
    return 0;
}
