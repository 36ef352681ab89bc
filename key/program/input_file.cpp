/*
 * Reads a file or standard input into one string, up to a size limit. ReadInputFile opens the
 * descriptor, appends chunks until read returns 0, and reports failures as InputError. OpenedFile
 * closes what was opened here on return and on a throw alike, and leaves standard input open.
 */
#include "input_file.h"

#include "translated_message.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

constexpr int StandardInput = 0;

InputError CannotRead(int error)
{
    return InputError(std::strerror(error));
}

int Open(const std::string& path)
{
#ifdef _WIN32
    // Length -1 makes size count the terminating null, so wide ends with one that c_str may stop
    // at.
    const int size = MultiByteToWideChar(CP_UTF8, 0, path.c_str(), -1, nullptr, 0);
    std::wstring wide(size > 0 ? size : 1, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, path.c_str(), -1, wide.data(), size);
    return _wopen(wide.c_str(), _O_RDONLY | _O_BINARY);
#else
    return open(path.c_str(), O_RDONLY | O_CLOEXEC);
#endif
}

// Closes a descriptor the key opened, however the reading ends.
struct OpenedFile {
    OpenedFile(int descriptor, bool owned)
        : descriptor(descriptor)
        , owned(owned)
    {
    }
    OpenedFile(const OpenedFile&) = delete;
    OpenedFile& operator=(const OpenedFile&) = delete;
    ~OpenedFile()
    {
        if (owned && descriptor >= 0)
            close(descriptor);
    }

    const int descriptor;
    const bool owned;
};

}  // namespace

std::string ReadInputFile(const std::string& path, std::size_t limit)
{
    const bool standardInput = path == "-";
#ifdef _WIN32
    // In text mode Windows would alter line ends and stop at a Ctrl-Z byte, which would damage a
    // zipped workbook.
    if (standardInput)
        _setmode(StandardInput, _O_BINARY);
#endif
    const OpenedFile file{standardInput ? StandardInput : Open(path), !standardInput};
    if (file.descriptor < 0)
        throw CannotRead(errno);
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const auto count = read(file.descriptor, buffer, static_cast<unsigned>(sizeof buffer));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            throw CannotRead(errno);
        if (count == 0)
            break;
        bytes.append(buffer, std::size_t(count));
        // Checked after each chunk, so at most one buffer beyond the limit is held; exactly limit
        // bytes pass.
        if (bytes.size() > limit)
            throw InputError(
                lab5::Formatted(lab5::Translated("it is larger than %s MB"), {std::to_string(limit / (1024 * 1024))}));
    }
    return bytes;
}
