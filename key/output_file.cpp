#include "output_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The regular file that path names, through any symbolic links, or the name a
// new file would take; nothing when path is something else. A link in /proc
// stands for a descriptor that is already open (/dev/stdout and /dev/fd/N lead
// there): replacing what it names would leave the descriptor's reader without
// the document.
std::optional<std::filesystem::path> RegularFileAt(const std::string& path)
{
    namespace fs = std::filesystem;
    fs::path current = path;
    for (int link = 0; link <= 40; ++link) {
        struct stat status {};
        if (lstat(current.c_str(), &status) != 0) {
            if (errno == ENOENT)
                return current;
            throw CannotWrite(path, errno);
        }
        if (S_ISREG(status.st_mode))
            return current;
        if (!S_ISLNK(status.st_mode))
            return std::nullopt;
        const fs::path absolute = fs::absolute(current).lexically_normal();
        if (*std::next(absolute.begin()) == "proc")
            return std::nullopt;
        std::error_code error;
        const fs::path target = fs::read_symlink(current, error);
        if (error)
            throw OutputError("cannot write " + path + ": " + error.message());
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    throw CannotWrite(path, ELOOP);
}

// A new file gets the permissions the user's umask allows, a replaced one
// keeps its own.
mode_t PermissionsFor(const std::filesystem::path& file)
{
    struct stat status {};
    if (stat(file.c_str(), &status) == 0)
        return status.st_mode & 07777;
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

void ReplaceFile(const std::string& path, const std::filesystem::path& file, std::string_view data)
{
    std::string temporary = (file.parent_path() / ("." + file.filename().string() + ".XXXXXX")).string();
    const int descriptor = mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0)
        throw CannotWrite(path, errno);
    try {
        try {
            WriteAll(descriptor, data, path);
            if (fchmod(descriptor, PermissionsFor(file)) != 0)
                throw CannotWrite(path, errno);
        } catch (...) {
            close(descriptor);
            throw;
        }
        CloseChecked(descriptor, path);
        if (rename(temporary.c_str(), file.c_str()) != 0)
            throw CannotWrite(path, errno);
    } catch (...) {
        unlink(temporary.c_str());
        throw;
    }
}

}  // namespace

void WriteFile(const std::string& path, std::string_view data)
{
    if (path == "-") {
        WriteAll(STDOUT_FILENO, data, "standard output");
        return;
    }
    if (const auto file = RegularFileAt(path)) {
        ReplaceFile(path, *file, data);
        return;
    }
    const int descriptor = open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        throw CannotWrite(path, errno);
    try {
        WriteAll(descriptor, data, path);
    } catch (...) {
        close(descriptor);
        throw;
    }
    CloseChecked(descriptor, path);
}
