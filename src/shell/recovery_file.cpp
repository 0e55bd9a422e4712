/*
 * Gives each running program a recovery file of its own, named by a random program number that is
 * backed by an exclusive byte of the folder's lock file. The constructor chooses the number;
 * Write, ReadOwn, RemoveOwn and KeepOwnAsideAsDamaged then act on that one path. LeftBehind finds
 * files whose owners no longer hold their byte. Claim renames one of them onto this program's path
 * without replacing anything, so when two programs race only one wins it. RescueTemporary turns a
 * whole leftover temporary into such an ownerless file.
 */
#include "shell/recovery_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <random>
#include <system_error>

#include "platform/file_calls.h"
#include "platform/record_file.h"

namespace quorvane::shell {

namespace {

constexpr const char* kRecoveryTemporaryName = "QUORVANE.$RC";
constexpr int kNumberDigits = 8;

std::uint32_t RandomProgramNumber() {
    static std::mt19937 generator{std::random_device{}()};
    // Numbers run from 0 to 0x7fffffff and are written as eight upper-case hex digits, so 0x1A2B
    // gives the ending .00001A2B.
    return std::uniform_int_distribution<std::uint32_t>(0, 0x7fffffff)(generator);
}

std::filesystem::path RecoveryPath(const std::filesystem::path& folder, std::uint32_t program) {
    char ending[kNumberDigits + 2];
    // Ten bytes: the dot, eight digits and the terminator.
    std::snprintf(ending, sizeof ending, ".%08X", program);
    return folder / (std::string(kRecoveryFileName) + ending);
}

// The program number in a recovery file's name; none for the plain name or
// anything else.
std::optional<std::uint32_t> ProgramOf(const std::string& name) {
    const std::string prefix = std::string(kRecoveryFileName) + ".";
    // Only the exact length is accepted, and the digits must be upper-case: a name ending
    // .00001a2b maps 'a' to -1 and is rejected.
    if (name.size() != prefix.size() + kNumberDigits || name.compare(0, prefix.size(), prefix) != 0)
        return std::nullopt;
    std::uint32_t number = 0;
    for (char c : name.substr(prefix.size())) {
        const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        if (digit < 0) return std::nullopt;
        // For example, the digits 0000001F give 1*16 + 15 = 31.
        number = number * 16 + static_cast<std::uint32_t>(digit);
    }
    return number;
}

bool ProgramGone(const std::filesystem::path& folder, std::uint32_t program) {
    auto probe = platform::FileLock::TryAcquireProgram(folder, program, platform::LockMode::Exclusive);
    // A program counts as gone when its byte can be taken now, or when the lock fails for any
    // reason other than the byte being busy.
    return probe || probe.error().problem != platform::FileProblem::LockBusy;
}

// Renames without ever replacing a file at `to`.
bool RenameKeeping(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    // EINVAL or ENOSYS mean the flag is unsupported. Any other failure is final, including EEXIST
    // when the name is taken.
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without the flag: a new link fails just as surely when
    // the name is taken.
    if (::link(from.c_str(), to.c_str()) != 0) return false;
    // If unlink fails, the file keeps both names and the answer is false.
    return ::unlink(from.c_str()) == 0;
}

std::filesystem::file_time_type Written(const std::filesystem::path& file) {
    std::error_code error;
    // On error last_write_time returns the minimum time, so an unreadable file sorts first.
    return std::filesystem::last_write_time(file, error);
}

}  // namespace

RecoveryFiles::RecoveryFiles(std::filesystem::path folder) : folder_(std::move(folder)) {
    // After 100 failed tries, program_ and own_ keep the last values tried and no byte is held.
    for (int attempt = 0; attempt < 100; ++attempt) {
        program_ = RandomProgramNumber();
        own_ = RecoveryPath(folder_, program_);
        std::error_code error;
        // A name that already exists, even as a dangling link, is skipped, so another program's
        // file is never taken as this program's own.
        if (std::filesystem::exists(std::filesystem::symlink_status(own_, error))) continue;
        auto lock = platform::FileLock::TryAcquireProgram(folder_, program_, platform::LockMode::Exclusive);
        if (lock) {
            lock_ = std::move(lock).value();
            return;
        }
        // A folder without a lock file of its own (read-only media) gives
        // no byte to hold; the name alone is then unique enough.
        if (lock.error().problem != platform::FileProblem::LockBusy) return;
    }
}

platform::FileStatus RecoveryFiles::Write(const illustration::IllustrationBlock& block) const {
    return platform::ReplaceWholeFile(own_, kRecoveryTemporaryName, block);
}

void RecoveryFiles::RemoveOwn() const {
    std::error_code ignored;
    std::filesystem::remove(own_, ignored);
}

std::vector<std::filesystem::path> RecoveryFiles::LeftBehind() const {
    std::vector<std::filesystem::path> found;
    std::error_code error;
    // An empty folder means the current directory. Any iteration error ends the scan and keeps
    // what was found so far.
    for (std::filesystem::directory_iterator it(folder_.empty() ? "." : folder_, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name == kRecoveryFileName) {
            found.push_back(it->path());
        } else if (const auto program = ProgramOf(name)) {
            // This program's own file is skipped, and a numbered file counts only when its owner's
            // byte is free.
            if (*program != program_ && ProgramGone(folder_, *program)) found.push_back(it->path());
        }
    }
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return Written(a) < Written(b); });
    return found;
}

bool RecoveryFiles::Claim(const std::filesystem::path& file) const { return RenameKeeping(file, own_); }

RecoveryFile RecoveryFiles::ReadOwn(illustration::IllustrationBlock& block) const {
    const platform::RecordFile file(folder_, own_.filename().string(), illustration::kIllustrationSize);
    const auto count = file.Count();
    // A missing file is None; any other failure to count records is Damaged.
    if (!count) return count.error().missing() ? RecoveryFile::None : RecoveryFile::Damaged;
    // Exactly one whole record is accepted; two records, or a trailing partial one, are Damaged.
    if (count.value().records != 1 || !count.value().whole()) return RecoveryFile::Damaged;
    const auto record = file.Read(1);
    if (!record) return RecoveryFile::Damaged;
    std::copy_n(record.value().begin(), block.size(), block.begin());
    return RecoveryFile::Found;
}

std::filesystem::path RecoveryFiles::KeepOwnAsideAsDamaged() const {
    const std::filesystem::path first = folder_ / kDamagedRecoveryFileName;
    if (RenameKeeping(own_, first)) return first;
    std::filesystem::path another = first;
    // The second choice is QUORVANE.RCX followed by this program's eight-digit ending.
    another += own_.extension();
    if (RenameKeeping(own_, another)) return another;
    return {};
}

bool RecoveryFiles::RescueTemporary(const std::filesystem::path& temporary) const {
    std::error_code error;
    // The size is checked before anything is renamed, and a size error is also a refusal.
    if (std::filesystem::file_size(temporary, error) != illustration::kIllustrationSize || error) return false;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::uint32_t program = RandomProgramNumber();
        // This program's number, and numbers whose byte is held, are skipped, so the rescued file
        // is one that LeftBehind will offer.
        if (program == program_ || !ProgramGone(folder_, program)) continue;
        // Because the rename never replaces, an existing file under that number stays, and another
        // number is tried.
        if (RenameKeeping(temporary, RecoveryPath(folder_, program))) return true;
    }
    return false;
}

}  // namespace quorvane::shell
