#pragma once
// The run-time's error classes under the global names that the windows and
// their descriptions use, as the class library had them; the run-time itself
// keeps them in its namespace.
#include "exceptions.h"

using lab5::EConvertError;
using lab5::EInvalidOp;
using lab5::EMathError;
using lab5::EOverflow;
using lab5::Exception;
using lab5::EZeroDivide;
