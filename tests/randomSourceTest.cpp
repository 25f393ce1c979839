// The battle's random source gives the numbers the C library gave the game
// before it, seed for seed, so rounds and recorded runs stay as they were.
#include <gtest/gtest.h>

#include <cstdlib>

#include "units/randomSource.h"

namespace {

TEST(randomSourceTest, GivesTheCLibrarysSequenceForEverySeed) {
    // 0 acts as 1; seeds past 2^31 go through the seeding's wider arithmetic.
    for (unsigned seed : {0u, 1u, 2u, 7u, 12345u, 20240611u, 2147483647u, 2147483648u, 4294967295u}) {
        std::srand(seed);
        randomSource random(seed);
        for (int i = 0; i < 1000; ++i) ASSERT_EQ(random.next(), std::rand()) << "seed " << seed << ", number " << i;
    }
}

TEST(randomSourceTest, ReseedingStartsTheSequenceAgain) {
    randomSource random(99);
    const int first = random.next(), second = random.next();
    random.next();
    random.reseed(99);
    EXPECT_EQ(random.next(), first);
    EXPECT_EQ(random.next(), second);
    randomSource other(100);
    EXPECT_NE(other.next(), first);
}

}  // namespace
