#include "shell/recovery_file.h"

#include <algorithm>
#include <system_error>

#include "platform/record_file.h"

namespace quorvane::shell {

namespace {

platform::RecordFile RecoveryRecordFile(const std::filesystem::path& folder) {
    return platform::RecordFile(folder, kRecoveryFileName, illustration::kIllustrationSize);
}

}  // namespace

bool WriteRecoveryFile(const std::filesystem::path& folder, const illustration::IllustrationBlock& block) {
    return static_cast<bool>(RecoveryRecordFile(folder).Replace(block));
}

RecoveryFile ReadRecoveryFile(const std::filesystem::path& folder, illustration::IllustrationBlock& block) {
    const platform::RecordFile file = RecoveryRecordFile(folder);
    const auto count = file.Count();
    if (!count) return count.error().missing() ? RecoveryFile::None : RecoveryFile::Damaged;
    if (count.value().records != 1 || !count.value().whole()) return RecoveryFile::Damaged;
    const auto record = file.Read(1);
    if (!record) return RecoveryFile::Damaged;
    std::copy_n(record.value().begin(), block.size(), block.begin());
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
