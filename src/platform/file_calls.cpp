/*
 * Wraps the POSIX file calls the program needs and turns each failure into a FileError holding the
 * step, the kind of problem, errno and the path. Each FileCalls method that returns a result first
 * asks Injected for its step and, given a non-zero number, fails with it as errno. Of these
 * methods, only WriteAt touches the file before failing. UniqueFd closes its descriptor on scope
 * exit, so early returns close what was opened.
 */
#include "platform/file_calls.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>
#include <string_view>

namespace quorvane::platform {

// Closes the descriptor held here before taking the other's, and leaves the other at -1 so that
// only this object closes it. Moving onto itself changes nothing.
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

// Hands the descriptor to the caller, who then owns closing it.
int UniqueFd::release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

FileError SystemError(FileStep step, int errorNumber, const std::filesystem::path& path) {
    return FileError{step, FileProblem::System, errorNumber, path};
}

FileResult<UniqueFd> FileCalls::OpenRegular(const std::filesystem::path& path, int flags, mode_t mode) const {
    if (const int injected = Injected(FileStep::Open)) return SystemError(FileStep::Open, injected, path);
    // O_NONBLOCK keeps the open from waiting on a FIFO or device before fstat can reject it.
    // O_NOCTTY keeps a terminal from becoming the controlling terminal.
    UniqueFd fd(::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, mode));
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
        // End of file came before the span was full. For example, 128 bytes asked at offset 256 of
        // a 300-byte file gets 44, then 0, and reports ShortFile.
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
    // The injected number is reported only after the partial write; for example, 5 bytes asked
    // leaves 2 written.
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
    // A file that is already gone counts as removed, so removing twice succeeds.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return SystemError(FileStep::Remove, errno, path);
    return Done{};
}

FileStatus FileCalls::SyncFolder(const std::filesystem::path& folder) const {
    // Uses the same Sync step as Sync, so one injected number fails both.
    if (const int injected = Injected(FileStep::Sync)) return SystemError(FileStep::Sync, injected, folder);
    // An empty folder means the current directory. Syncing the directory is what makes a create,
    // rename or removal in it durable.
    const std::filesystem::path name = folder.empty() ? "." : folder;
    UniqueFd fd(::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0) return SystemError(FileStep::Sync, errno, name);
    if (::fsync(fd.get()) != 0 && errno != EINVAL) return SystemError(FileStep::Sync, errno, name);
    return Done{};
}

namespace {

std::string RandomLetters(std::size_t count) {
    static constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // One generator per thread, seeded from random_device mixed with the process id.
    thread_local std::mt19937_64 generator{std::random_device{}() ^ static_cast<std::uint64_t>(::getpid())};
    std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
    std::string letters;
    for (std::size_t i = 0; i < count; ++i) letters += kLetters[pick(generator)];
    return letters;
}

// The mode a plain create gives: 0644 less what the umask takes away,
// read without changing it for good.
mode_t CreateMode() {
    // The umask can only be read by setting it, so it is set and put straight back. For example,
    // umask 027 gives 0644 & ~027 = 0640.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return 0644 & ~mask;
}

}  // namespace

FileResult<TemporaryFile> FileCalls::CreateTemporary(const std::filesystem::path& prefix) const {
    if (const int injected = Injected(FileStep::Open)) return SystemError(FileStep::Open, injected, prefix);
    for (int attempt = 0;; ++attempt) {
        std::filesystem::path path = prefix;
        path += "." + RandomLetters(6);
        // O_EXCL makes the open fail rather than reuse an existing name, and O_NOFOLLOW refuses a
        // symbolic link at that name. 0600 makes the new file readable by its owner alone.
        UniqueFd fd(::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600));
        if (fd.get() >= 0) return TemporaryFile{std::move(fd), std::move(path)};
        // A name already taken gets fresh letters, up to 101 attempts in all. Any other error
        // stops at once and names the path tried.
        if (errno != EEXIST || attempt == 100) return SystemError(FileStep::Open, errno, path);
    }
}

void FileCalls::CopyOwnership(const std::filesystem::path& from, const UniqueFd& to) const {
    struct stat info {};
    // With no regular file to copy from, the file gets the mode a plain create would give.
    // Otherwise owner and group are copied, falling back to the group alone when the owner cannot
    // be given away, and then the permission and set-id bits are copied.
    if (::stat(from.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        ::fchmod(to.get(), CreateMode());
        return;
    }
    // Owner first: a change of owner may clear the set-id bits.
    if (::fchown(to.get(), info.st_uid, info.st_gid) != 0) (void)!::fchown(to.get(), static_cast<uid_t>(-1), info.st_gid);
    ::fchmod(to.get(), info.st_mode & 07777);
}

FileStatus FileCalls::CheckWritable(const std::filesystem::path& path) const {
    if (const int injected = Injected(FileStep::Open)) return SystemError(FileStep::Open, injected, path);
    // Opens for writing without creating, so a missing file counts as writable. The descriptor is
    // closed on return.
    UniqueFd fd(::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0 && errno != ENOENT) return SystemError(FileStep::Open, errno, path);
    return Done{};
}

std::optional<FileStamp> StampOf(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    constexpr std::int64_t kNano = 1000000000;
    // stat follows symbolic links, so the stamp describes the target. Device and inode tell a
    // replaced file from the same one, while size and the modification and change times in
    // nanoseconds show a change in place.
    return FileStamp{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
                     static_cast<std::int64_t>(info.st_size),
                     static_cast<std::int64_t>(info.st_mtim.tv_sec) * kNano + info.st_mtim.tv_nsec,
                     static_cast<std::int64_t>(info.st_ctim.tv_sec) * kNano + info.st_ctim.tv_nsec};
}

std::filesystem::path ResolveLinks(const std::filesystem::path& path) {
    std::filesystem::path current = path;
    for (int depth = 0; depth < 40; ++depth) {
        std::error_code error;
        // Stops at the first path that is not a link or cannot be inspected, and returns it as it
        // stands.
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(current, error)) || error) return current;
        const std::filesystem::path target = std::filesystem::read_symlink(current, error);
        if (error) return current;
        // A relative target is taken from the link's folder: link a/b pointing at ../c continues
        // with a/../c.
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    return current;
}

std::vector<std::filesystem::path> TemporaryFilesIn(const std::filesystem::path& folder,
                                                    const std::vector<std::string>& prefixes) {
    std::vector<std::filesystem::path> found;
    std::error_code error;
    // An empty folder means the current directory. An error opening or advancing the listing ends
    // the scan with the names found so far.
    for (std::filesystem::directory_iterator it(folder.empty() ? "." : folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        for (const std::string& prefix : prefixes) {
            // For example, prefix report matches report and report.aB3x9Q but not reports or
            // report_old.
            if (name == prefix || (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
                                   name[prefix.size()] == '.')) {
                found.push_back(it->path());
                break;
            }
        }
    }
    return found;
}

}  // namespace quorvane::platform
