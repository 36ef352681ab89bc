#include "lost_display_connection.h"

#include "out_of_memory.h"

#include <QString>
#include <QtGlobal>
#include <cstddef>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// A reply the toolkit asks for is at most the display's largest request,
// 16 MB with big requests, and the C library maps more than it was asked for:
// with less room than this left, the connection library's allocation may
// have failed.
constexpr std::size_t ReplyRoom = std::size_t{32} << 20;

// The process's mapped address space from /proc/self/statm, read without
// allocating (the allocator may be what failed); 0 where it cannot be read.
std::size_t MappedBytes()
{
    const int file = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return 0;
    char text[64];
    const ssize_t length = ::read(file, text, sizeof text);
    ::close(file);
    std::size_t pages = 0;
    for (ssize_t i = 0; i < length && text[i] >= '0' && text[i] <= '9'; ++i)
        pages = pages * 10 + static_cast<std::size_t>(text[i] - '0');
    return pages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

bool AddressSpaceNearlyUsedUp()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return false;
    const std::size_t mapped = MappedBytes();
    return mapped > 0 && mapped + ReplyRoom > limit.rlim_cur;
}

QtMessageHandler previousHandler = nullptr;

void HandleToolkitMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Qt's words when the connection library reports an error (qxcbconnection.cpp).
    if (message.startsWith(QLatin1String("The X11 connection broke")) && AddressSpaceNearlyUsedUp())
        EndOutOfMemory();
    previousHandler(type, context, message);
}

}  // namespace

void EndOutOfMemoryAtLostConnection()
{
    previousHandler = qInstallMessageHandler(HandleToolkitMessage);
}
