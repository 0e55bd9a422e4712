// The saved clients as the filer keeps them for one run: the client file,
// the sorted index of its names, the records as last read, the deletion
// marks and the loaded flag. One ClientStore is owned by the application;
// nothing here draws on the screen.
//
// Other programs may change the file at any time. The index is rebuilt
// whenever the file changed since it was read (Refresh), and every change
// names the client by the bytes last read of it, so the file finds it
// wherever it now stands.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "filer/client_file.h"
#include "ui/name_index.h"

namespace quorvane::filer {

// What LoadIndex did and found.
struct LoadResult {
    bool converted = false;      // an older-layout file was converted first
    std::string backupName;      // where the original of a converted file is kept
    std::string legacyRefusal;   // the size fits the older layout, the records do not
    std::size_t records = 0;     // whole records in the file
    std::size_t strayBytes = 0;  // bytes after the last whole record
    std::optional<platform::FileError> error;  // the file could not be read (or converted)
    bool conversionFailed = false;             // the error came from the conversion
    bool unchanged = false;                    // Refresh found nothing new to read

    bool ok() const { return !error; }
    bool missing() const { return error && error->missing(); }
    // More records than the index holds: the later ones are not listed.
    bool overLimit() const { return records > kMaxClients; }
};

enum class SaveOutcome {
    Saved,
    IndexFull,  // the file holds kMaxClients clients; nothing written
    Gone,       // the client to replace is no longer in the file; nothing written
    Failed,
};

struct SaveResult {
    SaveOutcome outcome = SaveOutcome::Saved;
    std::size_t recordNumber = 0;              // where the client now stands
    std::optional<platform::FileError> error;  // for Failed

    bool ok() const { return outcome == SaveOutcome::Saved; }
};

struct DeleteResult {
    DeleteOutcome outcome;
    std::optional<platform::FileError> error;

    bool ok() const { return !error; }
};

class ClientStore {
public:
    explicit ClientStore(std::filesystem::path folder, platform::FileFaults* faults = nullptr);

    const ClientFile& file() const { return file_; }
    void SetLockWaiter(platform::LockWaiter* waiter) { file_.SetLockWaiter(waiter); }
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
    // True when the file changed since the last load, or nothing was loaded.
    bool Stale() const;
    // LoadIndex when Stale(); otherwise a result with `unchanged` set. The
    // deletion marks go with a reload.
    LoadResult Refresh();

    // The first index entry whose name is exactly `name` (same length, same
    // bytes), counted from 1.
    std::optional<std::size_t> FindClient(std::string_view name) const;

    // The client listed at `recordNumber`, as the file now holds it:
    // wherever its bytes as last read now stand, else the first record of
    // its name. Nothing when another program has deleted it.
    platform::FileResult<std::optional<ClientRecord>> ReadClient(std::size_t recordNumber) const;

    // Appends the record as a new client at the file's real end and reloads
    // the index. A full file refuses before anything is written; a failed
    // write leaves the file's earlier records as they were.
    SaveResult SaveNewClient(const ClientRecord& record);
    // Overwrites the client listed at `recordNumber` where it now stands
    // (Gone, with nothing written, when it was deleted) and reloads.
    SaveResult ReplaceClient(std::size_t recordNumber, const ClientRecord& record);

    // Record numbers with a deletion mark, among those the index holds.
    std::vector<std::size_t> MarkedRecords() const;
    // Deletes the marked clients wherever they now stand (crash-safely).
    // On success the marks are cleared; the caller reloads the index, whose
    // record numbers are stale.
    DeleteResult DeleteMarked();

private:
    const ClientRecord* Listed(std::size_t recordNumber) const;

    ClientFile file_;
    ui::NameIndex index_{kMaxClients};
    std::vector<ClientRecord> listed_;  // the records as last read, by record number - 1
    std::optional<platform::FileStamp> stamp_;
    std::vector<bool> marks_;
    bool loaded_ = false;
};

}  // namespace quorvane::filer
