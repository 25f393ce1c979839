#ifndef VORK_UNITS_RANDOMSOURCE_H
#define VORK_UNITS_RANDOMSOURCE_H

#include <array>
#include <cstdint>
#include <vector>

// The battle's one source of random numbers. For a seed it gives exactly the
// numbers the C library's rand() gives after srand(seed) on glibc (its
// additive feedback generator of degree 31), so the rounds laid out and the
// runs recorded before it came stay the same.
class randomSource {
public:
    explicit randomSource(unsigned first = 1) { reseed(first); }
    void reseed(unsigned given);
    // The next number, 0 to 2^31 - 1.
    int next();
    // The whole state, appended, for checking a run played again.
    void addState(std::vector<int64_t>& out) const;
    // Where the numbers stand: the last seed and the numbers drawn since, so
    // a recorded run can start again from the same point.
    unsigned getSeed() const { return seed; }
    uint64_t getDrawn() const { return drawn; }
    void skip(uint64_t count);

private:
    static const int degree = 31;
    static const int separation = 3;
    std::array<int32_t, degree> state{};
    int front = 0;  // the older of the two words summed
    int rear = 0;
    unsigned seed = 1;
    uint64_t drawn = 0;
};

#endif
