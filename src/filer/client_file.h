// The client file "QUORVANE.DAT": saved clients as 1,335-byte records, each
// the Illustration block byte for byte, in the order their names were first
// saved. No screen here: the filer windows and the command line both work
// through this, and every operation returns a FileResult instead of ending
// the program.
//
// Several programs may share the folder. Every operation holds the client
// file's lock for its whole read-check-write (shared for reading, exclusive
// for any change; see platform/file_lock.h), and a change by record number
// first checks that the record still holds what the caller last read, so a
// list that another program has made stale never overwrites or deletes the
// wrong client.
//
// Every change that rewrites the file (a deletion, the conversion of the
// older layout) writes the complete new file beside the old one, flushes it
// and its folder to disk and renames it over the old file, so a failure at
// any point leaves either the old file or the new one whole.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "illustration/model/illustration.h"
#include "platform/file_calls.h"
#include "platform/file_faults.h"
#include "platform/file_lock.h"
#include "platform/file_result.h"

namespace quorvane::filer {

inline constexpr const char* kClientFileName = "QUORVANE.DAT";
// The older layout is converted through a temporary file of this name
// (plus a random ending) beside the client file.
inline constexpr const char* kConversionFileName = "TEMP.$$$";
// Before a conversion the original file is kept under this name (or
// QUORVANE.OL1 ... QUORVANE.OL9 when it is taken).
inline constexpr const char* kLegacyBackupName = "QUORVANE.OLD";
inline constexpr std::size_t kClientRecordSize = illustration::kIllustrationSize;
// The client list and its deletion marks hold this many clients; records
// after it stay in the file untouched.
inline constexpr std::size_t kMaxClients = 300;

using ClientRecord = illustration::IllustrationBlock;

// The Produced For name of a record: the client's key.
std::string ClientName(const ClientRecord& record);

// The whole file as one read found it.
struct ClientSnapshot {
    std::vector<ClientRecord> records;  // every whole record, in file order
    std::size_t strayBytes = 0;         // bytes after the last whole record
    platform::FileStamp stamp;          // the file as it was read
};

// What the older-layout test found.
struct LegacyCheck {
    bool legacy = false;  // convert it
    // Set when the size fits the older layout but the records do not read
    // as such: what is wrong, in words ("record 2: the start date is not
    // MM/DD/YY"). The file is then no older-layout file.
    std::string refusal;
};

// What a change by content found.
enum class ChangeOutcome {
    Done,
    Gone,  // the client is no longer in the file (another program deleted it)
};

struct DeleteOutcome {
    std::size_t deleted = 0;
    std::size_t notFound = 0;  // already deleted or changed by another program
};

class ClientFile {
public:
    // `faults` is the test hook of the file layer; the program passes none.
    explicit ClientFile(std::filesystem::path folder, platform::FileFaults* faults = nullptr);

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path path() const { return folder_ / kClientFileName; }
    // How to wait while another program holds the lock; none waits for as
    // long as it takes.
    void SetLockWaiter(platform::LockWaiter* waiter) { waiter_ = waiter; }

    // Whether the file is in the older 1,069-byte layout; a missing or
    // empty file is not. Besides its size, every record must read as an
    // older record (a valid start date, a reduction type of 1 or 2, text
    // lengths within their fields).
    platform::FileResult<LegacyCheck> CheckLegacy() const;
    // Rewrites a legacy file in the current layout, same records in the same
    // order, after keeping the original under kLegacyBackupName; the name
    // the original is kept under is the result. Checks the layout again
    // under the lock and refuses (Changed) when it no longer holds.
    platform::FileResult<std::string> ConvertLegacy() const;

    // Every record and the stray bytes after them. A missing file is an
    // error whose missing() is true.
    platform::FileResult<ClientSnapshot> ReadAll() const;
    // The file as it is now, to tell whether it changed since a snapshot;
    // nothing when it is missing or cannot be looked at.
    std::optional<platform::FileStamp> Stamp() const;
    // Record n, counted from 1.
    platform::FileResult<ClientRecord> Read(std::size_t n) const;

    // Adds the record at the file's real end (creating the file when it is
    // missing) and gives its number; refused (FileProblem::Full), with
    // nothing written, when the file already holds kMaxClients records. A
    // failed append cuts the file back.
    platform::FileResult<std::size_t> Append(const ClientRecord& record) const;
    // Adds the records at the end in one write, all or none; refused
    // (FileProblem::Full) when they would take the file beyond kMaxClients,
    // and (FileProblem::Changed) when `stillValid`, shown the file as it is
    // under the lock, says no. The result is the number of the first.
    platform::FileResult<std::size_t> AppendAll(
        std::span<const ClientRecord> records,
        const std::function<bool(const ClientSnapshot&)>& stillValid = nullptr) const;

    // Overwrites the client that was read as `expected` where it now
    // stands: at record `n` if it still holds `expected`, else wherever the
    // same bytes now are, else the first record of the same name (a newer
    // save of the same client). Gone when none is left. The number written
    // is returned through `written`.
    platform::FileResult<ChangeOutcome> Replace(std::size_t n, const ClientRecord& expected,
                                                const ClientRecord& record, std::size_t* written = nullptr) const;

    // Deletes the clients that were read as `expected` (their record
    // numbers then given as hints) wherever they now stand, matching whole
    // records; the others keep their order. Deleting every record leaves an
    // empty file.
    platform::FileResult<DeleteOutcome> Delete(std::span<const std::size_t> hints,
                                               std::span<const ClientRecord> expected) const;

private:
    platform::FileResult<platform::FileLock> Lock(platform::LockMode mode) const;

    std::filesystem::path folder_;
    platform::FileFaults* faults_;
    platform::LockWaiter* waiter_ = nullptr;
};

}  // namespace quorvane::filer
