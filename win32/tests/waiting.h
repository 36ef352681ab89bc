#pragma once
// Every wait of the driver is a poll against a deadline: a program under
// wine on a loaded machine may take seconds for what takes milliseconds on
// Windows, and one that never gets there must fail the test, not hang it.
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

namespace lab5::driver {

// Long enough for a start of wine's 32-bit loader on a loaded 2-core machine.
inline constexpr std::chrono::seconds StepTimeout{30};

// A step of a scenario that did not happen; what() names the step.
struct StepFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] inline void Fail(const std::string& step)
{
    throw StepFailed(step);
}

// Polls done() every 20 ms until it gives true; fails the step "waiting for
// <what>" once the timeout has passed, adding what seen() then tells.
template<class Condition, class Seen>
void WaitFor(const std::string& what, Condition done, Seen seen, std::chrono::milliseconds timeout = StepTimeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            Fail("timed out after " + std::to_string(timeout.count() / 1000) + " s waiting for " + what + seen());
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

template<class Condition>
void WaitFor(const std::string& what, Condition done, std::chrono::milliseconds timeout = StepTimeout)
{
    WaitFor(
        what, done, [] { return std::string(); }, timeout);
}

}  // namespace lab5::driver
