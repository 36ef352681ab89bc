#include "random_sequence.h"

#include <gtest/gtest.h>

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

TEST(RandomSequence, WrapsModulo32BitsAndNeverShowsBit31)
{
    RandomSequence sequence(0xFFFFFFFFu);
    const int value = sequence.NextRandom();
    const std::uint32_t state = 0xFFFFFFFFu * 22695477u + 1u;
    EXPECT_EQ(sequence.State(), state);
    EXPECT_EQ(value, static_cast<int>((state >> 16) & 0x7FFF));
    for (int i = 0; i < 100000; ++i) {
        const int v = sequence.NextRandom();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 32767);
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
