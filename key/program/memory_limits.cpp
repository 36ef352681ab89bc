#include "memory_limits.h"

#include <cstdlib>
#include <exception>
#include <new>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// Measured with ulimit -v on Debian's Qt 6: 35 MB for one key, 51 MB for a
// hundred, about 1.5 KB more for each further key; the rest is margin.
constexpr std::size_t PdfBaseBytes = std::size_t{64} << 20;
constexpr std::size_t PdfBytesPerKey = 4096;

std::terminate_handler previousTerminate = nullptr;

const char OutOfMemory[] = "lab5-key: out of memory\n";

[[noreturn]] void EndOnTerminate()
{
    if (const std::exception_ptr exception = std::current_exception()) {
        try {
            std::rethrow_exception(exception);
        } catch (const std::bad_alloc&) {
            static_cast<void>(write(STDERR_FILENO, OutOfMemory, sizeof OutOfMemory - 1));
            _exit(1);
        } catch (...) {
        }
    }
    previousTerminate();
    std::abort();
}

// Qt's libraries allocate in their own initialisers, before main, where a
// failure can only end in std::terminate: the handler is set before any
// library's initialiser runs.
void SetTerminateHandler(int, char**, char**)
{
    previousTerminate = std::set_terminate(EndOnTerminate);
}

}  // namespace

__attribute__((section(".preinit_array"), used)) void (*const setTerminateHandler)(int, char**,
                                                                                   char**) = SetTerminateHandler;

void ReservePdfMemory(std::size_t keys)
{
    const std::size_t bytes = PdfBaseBytes + PdfBytesPerKey * keys;
    // Address space only: no page is touched, and it is given back at once.
    void* room = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (room == MAP_FAILED)
        throw std::bad_alloc();
    munmap(room, bytes);
}
