#include "standard_descriptors.h"

#include <fcntl.h>
#include <unistd.h>

void OpenClosedStandardDescriptors()
{
    // open() takes the lowest free descriptor: the closed one, as those below
    // it are open by then.
    for (int descriptor = STDIN_FILENO; descriptor <= STDERR_FILENO; ++descriptor) {
        if (fcntl(descriptor, F_GETFD) == -1)
            open("/dev/null", O_RDWR);
    }
}
