#include "units/vorkMath.h"

#include <allegro.h>

// Placeholder bodies; the real ones follow.
int calcAngle(const int&, const int&, const int&, const int&, const int& fallback) { return fallback; }
int calcDist(const int&, const int&, const int&, const int&) { return 0; }
int angleDist(const int&, const int&) { return 0; }
