/*
 * Loops over partial writes until every byte is out, and turns errno failures of write and close
 * into exceptions.
 */
#include "output_descriptor.h"

#include "translated_message.h"

#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

OutputError CannotWrite(const std::string& name, int error)
{
    return OutputError(lab5::Formatted(lab5::Translated("cannot write %s: %s"), {name, std::strerror(error)}));
}

void WriteAll(int descriptor, std::string_view data, const std::string& name)
{
    while (!data.empty()) {
        const auto written = write(descriptor, data.data(), static_cast<unsigned>(data.size()));
        if (written < 0 && errno == EINTR)
            continue;
        // Seen only where SIGPIPE is ignored or handled; by default the signal ends the program
        // first.
        if (written < 0 && errno == EPIPE)
            throw ReaderGone();
        if (written < 0)
            throw CannotWrite(name, errno);
        // Of 10 bytes with 4 written, the next pass sends the last 6.
        data.remove_prefix(static_cast<std::size_t>(written));
    }
}

void CloseChecked(int descriptor, const std::string& name)
{
    // Linux has already released the descriptor on EINTR, so closing again could hit a reused
    // number.
    if (close(descriptor) != 0 && errno != EINTR)
        throw CannotWrite(name, errno);
}
