#pragma once
// lab5-key under a tight memory limit (ulimit -v): whatever the limit, one
// line and status 1, never a crash. Qt and fontconfig do not all survive a
// failed allocation, so the room they need is taken for sure before they
// start, and an allocation that fails where no code can catch it ends the
// program as one that is caught does.

#include <cstddef>

// Throws std::bad_alloc where the address space the PDF of that many keys
// needs, Qt's start and the fonts included, cannot be had now.
void ReservePdfMemory(std::size_t keys);
