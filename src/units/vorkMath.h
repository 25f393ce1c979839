#ifndef VORK_UNITS_VORKMATH_H
#define VORK_UNITS_VORKMATH_H

// Direction and distance helpers on Allegro 16.16 fixed-point values.
// Angles are compass angles with 256 steps to a turn: 0 up, 64 right,
// 128 down, 192 left, turning clockwise on screen. They are never
// normalised; every consumer reads them modulo 256.

// Compass direction from point 1 to point 2; `fallback` when they coincide.
int calcAngle(const int& x1, const int& y1, const int& x2, const int& y2, const int& fallback);

// Distance between the two points.
int calcDist(const int& x1, const int& y1, const int& x2, const int& y2);

// Signed shortest turn from b to a, in -128..+128 (positive: a lies clockwise of b).
int angleDist(const int& a, const int& b);

// Whole pixels (of mouse movement) to fixed point, held within the range a
// fixed value can hold. Multiplies: shifting a negative number is undefined.
int wholeToFixed(int n);

// What one mouse movement does to an aim. Its direction is the compass
// direction the mouse moved; a movement longer than `threshold` pixels snaps
// the aim to it, a shorter one turns the aim a tenth of the way there, and a
// movement of a pixel or less does not count.
struct aimTurn {
    bool moved;    // false when the movement did not count; angle is unchanged
    bool snapped;  // longer than the threshold
    int angle;     // fixed, the aim afterwards (not reduced to one turn)
};
aimTurn turnAim(int angle, int mickeyX, int mickeyY, int threshold);

// What a held aiming stick does to an aim in one logic frame: it turns the
// aim a quarter of the way toward the stick's compass direction (x to the
// right, y down, any scale), so a pushed stick swings the aim round
// smoothly; a stick at rest (0, 0) leaves the aim where it is.
int turnAimToStick(int angle, int stickX, int stickY);

#endif
