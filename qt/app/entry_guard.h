#pragma once
// The entry point's own guard, around start-up and the event loop.
#include <functional>

// Runs the program; an error that escapes it is shown in the error box.
// Returns the exit code: 0 on every path but a failed allocation, which ends
// the program as EndOutOfMemory says.
int RunGuarded(const std::function<void()>& program);
