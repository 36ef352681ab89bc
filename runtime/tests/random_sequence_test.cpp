#include "random_sequence.h"

#include <cstdint>
#include <gtest/gtest.h>

using namespace lab5;

TEST(RandomSequence, StartsFromTheSameStateEveryRun)
{
    RandomSequence sequence;
    EXPECT_EQ(sequence.State(), 22695478u);  // 1 * 22695477 + 1
    EXPECT_EQ(sequence.NextRandom(), 130);
}

TEST(RandomSequence, FirstDrawsReduceToTheTrialOffsets)
{
    RandomSequence sequence;
    const int moduli[] = {9, 9, 2, 2, 9, 9, 2, 2, 9, 9};
    const int expected[] = {4, 2, 0, 0, 7, 0, 1, 0, 4, 4};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(sequence.NextRandom() % moduli[i], expected[i]) << "draw " << i;
}

TEST(RandomSequence, SeedingDiscardsExactlyOneValue)
{
    RandomSequence sequence(12345);
    sequence.SeedRandom(1);
    EXPECT_EQ(sequence.NextRandom(), 130);
    EXPECT_EQ(RandomSequence(1).NextRandom(), 346);
}

TEST(RandomSequence, ZeroStateGivesZeroThenStateOne)
{
    RandomSequence sequence(0);
    EXPECT_EQ(sequence.NextRandom(), 0);
    EXPECT_EQ(sequence.State(), 1u);
}

// Known states and values, worked out apart from this code with Python's
// unbounded integers: state = (state * 22695477 + 1) mod 2^32, value =
// (state >> 16) & 0x7FFF, from the state start-up leaves (22695478) or a
// given one. Most of the new states have bit 31 set, which the value never
// shows; 0xFFFFFFFF and 0x80000000 wrap past 2^32.
TEST(RandomSequence, KnownStatesAfterNDraws)
{
    struct Case {
        std::uint32_t from;
        int draws;
        std::uint32_t state;
        int lastValue;
    };
    const Case cases[] = {
        {22695478u, 1, 0x8082A52Fu, 130},
        {22695478u, 2, 0xAAE684BCu, 10982},
        {22695478u, 20, 0xE9EF6102u, 27119},
        {22695478u, 100, 0xC6D99CB2u, 18137},
        {22695478u, 100000, 0x3C164996u, 15382},
        {0xFFFFFFFFu, 1, 0xFEA5B1CCu, 32421},
        {0x7FFFFFFFu, 1, 0x7EA5B1CCu, 32421},
        {0x80000000u, 1, 0x80000001u, 0},
    };
    for (const Case& c : cases) {
        RandomSequence sequence(c.from);
        int value = -1;
        for (int i = 0; i < c.draws; ++i)
            value = sequence.NextRandom();
        EXPECT_EQ(sequence.State(), c.state) << std::hex << c.from << " after " << std::dec << c.draws;
        EXPECT_EQ(value, c.lastValue) << std::hex << c.from << " after " << std::dec << c.draws;
    }
}

TEST(RandomSequence, SequencesAreIndependentValues)
{
    RandomSequence first, second;
    first.NextRandom();
    RandomSequence copy = first;
    EXPECT_NE(first, second);
    EXPECT_EQ(copy.NextRandom(), first.NextRandom());
}
