// The client file "QUORVANE.DAT": saved clients as 1,335-byte records, each
// the Illustration block byte for byte, in the order their names were first
// saved. No screen here: the filer windows and the command line both work
// through this, and every operation returns a FileResult instead of ending
// the program.
//
// Every change that rewrites the file (a deletion, the conversion of the
// older layout) writes the complete new file beside the old one, flushes it
// and its folder to disk and renames it over the old file, so a failure at
// any point leaves either the old file or the new one whole.
#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "illustration/model/illustration.h"
#include "platform/file_faults.h"
#include "platform/file_result.h"

namespace quorvane::filer {

inline constexpr const char* kClientFileName = "QUORVANE.DAT";
// The older layout is converted through this file beside the client file.
inline constexpr const char* kConversionFileName = "TEMP.$$$";
inline constexpr std::size_t kClientRecordSize = illustration::kIllustrationSize;
// The client list and its deletion marks hold this many clients; records
// after it stay in the file untouched.
inline constexpr std::size_t kMaxClients = 300;

using ClientRecord = illustration::IllustrationBlock;

// The Produced For name of a record: the client's key.
std::string ClientName(const ClientRecord& record);

// What one pass over the file found.
struct ClientNames {
    std::vector<std::string> names;  // record k's name at [k - 1], at most kMaxClients
    std::size_t records = 0;         // whole records in the file (may exceed kMaxClients)
    std::size_t strayBytes = 0;      // bytes after the last whole record
};

class ClientFile {
public:
    // `faults` is the test hook of the file layer; the program passes none.
    explicit ClientFile(std::filesystem::path folder, platform::FileFaults* faults = nullptr);

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path path() const { return folder_ / kClientFileName; }

    // True when the file is in the older 1,069-byte layout; a missing or
    // empty file is not.
    platform::FileResult<bool> IsLegacy() const;
    // Rewrites a legacy file in the current layout, same records in the
    // same order, through "TEMP.$$$" (removed again on failure).
    platform::FileStatus ConvertLegacy() const;

    // The names of the first kMaxClients records, reading only the names.
    // A missing file is an error whose missing() is true.
    platform::FileResult<ClientNames> ReadNames() const;
    // Record n, counted from 1.
    platform::FileResult<ClientRecord> Read(std::size_t n) const;
    // Adds the record after the last whole one (creating the file when it is
    // missing) and gives its number. A failed append cuts the file back.
    platform::FileResult<std::size_t> Append(const ClientRecord& record) const;
    // Overwrites record n where it stands; n must exist.
    platform::FileStatus Overwrite(std::size_t n, const ClientRecord& record) const;
    // Removes the given records; the others keep their order. Deleting every
    // record leaves an empty file.
    platform::FileStatus Delete(std::span<const std::size_t> numbers) const;

private:
    std::filesystem::path folder_;
    platform::FileFaults* faults_;
};

}  // namespace quorvane::filer
