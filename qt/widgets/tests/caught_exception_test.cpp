#include "caught_exception.h"

#include "TFormHost.h"
#include "param_name.h"
#include "recording_host.h"

#include <exception>
#include <functional>
#include <gtest/gtest.h>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

using namespace lab5;

namespace {

struct Thrown : NamedCase {
    std::function<void()> raise;
    std::string message;
};

class ErrorCaughtByTheGuard : public testing::TestWithParam<Thrown> {};

TEST_P(ErrorCaughtByTheGuard, ReachesTheHostAsAnException)
{
    RecordingHost host;
    SetFormHost(&host);
    CallHandler(GetParam().raise);
    EXPECT_EQ(host.shown, std::vector<std::string>{GetParam().message});
}

// Without an application the error passes on to whoever called the handler:
// the very object thrown, not a copy of its Exception part.
TEST_P(ErrorCaughtByTheGuard, PassesOnWithoutAnApplication)
{
    std::exception_ptr raised;
    try {
        CallHandler([&] {
            try {
                GetParam().raise();
            } catch (...) {
                raised = std::current_exception();
                throw;
            }
        });
        ADD_FAILURE() << "nothing passed on";
    } catch (...) {
        EXPECT_EQ(std::current_exception(), raised);
    }
}

INSTANTIATE_TEST_SUITE_P(Errors, ErrorCaughtByTheGuard,
                         testing::Values(Thrown{{"Exception"}, [] { throw Exception("broken"); }, "broken"},
                                         Thrown{{"DerivedException"},
                                                [] { throw EConvertError("'x' is not a valid floating point value"); },
                                                "'x' is not a valid floating point value"},
                                         Thrown{{"StandardError"}, [] { throw std::runtime_error("not ours"); }, ""},
                                         Thrown{{"AnythingElse"}, [] { throw 42; }, ""}),
                         ParamName());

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
