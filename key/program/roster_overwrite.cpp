/*
 * Decides by the identity of the files, not the spelling of the paths, taking a roster of - as
 * /dev/stdin where the system has it.
 */
#include "roster_overwrite.h"

#include <filesystem>
#include <system_error>

namespace {

// Paths are UTF-8 on every system, as the arguments are taken.
std::filesystem::path PathOf(const std::string& text)
{
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

}  // namespace

bool OutputIsRoster(const std::string& output, const std::string& roster)
{
    if (output.empty() || output == "-")
        return false;
#ifdef _WIN32
    if (roster == "-")
        return false;
    const std::filesystem::path rosterPath = PathOf(roster);
#else
    const std::filesystem::path rosterPath = roster == "-" ? std::filesystem::path("/dev/stdin") : PathOf(roster);
#endif
    // With an error_code, equivalent does not throw: an output that is yet to be created gives
    // false here.
    std::error_code error;
    return std::filesystem::equivalent(PathOf(output), rosterPath, error) && !error;
}
