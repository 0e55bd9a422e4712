// The saved clients as the filer keeps them for one run: the client file,
// the sorted index of its names, the deletion marks and the loaded flag.
// One ClientStore is owned by the application; nothing here draws on the
// screen, so the command line can use it as the filer windows do.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "filer/client_file.h"
#include "ui/name_index.h"

namespace quorvane::filer {

// What LoadIndex did and found.
struct LoadResult {
    bool converted = false;                  // an older-layout file was converted first
    std::size_t records = 0;                 // whole records in the file
    std::size_t strayBytes = 0;              // bytes after the last whole record
    std::optional<platform::FileError> error;  // the file could not be read (or converted)
    bool conversionFailed = false;           // the error came from the conversion

    bool ok() const { return !error; }
    bool missing() const { return error && error->missing(); }
    // More records than the index holds: the later ones are not listed.
    bool overLimit() const { return records > kMaxClients; }
};

enum class SaveOutcome { Saved, IndexFull, Failed };

struct SaveResult {
    SaveOutcome outcome = SaveOutcome::Saved;
    std::size_t recordNumber = 0;              // where the client now stands
    std::optional<platform::FileError> error;  // for Failed
};

class ClientStore {
public:
    explicit ClientStore(std::filesystem::path folder, platform::FileFaults* faults = nullptr);

    const ClientFile& file() const { return file_; }
    // Sorted by name, byte by byte; entry n holds a name and its record number.
    const ui::NameIndex& index() const { return index_; }
    // Set only by a load that found at least one record.
    bool loaded() const { return loaded_; }
    // One flag per record number ([0] unused); the client list sets them.
    std::vector<bool>& deletionMarks() { return marks_; }
    const std::vector<bool>& deletionMarks() const { return marks_; }

    // Converts an older-layout file first, then builds the index from the
    // names of records 1 to kMaxClients. On failure the index is empty.
    LoadResult LoadIndex();

    // The first index entry whose name is exactly `name` (same length, same
    // bytes), counted from 1.
    std::optional<std::size_t> FindClient(std::string_view name) const;

    platform::FileResult<ClientRecord> ReadClient(std::size_t recordNumber) const;

    // Appends the record as a new client and adds its name to the index. A
    // full index refuses before anything is written; a failed write leaves
    // the file's earlier records and the index as they were.
    SaveResult SaveNewClient(const ClientRecord& record);
    // Overwrites the client's record where it stands; the index is unchanged.
    platform::FileStatus ReplaceClient(std::size_t recordNumber, const ClientRecord& record) const;

    // Record numbers with a deletion mark, among those the index holds.
    std::vector<std::size_t> MarkedRecords() const;
    // Deletes the marked records (crash-safely). On success the marks are
    // cleared; the caller reloads the index, whose record numbers are stale.
    platform::FileStatus DeleteMarked();

private:
    ClientFile file_;
    ui::NameIndex index_{kMaxClients};
    std::vector<bool> marks_;
    bool loaded_ = false;
};

}  // namespace quorvane::filer
