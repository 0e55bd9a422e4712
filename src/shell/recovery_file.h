// The recovery file: when the program is ended from outside (the terminal
// hangs up, a termination signal) while the Illustration holds debts, the
// Illustration is written beside the other files, and the next start offers
// it back. It holds one 1,335-byte client record, the Illustration block
// byte for byte. A confirmed exit removes it.
#pragma once

#include <filesystem>

#include "illustration/model/illustration.h"

namespace quorvane::shell {

inline constexpr const char* kRecoveryFileName = "QUORVANE.RCV";
// Where a recovery file that cannot be read back is kept aside.
inline constexpr const char* kDamagedRecoveryFileName = "QUORVANE.RCX";

// Writes the block aside, syncs it and renames it over the recovery file,
// so that a crash during the write never leaves half a record. False when
// it could not be written.
bool WriteRecoveryFile(const std::filesystem::path& folder, const illustration::IllustrationBlock& block);

enum class RecoveryFile { None, Found, Damaged };
// Reads the recovery file into `block`; Damaged when it is not one whole
// record (or not a regular file).
RecoveryFile ReadRecoveryFile(const std::filesystem::path& folder, illustration::IllustrationBlock& block);

void RemoveRecoveryFile(const std::filesystem::path& folder);
// Renames a damaged recovery file to kDamagedRecoveryFileName; false when
// it could not be moved (it is then left where it is).
bool KeepDamagedRecoveryFileAside(const std::filesystem::path& folder);

}  // namespace quorvane::shell
