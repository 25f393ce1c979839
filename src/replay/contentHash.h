#ifndef VORK_REPLAY_CONTENTHASH_H
#define VORK_REPLAY_CONTENTHASH_H

#include <cstdint>
#include <vector>

// The hash of the tables that decide the logic: every number of the kind
// table, field by field, the round table and Survival's waves. A replay
// recorded under other tables cannot play back the same.
class contentHash {
public:
    static uint64_t value();
    // The numbers hashed, in order; a test alters a copy to show one number counts.
    static std::vector<int64_t> numbers();
    static uint64_t of(const std::vector<int64_t>& numbers);
};

#endif
