// Recovery files: when the program is ended from outside (the terminal
// hangs up, a termination signal) while the Illustration holds debts, the
// Illustration is written beside the other files, and a later start offers
// it back. Each holds one 1,335-byte client record, the Illustration block
// byte for byte.
//
// Several programs may share the folder, so each writes a recovery file of
// its own, QUORVANE.RCV followed by a dot and the number of the program's
// byte in the lock file, which it holds for its whole run. A recovery file
// whose byte is free belongs to a program that is gone, and so does a plain
// QUORVANE.RCV written by an earlier version: those are offered back, each
// taken first by renaming it to the taker's own name, so that two programs
// that start together never both restore it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "illustration/model/illustration.h"
#include "platform/file_lock.h"
#include "platform/file_result.h"

namespace quorvane::shell {

inline constexpr const char* kRecoveryFileName = "QUORVANE.RCV";
// Where a recovery file that cannot be read back is kept aside.
inline constexpr const char* kDamagedRecoveryFileName = "QUORVANE.RCX";

enum class RecoveryFile { None, Found, Damaged };

class RecoveryFiles {
public:
    // Chooses this program's number and takes its byte of the lock file.
    explicit RecoveryFiles(std::filesystem::path folder);

    // This program's recovery file.
    const std::filesystem::path& own() const { return own_; }

    // Writes the block aside and renames it over this program's file, so
    // that a crash during the write never leaves half a record.
    platform::FileStatus Write(const illustration::IllustrationBlock& block) const;
    void RemoveOwn() const;

    // The recovery files of programs that are no longer running, oldest first.
    std::vector<std::filesystem::path> LeftBehind() const;
    // Takes a file LeftBehind found as this program's own; false when
    // another program took it first (or it cannot be renamed).
    bool Claim(const std::filesystem::path& file) const;
    // Reads this program's file into `block`; Damaged when it is not one
    // whole record (or not a regular file).
    RecoveryFile ReadOwn(illustration::IllustrationBlock& block) const;
    // Moves this program's damaged file to kDamagedRecoveryFileName, or,
    // when one is there already, to that name with this program's ending.
    // The name it now has; empty when it could not be moved.
    std::filesystem::path KeepOwnAsideAsDamaged() const;

    // A recovery temporary that a killed program left behind: when it holds
    // one whole record it is renamed to a recovery file of no running
    // program, to be offered back, and the answer is true.
    bool RescueTemporary(const std::filesystem::path& temporary) const;

private:
    std::filesystem::path folder_;
    std::uint32_t program_ = 0;
    platform::FileLock lock_;
    std::filesystem::path own_;
};

}  // namespace quorvane::shell
