#pragma once
// The error that a guard has caught, as the error box shows it: an Exception
// as it is, anything else thrown as an Exception with an empty message.
// A failed allocation is no error to show: it passes on (std::bad_alloc) to
// the application, which ends the program.
#include "exceptions.h"

// Call only inside a catch handler: it reads the error being handled.
lab5::Exception CaughtException();
