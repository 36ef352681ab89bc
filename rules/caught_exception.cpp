/*
 * Rethrows the exception being handled to sort it by type; outside a handler that terminates the
 * program.
 */
#include "caught_exception.h"

#include <new>

using namespace lab5;

Exception CaughtException()
{
    try {
        throw;
    } catch (const Exception& error) {
        return error;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (...) {
        return Exception("");
    }
}
