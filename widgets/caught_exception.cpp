/*
 * Rethrows the exception in flight: call it only inside a catch block.
 */
#include "caught_exception.h"

Exception CaughtException()
{
    try {
        throw;
    } catch (const Exception& error) {
        return error;
    } catch (...) {
        return Exception("");
    }
}
