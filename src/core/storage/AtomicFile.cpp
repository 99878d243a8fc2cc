#include "storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <atomic>
#include <cerrno>

#include "storage/DiskSteps.h"

namespace Velkgame::Core::AtomicFile {
namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

std::atomic<std::uint64_t> g_syncs{0};

class RefusalCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "record file"; }
    std::string message(int value) const override
    {
        switch (static_cast<Refusal>(value)) {
        case Refusal::NotRegularFile: return "not a regular file";
        case Refusal::TooLarge: return "larger than " + std::to_string(MaxFileBytes) + " bytes";
        }
        return "refused";
    }
};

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

std::error_code DataSync(int fd, bool counted = true)
{
    if (counted) ++g_syncs;
    return ::fdatasync(fd) == 0 ? std::error_code{} : LastError();
}

std::error_code SyncPath(const std::filesystem::path& path, int flags, bool counted)
{
    const auto step = (flags & O_DIRECTORY) != 0 ? DiskSteps::Step::SyncDirectory : DiskSteps::Step::SyncFile;
    if (auto error = DiskSteps::Announce(step, path)) return error;
    Fd fd(::open(path.c_str(), flags | O_CLOEXEC | O_NOFOLLOW));
    if (fd.Get() < 0) return LastError();
    if (auto error = DataSync(fd.Get(), counted)) return error;
    return fd.Close();
}

}  // namespace

std::error_code make_error_code(Refusal refusal)
{
    static const RefusalCategory category;
    return {static_cast<int>(refusal), category};
}

std::filesystem::path TempPathOf(const std::filesystem::path& file)
{
    std::filesystem::path temp = file;
    temp += ".tmp";
    return temp;
}

std::error_code WriteTemp(const std::filesystem::path& temp, std::string_view content, bool sync)
{
    if (auto error = DiskSteps::Announce(DiskSteps::Step::WriteTemp, temp)) return error;
    // A fresh file, never one reached through a link left in its place.
    if (::unlink(temp.c_str()) != 0 && errno != ENOENT) return LastError();
    Fd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (fd.Get() < 0) return LastError();
    if (auto error = WriteAll(fd.Get(), content)) return error;
    // The data must be on disk before the rename can expose it; the file's
    // other metadata need not be.
    if (sync) {
        if (auto error = DiskSteps::Announce(DiskSteps::Step::SyncFile, temp)) return error;
        if (auto error = DataSync(fd.Get())) return error;
    }
    return fd.Close();
}

std::error_code Write(const std::filesystem::path& file, std::string_view content, bool sync)
{
    std::error_code error;
    // A bare file name lives in the working folder, which exists.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    if (error) return error;

    const std::filesystem::path temp = TempPathOf(file);
    error = WriteTemp(temp, content, sync);
    if (!error) error = DiskSteps::Announce(DiskSteps::Step::Rename, file);
    if (!error && ::rename(temp.c_str(), file.c_str()) != 0) error = LastError();
    if (error) {
        ::unlink(temp.c_str());
        return error;
    }
    // The directory is not synced: after a power loss the rename may be
    // undone, which leaves the previous whole record, never a torn one.
    return {};
}

std::error_code SyncFile(const std::filesystem::path& file) { return SyncPath(file, O_RDONLY, true); }

std::error_code SyncDirectory(const std::filesystem::path& dir) { return SyncPath(dir, O_RDONLY | O_DIRECTORY, false); }

std::uint64_t SyncCount() { return g_syncs.load(); }

std::optional<std::string> Read(const std::filesystem::path& file, std::error_code& error, std::size_t maxBytes)
{
    error.clear();
    // Non-blocking, so a FIFO in the record's place cannot stall the open.
    Fd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (fd.Get() < 0) {
        if (errno != ENOENT) error = LastError();
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) {
        error = LastError();
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        error = Refusal::NotRegularFile;
        return std::nullopt;
    }
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        error = Refusal::TooLarge;
        return std::nullopt;
    }
    std::string content;
    content.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[8192];
    for (;;) {
        const ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            error = LastError();
            return std::nullopt;
        }
        if (got == 0) return content;
        // A file that grows while it is read is held to the same cap.
        if (content.size() + static_cast<std::size_t>(got) > maxBytes) {
            error = Refusal::TooLarge;
            return std::nullopt;
        }
        content.append(buffer, static_cast<std::size_t>(got));
    }
}

}  // namespace Velkgame::Core::AtomicFile
