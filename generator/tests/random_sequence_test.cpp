/*
 * Pins the generator to known values: a step multiplies the state by 22695477, adds 1 modulo 2^32
 * and returns bits 16 to 30 of the new state.
 */
#include "random_sequence.h"

#include <gtest/gtest.h>

TEST(RandomSequence, StartsFromTheSameStateEveryRun) {
    ResetRandomToStartup();
    EXPECT_EQ(RandomState(), 22695478u);  // 1 * 22695477 + 1
    EXPECT_EQ(NextRandom(), 130);
}

// The moduli follow the draws of one trial: 9 for d, 9 for h1, then 2 and 2 for h2.
TEST(RandomSequence, FirstDrawsReduceToTheTrialOffsets) {
    ResetRandomToStartup();
    const int moduli[] = {9, 9, 2, 2, 9, 9, 2, 2, 9, 9};
    const int expected[] = {4, 2, 0, 0, 7, 0, 1, 0, 4, 4};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(NextRandom() % moduli[i], expected[i]) << "draw " << i;
}

// Seed 1 advanced once is the startup state, so 130 follows whatever state was set before.
TEST(RandomSequence, SeedingDiscardsExactlyOneValue) {
    SetRandomState(12345);
    SeedRandom(1);
    EXPECT_EQ(NextRandom(), 130);
}

TEST(RandomSequence, ZeroStateGivesZeroThenStateOne) {
    SetRandomState(0);
    EXPECT_EQ(NextRandom(), 0);
    EXPECT_EQ(RandomState(), 1u);
}

TEST(RandomSequence, WrapsModulo32BitsAndNeverShowsBit31) {
    SetRandomState(0xFFFFFFFFu);
    const int value = NextRandom();
    const std::uint32_t state = 0xFFFFFFFFu * 22695477u + 1u;
    EXPECT_EQ(RandomState(), state);
    EXPECT_EQ(value, static_cast<int>((state >> 16) & 0x7FFF));
    for (int i = 0; i < 100000; ++i) {
        const int v = NextRandom();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 32767);
    }
}
