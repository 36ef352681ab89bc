#pragma once
// The toolkit's helper threads under a limit on the address space (ulimit -v).
// The toolkit hands work to threads of its own (a repaint's image conversions
// and scaling among it) and waits for it; a thread it cannot start leaves it
// waiting for ever, with the window unpainted and deaf to the student.

// The C library gives each thread its own allocation arena, 64 MB of address
// space reserved whether used or not; two or three of them left no room for
// the next thread's stack. All threads share the main arena instead: the
// program's own work runs on one thread, so nothing waits on the sharing.
void ShareOneAllocationArena();

// A thread the toolkit cannot start it only writes to its log; from then on
// the program ends as after any failed allocation (EndOutOfMemory) instead
// of freezing. Installed for the program's whole run, before the platform's
// start guard, which hands the log back to it.
void EndAtFailedThreadStart();

// The toolkit's pool of helper threads grows to one thread a processor, each
// holding a whole stack's address space (8 MB by default): on a machine of
// many cores that alone outgrew limits under which the program otherwise
// works. Two threads carry the toolkit's work on any machine.
void LimitToolkitThreadPool();
