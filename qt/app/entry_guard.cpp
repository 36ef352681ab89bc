/*
 * Calls the program and sorts what escapes it: bad_alloc is caught first, or the catch-all would
 * take it to the error box.
 */
#include "entry_guard.h"

#include "caught_exception.h"
#include "out_of_memory.h"
#include "qt/app/TApplication.h"

#include <new>

int RunGuarded(const std::function<void()>& program)
{
    try {
        program();
    } catch (const std::bad_alloc&) {
        EndOutOfMemory();
    } catch (...) {
        Application->ShowException(CaughtException());
    }
    return 0;
}
