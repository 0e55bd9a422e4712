#include "output/report_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_calls.h"
#include "platform/record_file.h"

namespace quorvane::output {

ReportFile::~ReportFile() { Abandon(); }

void ReportFile::Abandon() {
    fd_ = platform::UniqueFd();
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
}

bool ReportFile::Create(const std::string& name) {
    Abandon();
    failed_ = false;
    written_ = 0;
    if (name.empty()) return false;
    // The file behind any links: that is the one the report replaces.
    const std::filesystem::path target = platform::ResolveLinks(name);
    struct stat info {};
    if (::stat(target.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) return CreateDirect(name);
    return CreateAside(target);
}

bool ReportFile::CreateDirect(const std::string& name) {
    // Opened without waiting: a FIFO that nobody reads would otherwise hold
    // the program in open(). Writing then waits as usual.
    fd_ = platform::UniqueFd(::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0666));
    if (fd_.get() < 0) return false;
    const int flags = ::fcntl(fd_.get(), F_GETFL);
    if (flags >= 0) ::fcntl(fd_.get(), F_SETFL, flags & ~O_NONBLOCK);
    return true;
}

bool ReportFile::CreateAside(const std::filesystem::path& target) {
    const platform::FileCalls calls(faults_);
    // A read-only report is not got round by renaming over it.
    if (!calls.CheckWritable(target)) return false;
    const std::filesystem::path folder = target.parent_path();
    auto temporary = calls.CreateTemporary(folder / platform::TemporaryNameFor(target.filename().string()));
    if (!temporary) return false;
    platform::TemporaryFile file = std::move(temporary).value();
    calls.CopyOwnership(target, file.fd);
    target_ = target;
    temporary_ = file.path;
    fd_ = std::move(file.fd);
    return true;
}

bool ReportFile::Write(std::string_view bytes) {
    if (fd_.get() < 0 || failed_) return false;
    if (!temporary_.empty()) {
        const platform::FileCalls calls(faults_);
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
        failed_ = !calls.WriteAt(fd_, {data, bytes.size()}, written_, temporary_);
        written_ += static_cast<off_t>(bytes.size());
        return !failed_;
    }
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_.get(), bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            failed_ = true;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool ReportFile::Close() {
    if (fd_.get() < 0) return false;
    if (!temporary_.empty()) {
        const platform::FileCalls calls(faults_);
        if (!failed_ && !calls.Sync(fd_, temporary_)) failed_ = true;
        if (::close(fd_.release()) != 0) failed_ = true;
        if (!failed_ && !calls.Rename(temporary_, target_)) failed_ = true;
        if (failed_) {
            Abandon();
            return false;
        }
        temporary_.clear();
        // The report is whole at its name; a folder that will not flush
        // does not undo that.
        (void)calls.SyncFolder(target_.parent_path());
        return true;
    }
    // Some file systems report a full disk only when the data is flushed.
    // Devices and pipes cannot be synced; that is not a failure.
    if (::fsync(fd_.get()) != 0 && errno != EINVAL && errno != EROFS) failed_ = true;
    if (::close(fd_.release()) != 0) failed_ = true;
    return !failed_;
}

}  // namespace quorvane::output
