/*
 * Goes straight to write and _exit, past stdio's buffers and the atexit handlers.
 */
#include "out_of_memory.h"

#include <unistd.h>

void EndOutOfMemory()
{
    static constexpr char message[] = "lab5: out of memory\n";
    (void)!::write(STDERR_FILENO, message, sizeof message - 1);
    ::_exit(OutOfMemoryStatus);
}
