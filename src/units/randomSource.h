#ifndef VORK_UNITS_RANDOMSOURCE_H
#define VORK_UNITS_RANDOMSOURCE_H

#include <array>
#include <cstdint>

// The battle's one source of random numbers. For a seed it gives exactly the
// numbers the C library's rand() gives after srand(seed) on glibc (its
// additive feedback generator of degree 31), so the rounds laid out and the
// runs recorded before it came stay the same.
class randomSource {
public:
    explicit randomSource(unsigned seed = 1) { reseed(seed); }
    void reseed(unsigned seed);
    // The next number, 0 to 2^31 - 1.
    int next();

private:
    static const int degree = 31;
    static const int separation = 3;
    std::array<int32_t, degree> state{};
    int front = 0;  // the older of the two words summed
    int rear = 0;
};

#endif
