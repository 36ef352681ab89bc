#pragma once
// A window that Windows would not create (out of window handles or memory)
// is an error of the start-up, which the error box shows by the control's
// name.
#include "exceptions.h"
#include "wide_text.h"

namespace lab5 {

[[noreturn]] inline void CannotCreate(const wchar_t* name)
{
    throw Exception("Cannot create " + Narrowed(name));
}

}  // namespace lab5
