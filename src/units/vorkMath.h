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

#endif
