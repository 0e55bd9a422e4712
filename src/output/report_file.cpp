#include "output/report_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace quorvane::output {

ReportFile::~ReportFile() {
    if (fd_ >= 0) ::close(fd_);
}

bool ReportFile::Create(const std::string& name) {
    if (fd_ >= 0) Close();
    failed_ = false;
    if (name.empty()) return false;
    // Opened without waiting: a FIFO that nobody reads would otherwise hold
    // the program in open(). Writing then waits as usual.
    fd_ = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd_ < 0) return false;
    const int flags = ::fcntl(fd_, F_GETFL);
    if (flags >= 0) ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK);
    return true;
}

bool ReportFile::Write(std::string_view bytes) {
    if (fd_ < 0 || failed_) return false;
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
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
    if (fd_ < 0) return false;
    // Some file systems report a full disk only when the data is flushed.
    // Devices and pipes cannot be synced; that is not a failure.
    if (::fsync(fd_) != 0 && errno != EINVAL && errno != EROFS) failed_ = true;
    if (::close(fd_) != 0) failed_ = true;
    fd_ = -1;
    return !failed_;
}

}  // namespace quorvane::output
