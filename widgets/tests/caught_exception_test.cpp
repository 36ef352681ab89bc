/*
 * Checks what CallHandler does with an exception that escapes a handler, with a recording host set
 * and with none. Each Thrown row raises one kind of exception and gives the message expected, and
 * both parameterised tests run over the same rows. An Exception or a class derived from it is
 * expected to keep its text; the other two rows expect an empty one.
 */
#include "caught_exception.h"

#include "TFormHost.h"
#include "recording_host.h"

#include <functional>
#include <gtest/gtest.h>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

using namespace lab5;

namespace {

struct Thrown {
    const char* name;
    std::function<void()> raise;
    std::string message;
};

// gtest finds this by argument-dependent lookup and prints the row's name instead of its bytes.
void PrintTo(const Thrown& value, std::ostream* out)
{
    *out << '"' << value.name << '"';
}

class ErrorCaughtByTheGuard : public testing::TestWithParam<Thrown> {};

TEST_P(ErrorCaughtByTheGuard, ReachesTheHostAsAnException)
{
    RecordingHost host;
    SetFormHost(&host);
    CallHandler(GetParam().raise);
    // The whole list is compared, so a second report would fail the test as well.
    EXPECT_EQ(host.shown, std::vector<std::string>{GetParam().message});
}

// Without an application the error passes on to whoever called the handler.
TEST_P(ErrorCaughtByTheGuard, PassesOnWithoutAnApplication)
{
    try {
        CallHandler(GetParam().raise);
        ADD_FAILURE() << "nothing passed on";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message, GetParam().message);
    }
}

// The last argument names each test after its row, so row names must be unique and hold only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Errors, ErrorCaughtByTheGuard,
                         testing::Values(Thrown{"Exception", [] { throw Exception("broken"); }, "broken"},
                                         Thrown{"DerivedException",
                                                [] { throw EConvertError("'x' is not a valid floating point value"); },
                                                "'x' is not a valid floating point value"},
                                         Thrown{"StandardError", [] { throw std::runtime_error("not ours"); }, ""},
                                         Thrown{"AnythingElse", [] { throw 42; }, ""}),
                         [](const testing::TestParamInfo<Thrown>& info) { return info.param.name; });

// The toolkit's state after a failed allocation cannot be trusted for a box:
// the failure goes on to the application, and the host shows nothing.
TEST(AllocationFailureInAHandler, PassesOnPastTheHost)
{
    RecordingHost host;
    SetFormHost(&host);
    EXPECT_THROW(CallHandler([] { throw std::bad_alloc(); }), std::bad_alloc);
    EXPECT_TRUE(host.shown.empty());
}

}  // namespace
