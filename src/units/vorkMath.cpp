#include "units/vorkMath.h"

#include <allegro.h>

#include <climits>

namespace {

const int quarterTurn = 0x400000;  // 64 of 256
const int halfTurn = 0x800000;     // 128 of 256
const int fullTurn = 0x1000000;    // 256 of 256

// Difference of two fixed values, held at the ends of the range instead of
// wrapping (like the library's fixsub) so far-apart points cannot overflow.
int saturatedDiff(int a, int b) {
    long long d = static_cast<long long>(a) - b;
    if (d > INT_MAX) return INT_MAX;
    if (d < INT_MIN) return INT_MIN;
    return static_cast<int>(d);
}

// Brings an angle into 0..256; 256 itself stays 256.
int normaliseAngle(int a) {
    while (a < 0) a += fullTurn;
    while (a > fullTurn) a -= fullTurn;
    return a;
}

int absolute(int v) { return v < 0 ? -v : v; }

// The compass direction of a movement of x, y whole pixels (y down), not
// both zero.
int movementDirection(int x, int y) {
    if (y == 0) return x < 0 ? -quarterTurn : quarterTurn;
    // fixatan only covers the upper half; a downward movement turns half a turn further.
    const int dy = wholeToFixed(y);
    const int direction = fixatan(fixdiv(wholeToFixed(-x), dy));
    return dy > 0 ? direction - halfTurn : direction;
}

// Of the way toward the stick's direction the aim turns each logic frame.
const int stickTurnDivisor = 4;

}  // namespace

int calcAngle(const int& x1, const int& y1, const int& x2, const int& y2, const int& fallback) {
    const int dx = saturatedDiff(x1, x2);
    const int dy = saturatedDiff(y2, y1);
    if (dx == 0 && dy == 0) return fallback;
    if (dy == 0) return x2 > x1 ? quarterTurn : 3 * quarterTurn;
    int a = fixatan(fixdiv(dx, dy));
    // fixatan only covers the upper half; a point below turns half a turn further.
    if (dy > 0) a -= halfTurn;
    return a;
}

int calcDist(const int& x1, const int& y1, const int& x2, const int& y2) {
    return fixhypot(saturatedDiff(x2, x1), saturatedDiff(y2, y1));
}

int angleDist(const int& a, const int& b) {
    const int na = normaliseAngle(a);
    const int nb = normaliseAngle(b);
    const int d1 = na - nb;
    const int d2 = d1 + fullTurn;
    const int d3 = d1 - fullTurn;
    const int m1 = absolute(d1), m2 = absolute(d2), m3 = absolute(d3);
    // Later tests win a tie, which decides the sign at exactly half a turn.
    int chosen = 0;
    if (m1 <= m2 && m1 <= m3) chosen = d1;
    if (m2 <= m1 && m2 <= m3) chosen = d2;
    if (m3 <= m2 && m3 <= m1) chosen = d3;
    return chosen;
}

int wholeToFixed(int n) {
    if (n > 32767) n = 32767;
    if (n < -32767) n = -32767;
    return n * 0x10000;
}

aimTurn turnAim(int angle, int mickeyX, int mickeyY, int threshold) {
    // The movement as a vector in the compass frame (y grows downwards).
    const int dx = wholeToFixed(-mickeyX);
    const int dy = wholeToFixed(mickeyY);
    const int length = fixhypot(dx, dy);
    if (length <= wholeToFixed(1)) return {false, false, angle};

    const int direction = movementDirection(mickeyX, mickeyY);
    // In 64 bits, so that a huge threshold cannot overflow the fixed value.
    if (static_cast<long long>(length) > static_cast<long long>(threshold) * 0x10000) return {true, true, direction};
    return {true, false, angle + angleDist(direction, angle) / 10};
}

int turnAimToStick(int angle, int stickX, int stickY) {
    if (stickX == 0 && stickY == 0) return angle;
    return angle + angleDist(movementDirection(stickX, stickY), angle) / stickTurnDivisor;
}
