/*
 * Runs a table of messages through WithFullStop, one test per pair, to fix which last characters
 * gain a full stop and which leave the message unchanged.
 */
#include "full_stop.h"

#include <gtest/gtest.h>

using namespace lab5;

namespace {

struct FullStopCase {
    const char* message;
    const char* shown;
};

void PrintTo(const FullStopCase& value, std::ostream* out)
{
    *out << '"' << value.message << '"';
}

class FullStopTest : public testing::TestWithParam<FullStopCase> {};

TEST_P(FullStopTest, IsAppendedAfterCharactersAboveTheFullStop)
{
    EXPECT_EQ(WithFullStop(GetParam().message), GetParam().shown);
}

// The cases turn on the last byte: '/' (0x2F) and ':' lie above '.' (0x2E) and gain the stop,
// while ')', '-', '!' and a space lie below and do not. "ошибка" ends in the byte 0xB0, which
// counts as above only when compared as unsigned.
INSTANTIATE_TEST_SUITE_P(Messages, FullStopTest,
                         testing::Values(FullStopCase{"", ""},
                                         FullStopCase{"'abc' is not a valid floating point value",
                                                      "'abc' is not a valid floating point value."},
                                         FullStopCase{"Floating point overflow", "Floating point overflow."},
                                         FullStopCase{"value 7", "value 7."}, FullStopCase{"done.", "done."},
                                         FullStopCase{"trailing ", "trailing "}, FullStopCase{"stop!", "stop!"},
                                         FullStopCase{"(note)", "(note)"}, FullStopCase{"dash-", "dash-"},
                                         FullStopCase{"slash/", "slash/."}, FullStopCase{"colon:", "colon:."},
                                         FullStopCase{"''", "''"}, FullStopCase{"ошибка", "ошибка."}));

}  // namespace
