#include "program_state.h"

#include "user_locale.h"

#include <gtest/gtest.h>

namespace {

class ProgramStateTest : public user_locale::Settings {
protected:
    static void SetUpTestSuite() { user_locale::Compile("ru_RU"); }
};

// A fresh start: the sequence in its start-up state (its first draw is 130)
// and the separator of the regional settings.
TEST_F(ProgramStateTest, StartSeedsTheSequenceAndReadsTheSeparator)
{
    setenv("LC_ALL", "ru_RU.UTF-8", 1);
    StartProgramState();
    EXPECT_EQ(ProgramNumberFormat().decimalSeparator, ',');
    EXPECT_EQ(ProgramRandomSequence().NextRandom(), 130);
    StartProgramState();
    EXPECT_EQ(ProgramRandomSequence().NextRandom(), 130);
}

// A change of the regional settings applies from the refresh on, and only
// the separator changes.
TEST_F(ProgramStateTest, OnlyARefreshRereadsTheSeparator)
{
    setenv("LC_ALL", "ru_RU.UTF-8", 1);
    StartProgramState();
    ProgramRandomSequence().NextRandom();
    setenv("LC_ALL", "C", 1);
    EXPECT_EQ(ProgramNumberFormat().decimalSeparator, ',');
    RefreshDecimalSeparator();
    EXPECT_EQ(ProgramNumberFormat().decimalSeparator, '.');
    EXPECT_EQ(ProgramRandomSequence().NextRandom(), 10982) << "the second draw after start-up";
}

TEST_F(ProgramStateTest, ASeparatorThatCannotStandInANumberGivesFullStop)
{
    setenv("LC_ALL", user_locale::CompileWithDecimalPoint('0').c_str(), 1);
    StartProgramState();
    EXPECT_EQ(ProgramNumberFormat().decimalSeparator, '.');
    setenv("LC_ALL", user_locale::CompileWithDecimalPoint('E').c_str(), 1);
    RefreshDecimalSeparator();
    EXPECT_EQ(ProgramNumberFormat().decimalSeparator, '.');
}

}  // namespace
