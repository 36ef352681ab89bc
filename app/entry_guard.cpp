/*
 * Runs the program and shows whatever escapes it, returning 0 even then.
 */
#include "entry_guard.h"

#include "TApplication.h"
#include "caught_exception.h"

int RunGuarded(const std::function<void()>& program)
{
    try {
        program();
    } catch (...) {
        Application->ShowException(CaughtException());
    }
    return 0;
}
