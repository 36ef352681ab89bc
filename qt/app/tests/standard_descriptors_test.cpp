#include "standard_descriptors.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool IsOpen(int descriptor)
{
    return fcntl(descriptor, F_GETFD) != -1;
}

// In a child process started with descriptors 0 to 2 closed: each is open
// afterwards and a file opened next takes none of them.
TEST(StandardDescriptors, ClosedOnesAreOpenedBeforeAnythingElseTakesThem)
{
    for (const std::vector<int>& closed : {std::vector<int>{0, 1, 2}, std::vector<int>{2}, std::vector<int>{0, 2}}) {
        EXPECT_EXIT(
            {
                for (int descriptor : closed)
                    close(descriptor);
                OpenClosedStandardDescriptors();
                const int next = open(".", O_RDONLY);
                const bool ok = IsOpen(0) && IsOpen(1) && IsOpen(2) && next > 2;
                _exit(ok ? 0 : 1);
            },
            testing::ExitedWithCode(0),
            "")
            << closed.size() << " closed";
    }
}

}  // namespace
