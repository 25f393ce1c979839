#include "units/randomSource.h"

namespace {

// 16807 * word % 2147483647 without overflowing 31 bits (Schrage's method);
// a seed past 2^31 starts as a negative word, as in the C library.
int32_t nextSeedWord(int32_t word) {
    const int32_t hi = word / 127773;
    const int32_t lo = word % 127773;
    word = 16807 * lo - 2836 * hi;
    if (word < 0) word += 2147483647;
    return word;
}

const int warmUpRounds = 10;  // numbers thrown away after seeding, per word of state

}  // namespace

void randomSource::reseed(unsigned given) {
    seed = given;
    if (given == 0) given = 1;
    int32_t word = static_cast<int32_t>(given);
    state[0] = word;
    for (int i = 1; i < degree; ++i) state[i] = word = nextSeedWord(word);
    front = separation;
    rear = 0;
    for (int i = 0; i < degree * warmUpRounds; ++i) next();
    drawn = 0;
}

int randomSource::next() {
    ++drawn;
    const uint32_t sum = static_cast<uint32_t>(state[front]) + static_cast<uint32_t>(state[rear]);
    state[front] = static_cast<int32_t>(sum);
    front = (front + 1) % degree;
    rear = (rear + 1) % degree;
    return static_cast<int>(sum >> 1);
}

void randomSource::addState(std::vector<int64_t>& out) const {
    out.insert(out.end(), state.begin(), state.end());
    out.push_back(front);
    out.push_back(rear);
}

void randomSource::skip(uint64_t count) {
    for (uint64_t i = 0; i < count; ++i) next();
}
