#include "core/storage/AtomicFile.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace Velkgame::Core::AtomicFile {
namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

// Closes on every path out of the functions below.
class Fd {
public:
    explicit Fd(int fd) : _fd(fd) {}
    ~Fd()
    {
        if (_fd >= 0) ::close(_fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int Get() const { return _fd; }
    // Closes now, so that a failing close (a delayed write error) is seen.
    std::error_code Close()
    {
        const int fd = _fd;
        _fd = -1;
        return ::close(fd) == 0 ? std::error_code{} : LastError();
    }

private:
    int _fd;
};

std::error_code WriteAll(int fd, std::string_view content)
{
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return LastError();
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

std::error_code WriteTemp(const std::filesystem::path& temp, std::string_view content)
{
    Fd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.Get() < 0) return LastError();
    if (auto error = WriteAll(fd.Get(), content)) return error;
    // The data must be on disk before the rename can expose it; the file's
    // other metadata need not be.
    if (::fdatasync(fd.Get()) != 0) return LastError();
    return fd.Close();
}

}  // namespace

std::filesystem::path TempPathOf(const std::filesystem::path& file)
{
    std::filesystem::path temp = file;
    temp += ".tmp";
    return temp;
}

std::error_code Write(const std::filesystem::path& file, std::string_view content)
{
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) return error;

    const std::filesystem::path temp = TempPathOf(file);
    error = WriteTemp(temp, content);
    if (!error && ::rename(temp.c_str(), file.c_str()) != 0) error = LastError();
    if (error) {
        ::unlink(temp.c_str());
        return error;
    }
    // The directory is not synced: after a power loss the rename may be
    // undone, which leaves the previous whole record, never a torn one.
    return {};
}

std::optional<std::string> Read(const std::filesystem::path& file, std::error_code& error)
{
    error.clear();
    Fd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) {
        if (errno != ENOENT) error = LastError();
        return std::nullopt;
    }
    std::string content;
    char buffer[8192];
    for (;;) {
        const ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            error = LastError();
            return std::nullopt;
        }
        if (got == 0) return content;
        content.append(buffer, static_cast<std::size_t>(got));
    }
}

}  // namespace Velkgame::Core::AtomicFile
