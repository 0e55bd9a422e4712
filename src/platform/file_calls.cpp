#include "platform/file_calls.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace quorvane::platform {

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.release();
    }
    return *this;
}

UniqueFd::~UniqueFd() {
    if (fd_ >= 0) ::close(fd_);
}

int UniqueFd::release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

FileError SystemError(FileStep step, int errorNumber, const std::filesystem::path& path) {
    return FileError{step, FileProblem::System, errorNumber, path};
}

FileResult<UniqueFd> FileCalls::OpenRegular(const std::filesystem::path& path, int flags) const {
    if (const int injected = Injected(FileStep::Open)) return SystemError(FileStep::Open, injected, path);
    UniqueFd fd(::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644));
    if (fd.get() < 0) return SystemError(FileStep::Open, errno, path);
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) return SystemError(FileStep::Inspect, errno, path);
    if (!S_ISREG(info.st_mode))
        return FileError{FileStep::Inspect, FileProblem::NotRegularFile, 0, path};
    // Regular files never block; clear the flag so that nothing below is
    // surprised by it.
    ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
    return fd;
}

FileResult<off_t> FileCalls::Size(const UniqueFd& fd, const std::filesystem::path& path) const {
    if (const int injected = Injected(FileStep::Inspect))
        return SystemError(FileStep::Inspect, injected, path);
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) return SystemError(FileStep::Inspect, errno, path);
    return info.st_size;
}

FileStatus FileCalls::ReadAt(const UniqueFd& fd, std::span<std::uint8_t> bytes, off_t offset,
                             const std::filesystem::path& path) const {
    if (const int injected = Injected(FileStep::Read)) return SystemError(FileStep::Read, injected, path);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pread(fd.get(), bytes.data() + done, bytes.size() - done,
                                  offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return SystemError(FileStep::Read, errno, path);
        if (n == 0) return FileError{FileStep::Read, FileProblem::ShortFile, 0, path};
        done += static_cast<std::size_t>(n);
    }
    return Done{};
}

FileStatus FileCalls::WriteAt(const UniqueFd& fd, std::span<const std::uint8_t> bytes, off_t offset,
                              const std::filesystem::path& path) const {
    const int injected = Injected(FileStep::Write);
    // An injected failure leaves half the bytes written, as a full disk does.
    const std::size_t wanted = injected ? bytes.size() / 2 : bytes.size();
    std::size_t done = 0;
    while (done < wanted) {
        const ssize_t n = ::pwrite(fd.get(), bytes.data() + done, wanted - done,
                                   offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return SystemError(FileStep::Write, errno, path);
        done += static_cast<std::size_t>(n);
    }
    if (injected) return SystemError(FileStep::Write, injected, path);
    return Done{};
}

FileStatus FileCalls::Sync(const UniqueFd& fd, const std::filesystem::path& path) const {
    if (const int injected = Injected(FileStep::Sync)) return SystemError(FileStep::Sync, injected, path);
    // EINVAL: the file system keeps nothing to flush.
    if (::fsync(fd.get()) != 0 && errno != EINVAL) return SystemError(FileStep::Sync, errno, path);
    return Done{};
}

FileStatus FileCalls::Truncate(const UniqueFd& fd, off_t size, const std::filesystem::path& path) const {
    if (const int injected = Injected(FileStep::Truncate))
        return SystemError(FileStep::Truncate, injected, path);
    while (::ftruncate(fd.get(), size) != 0) {
        if (errno != EINTR) return SystemError(FileStep::Truncate, errno, path);
    }
    return Done{};
}

FileStatus FileCalls::Rename(const std::filesystem::path& from, const std::filesystem::path& to) const {
    if (const int injected = Injected(FileStep::Rename)) return SystemError(FileStep::Rename, injected, to);
    if (std::rename(from.c_str(), to.c_str()) != 0) return SystemError(FileStep::Rename, errno, to);
    return Done{};
}

FileStatus FileCalls::Remove(const std::filesystem::path& path) const {
    if (const int injected = Injected(FileStep::Remove)) return SystemError(FileStep::Remove, injected, path);
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return SystemError(FileStep::Remove, errno, path);
    return Done{};
}

FileStatus FileCalls::SyncFolder(const std::filesystem::path& folder) const {
    if (const int injected = Injected(FileStep::Sync)) return SystemError(FileStep::Sync, injected, folder);
    const std::filesystem::path name = folder.empty() ? "." : folder;
    UniqueFd fd(::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0) return SystemError(FileStep::Sync, errno, name);
    if (::fsync(fd.get()) != 0 && errno != EINVAL) return SystemError(FileStep::Sync, errno, name);
    return Done{};
}

void FileCalls::CopyMode(const std::filesystem::path& from, const UniqueFd& to) const {
    struct stat info {};
    if (::stat(from.c_str(), &info) == 0 && S_ISREG(info.st_mode))
        ::fchmod(to.get(), info.st_mode & 07777);
}

}  // namespace quorvane::platform
