#include "toolkit_threads.h"

#include <QThread>
#include <gtest/gtest.h>
#include <memory>

#if defined(__linux__) && !defined(__SANITIZE_ADDRESS__)
#include <fstream>
#include <string>
#include <sys/resource.h>
#endif

namespace {

#if defined(__linux__) && !defined(__SANITIZE_ADDRESS__)
// The address space the process holds now, in bytes (VmSize).
rlim_t AddressSpaceInUse()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    rlim_t kilobytes = 0;
    while (status >> key && key != "VmSize:")
        status.ignore(1 << 10, '\n');
    status >> kilobytes;
    return kilobytes * 1024;
}

// Starts a thread with room for far less than its stack.
void StartAThreadWithoutRoom()
{
    EndAtFailedThreadStart();
    std::unique_ptr<QThread> thread(QThread::create([] {}));
    rlimit limit{};
    limit.rlim_cur = AddressSpaceInUse() + (1 << 20);
    limit.rlim_max = RLIM_INFINITY;
    setrlimit(RLIMIT_AS, &limit);
    thread->start();
    thread->wait();
}
#endif

// A thread that the system refuses, as under ulimit -v with no room for its
// stack, ends the program saying why, where the toolkit would wait for it.
TEST(ToolkitThreads, AThreadThatCannotStartEndsTheProgramSayingOutOfMemory)
{
#if defined(__linux__) && !defined(__SANITIZE_ADDRESS__)
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(StartAThreadWithoutRoom(), testing::ExitedWithCode(1), "lab5: out of memory\n");
#else
    GTEST_SKIP() << "a limit on the address space: Linux's, and not under AddressSanitizer";
#endif
}

}  // namespace
