#include "input/pointerMap.h"

#include <atomic>

namespace {

// Written when the screen changes, read by the GUI's pointer hooks and the
// battle's poll on the same thread; atomics keep any reader whole.
struct axis {
    std::atomic<int> game{0}, at{0}, shown{0};
};
axis across, down;

int toGame(const axis& a, int window) {
    const int game = a.game, at = a.at, shown = a.shown;
    if (game <= 0 || shown <= 0) return window;
    const long long offset = window - at;
    if (offset < 0) return 0;
    const long long g = offset * game / shown;
    return g >= game ? game - 1 : static_cast<int>(g);
}

void setAxis(axis& a, int game, int at, int shown) {
    a.game = game;
    a.at = at;
    a.shown = shown;
}

}  // namespace

void pointerMap::setPlace(int gameW, int gameH, int x, int y, int w, int h) {
    setAxis(across, gameW, x, w);
    setAxis(down, gameH, y, h);
}

void pointerMap::reset() { setPlace(0, 0, 0, 0, 0, 0); }

int pointerMap::toGameX(int windowX) { return toGame(across, windowX); }
int pointerMap::toGameY(int windowY) { return toGame(down, windowY); }
