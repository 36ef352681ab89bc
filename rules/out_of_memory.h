#pragma once
// The end of the program after an allocation failed. The failure may have
// left the toolkit's objects half changed (an edit box's text, a layout), so
// neither an error box nor anything else that paints can be trusted: the
// program says so on standard error and ends at once.

inline constexpr int OutOfMemoryStatus = 1;

// Writes "lab5: out of memory" to standard error, allocating nothing, and
// ends the process with OutOfMemoryStatus, running no destructors.
[[noreturn]] void EndOutOfMemory();
