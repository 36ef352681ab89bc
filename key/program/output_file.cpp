#include "output_file.h"

#include "translated_message.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// What the output's path names, once every link on it is followed.
struct Target {
    enum Kind {
        NewFile,
        RegularFile,
        OwnDescriptor,  // /proc/self/fd/N and the names that lead there (/dev/stdout, /dev/fd/N)
        Other,          // a device, a named pipe, another process's descriptor
    } kind;
    fs::path file;
    int descriptor = -1;
};

// The descriptor N of this process that file names as /proc/<pid>/fd/N or
// /proc/<pid>/task/<tid>/fd/N (what /proc/self and /proc/thread-self
// resolve to).
std::optional<int> OwnDescriptorNumber(const fs::path& file)
{
    auto part = file.begin();
    auto next = [&]() -> std::string { return part == file.end() ? std::string() : (part++)->string(); };
    if (next() != "/" || next() != "proc" || next() != std::to_string(getpid()))
        return std::nullopt;
    std::string folder = next();
    if (folder == "task") {
        next();
        folder = next();
    }
    const std::string number = next();
    if (folder != "fd" || part != file.end() || number.empty() || number.size() > 9
        || number.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stoi(number);
}

fs::path RealFolder(const fs::path& folder, const std::string& path)
{
    std::unique_ptr<char, decltype(&std::free)> real(realpath(folder.c_str(), nullptr), &std::free);
    if (!real)
        throw CannotWrite(path, errno);
    return real.get();
}

// Follows the links of every component, the folders' as well as the last
// one's, so that a link to /proc/self/fd is known for what it is.
Target Resolve(const std::string& path)
{
    fs::path current = path;
    for (int link = 0; link <= 40; ++link) {
        if (!current.has_filename())
            throw CannotWrite(path, EISDIR);
        const fs::path folder = RealFolder(current.has_parent_path() ? current.parent_path() : ".", path);
        const fs::path file = folder / current.filename();
        if (const auto descriptor = OwnDescriptorNumber(file))
            return {Target::OwnDescriptor, file, *descriptor};
        struct stat status {};
        if (lstat(file.c_str(), &status) != 0) {
            if (errno == ENOENT)
                return {Target::NewFile, file};
            throw CannotWrite(path, errno);
        }
        if (S_ISREG(status.st_mode))
            return {Target::RegularFile, file};
        if (!S_ISLNK(status.st_mode) || *std::next(file.begin()) == "proc")
            return {Target::Other, file};
        std::error_code error;
        const fs::path target = fs::read_symlink(file, error);
        if (error)
            throw OutputError(lab5::Formatted(lab5::Translated("cannot write %s: %s"), {path, error.message()}));
        current = target.is_absolute() ? target : folder / target;
    }
    throw CannotWrite(path, ELOOP);
}

// The group a new file in folder takes: the folder's where it passes its
// group on, the process's otherwise.
gid_t NewFileGroup(const fs::path& folder)
{
    struct stat status {};
    if (stat(folder.c_str(), &status) == 0 && (status.st_mode & S_ISGID))
        return status.st_gid;
    return getegid();
}

// A rename puts a new inode under the name: it keeps the file what it was
// only for a file of the user's own, with one link, no extended attributes
// (ACLs among them), the group a new file would get, in a folder the user can
// write.
bool RenameKeepsIdentity(const fs::path& file, const struct stat& status)
{
    const fs::path folder = file.parent_path();
    if (status.st_nlink != 1 || status.st_uid != geteuid() || status.st_gid != NewFileGroup(folder))
        return false;
    if (faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
        return false;
    const ssize_t attributes = listxattr(file.c_str(), nullptr, 0);
    return attributes == 0 || (attributes < 0 && errno == ENOTSUP);
}

// The temporary file while it is being written, removed if a signal ends
// the program meanwhile: only async-signal-safe calls may touch it then.
std::array<char, PATH_MAX> pendingTemporary{};

// Every signal whose default action ends the program, the real-time ones
// included; those that stop it or are ignored leave the file be.
bool EndsTheProgram(int signal)
{
    switch (signal) {
    case SIGKILL:
    case SIGSTOP:
    case SIGTSTP:
    case SIGTTIN:
    case SIGTTOU:
    case SIGCONT:
    case SIGCHLD:
    case SIGURG:
    case SIGWINCH:
        return false;
    default:
        return signal < 32 || (signal >= SIGRTMIN && signal <= SIGRTMAX);
    }
}

extern "C" void RemovePendingTemporary(int signal)
{
    if (pendingTemporary[0] != '\0')
        unlink(pendingTemporary.data());
    std::signal(signal, SIG_DFL);
    raise(signal);
}

// While it lives, the signals that end the program remove the temporary
// file first; a signal the program was told to ignore stays ignored.
class TemporaryFileGuard {
public:
    TemporaryFileGuard()
    {
        struct sigaction removing {};
        removing.sa_handler = RemovePendingTemporary;
        sigemptyset(&removing.sa_mask);
        for (int signal = 1; signal < NSIG; ++signal) {
            struct sigaction previous {};
            if (!EndsTheProgram(signal) || sigaction(signal, nullptr, &previous) != 0 || previous.sa_handler == SIG_IGN)
                continue;
            if (sigaction(signal, &removing, nullptr) == 0)
                previous_.push_back({signal, previous});
        }
    }
    ~TemporaryFileGuard()
    {
        pendingTemporary[0] = '\0';
        for (const auto& [signal, previous] : previous_)
            sigaction(signal, &previous, nullptr);
    }
    TemporaryFileGuard(const TemporaryFileGuard&) = delete;
    TemporaryFileGuard& operator=(const TemporaryFileGuard&) = delete;

private:
    std::vector<std::pair<int, struct sigaction>> previous_;
};

void WriteAndClose(int descriptor, std::string_view data, const std::string& path)
{
    try {
        WriteAll(descriptor, data, path);
    } catch (...) {
        close(descriptor);
        throw;
    }
    CloseChecked(descriptor, path);
}

// The whole document goes to a temporary file beside the file, with a
// short name, which takes the file's name only once it is complete.
void ReplaceByRename(const std::string& path, const fs::path& file, mode_t mode, std::string_view data)
{
    const std::string temporary = (file.parent_path() / ".lab5-key-XXXXXX").string();
    if (temporary.size() >= pendingTemporary.size())
        throw CannotWrite(path, ENAMETOOLONG);
    TemporaryFileGuard guard;
    std::copy(temporary.begin(), temporary.end(), pendingTemporary.begin());
    pendingTemporary[temporary.size()] = '\0';
    const int descriptor = mkostemp(pendingTemporary.data(), O_CLOEXEC);
    if (descriptor < 0)
        throw CannotWrite(path, errno);
    try {
        if (fchmod(descriptor, mode) != 0) {
            close(descriptor);
            throw CannotWrite(path, errno);
        }
        WriteAndClose(descriptor, data, path);
        if (rename(pendingTemporary.data(), file.c_str()) != 0)
            throw CannotWrite(path, errno);
    } catch (...) {
        unlink(pendingTemporary.data());
        throw;
    }
}

// As the shell's > writes: the file truncated and written, so it stays the
// same file.
void WriteInPlace(const std::string& path, const fs::path& file, std::string_view data)
{
    const int descriptor = open(file.c_str(), O_WRONLY | O_TRUNC | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        throw CannotWrite(path, errno);
    WriteAndClose(descriptor, data, path);
}

mode_t NewFileMode()
{
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

void WriteRegularFile(const std::string& path, const fs::path& file, std::string_view data)
{
    struct stat status {};
    if (stat(file.c_str(), &status) != 0)
        throw CannotWrite(path, errno);
    if (faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0)
        throw CannotWrite(path, errno);
    if (RenameKeepsIdentity(file, status))
        ReplaceByRename(path, file, status.st_mode & 07777, data);
    else
        WriteInPlace(path, file, data);
}

// An open descriptor of this program's is written as the shell's >&N
// writes it: from where it stands, at the end where it was opened for
// appending.
void WriteOwnDescriptor(const std::string& path, int descriptor, std::string_view data)
{
    const int flags = fcntl(descriptor, F_GETFL);
    if (flags < 0 || (flags & O_ACCMODE) == O_RDONLY)
        throw CannotWrite(path, EBADF);
    WriteAll(descriptor, data, path);
}

}  // namespace

void CheckOutputDescriptor(const std::string& path)
{
    if (path == "-")
        return;
    const Target target = Resolve(path);
    if (target.kind == Target::OwnDescriptor && fcntl(target.descriptor, F_GETFD) == -1)
        throw CannotWrite(path, EBADF);
}

void WriteFile(const std::string& path, std::string_view data)
{
    if (path == "-") {
        WriteAll(STDOUT_FILENO, data, lab5::Translated("standard output"));
        return;
    }
    const Target target = Resolve(path);
    switch (target.kind) {
    case Target::NewFile:
        ReplaceByRename(path, target.file, NewFileMode(), data);
        break;
    case Target::RegularFile:
        WriteRegularFile(path, target.file, data);
        break;
    case Target::OwnDescriptor:
        WriteOwnDescriptor(path, target.descriptor, data);
        break;
    case Target::Other:
        WriteInPlace(path, target.file, data);
        break;
    }
}
