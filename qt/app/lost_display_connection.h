#pragma once
// The display connection lost for want of memory. The toolkit reads the
// display's replies on a thread of its own, and a reply it has no memory for
// (a pasted megabyte arriving from the clipboard under a tight ulimit -v)
// makes the connection library drop the connection; the toolkit then ends the
// program with "The X11 connection broke", as if the display had gone.

// From now on a lost display connection while the address space is all but
// used up ends the program as after any failed allocation (EndOutOfMemory).
// Installed for the program's whole run, before the platform's start guard,
// which hands the log back to it.
void EndOutOfMemoryAtLostConnection();
