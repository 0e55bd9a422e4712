#include "shell/recovery_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace quorvane::shell {

namespace {
constexpr const char* kTemporaryName = "QUORVANE.$RC";

bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// The rename itself is made durable by syncing the folder.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
}  // namespace

bool WriteRecoveryFile(const std::filesystem::path& folder, const illustration::IllustrationBlock& block) {
    const auto temporary = folder / kTemporaryName;
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return false;
    const bool written = WriteAll(fd, block.data(), block.size()) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    std::error_code error;
    if (!written || !closed) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    std::filesystem::rename(temporary, folder / kRecoveryFileName, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    SyncFolder(folder);
    return true;
}

RecoveryFile ReadRecoveryFile(const std::filesystem::path& folder, illustration::IllustrationBlock& block) {
    const auto file = folder / kRecoveryFileName;
    std::error_code error;
    const auto status = std::filesystem::symlink_status(file, error);
    if (error || !std::filesystem::exists(status)) return RecoveryFile::None;
    if (!std::filesystem::is_regular_file(status)) return RecoveryFile::Damaged;
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return RecoveryFile::Damaged;
    illustration::IllustrationBlock candidate{};
    std::size_t got = 0;
    std::uint8_t extra = 0;
    for (;;) {
        const ssize_t n = got < candidate.size() ? ::read(fd, candidate.data() + got, candidate.size() - got)
                                                 : ::read(fd, &extra, 1);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (got != candidate.size()) return RecoveryFile::Damaged;  // short, long or unreadable
    block = candidate;
    return RecoveryFile::Found;
}

void RemoveRecoveryFile(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::remove(folder / kRecoveryFileName, ignored);
}

bool KeepDamagedRecoveryFileAside(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::rename(folder / kRecoveryFileName, folder / kDamagedRecoveryFileName, error);
    return !error;
}

}  // namespace quorvane::shell
