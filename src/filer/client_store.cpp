/*
 * Keeps three things: the client file's records as last read, a name index built from them, and a
 * deletion flag per record number. Every read, save and delete goes through the file with those
 * last-read bytes, so each change can find its client. LoadIndex clears all of this state before
 * filling it, so a failed load leaves an empty index and no stamp. The stamp it keeps lets Stale,
 * Refresh and ReadClient skip a reread when the file is unchanged. Saves and replaces reload the
 * index at once, while DeleteMarked leaves the reload to its caller.
 */
#include "filer/client_store.h"

#include <algorithm>

namespace quorvane::filer {

ClientStore::ClientStore(std::filesystem::path folder, platform::FileFaults* faults)
    : file_(std::move(folder), faults), marks_(kMaxClients + 1, false) {}

LoadResult ClientStore::LoadIndex() {
    LoadResult result;
    loaded_ = false;
    index_.Clear();
    listed_.clear();
    // Without a stamp Stale reports true, so a failed load is tried again on the next Refresh.
    stamp_.reset();
    marks_.assign(marks_.size(), false);

    auto legacy = file_.CheckLegacy();
    if (!legacy) {
        result.error = legacy.error();
        return result;
    }
    if (legacy.value().legacy) {
        auto converted = file_.ConvertLegacy();
        if (!converted) {
            result.error = converted.error();
            result.conversionFailed = true;
            return result;
        }
        result.converted = true;
        result.backupName = converted.value();
    } else {
        result.legacyRefusal = legacy.value().refusal;
    }

    auto snapshot = file_.ReadAll();
    if (!snapshot) {
        result.error = snapshot.error();
        return result;
    }
    ClientSnapshot read = std::move(snapshot).value();
    std::vector<ClientRecord>& records = read.records;
    // The count is taken before the cut below, so overLimit can still report a file holding more
    // records than are listed.
    result.records = records.size();
    result.strayBytes = read.strayBytes;
    stamp_ = read.stamp;
    if (records.size() > kMaxClients) records.resize(kMaxClients);
    listed_ = std::move(records);
    int recordNumber = 0;
    // Record numbers start at 1 and follow file order: the third record read gets 3, whatever
    // place its name takes after Sort.
    for (const ClientRecord& record : listed_) index_.Add(ClientName(record), ++recordNumber);
    index_.Sort();
    loaded_ = !index_.empty();
    return result;
}

bool ClientStore::Stale() const { return !stamp_ || file_.Stamp() != stamp_; }

LoadResult ClientStore::Refresh() {
    if (!Stale()) {
        LoadResult unchanged;
        unchanged.unchanged = true;
        unchanged.records = listed_.size();
        return unchanged;
    }
    return LoadIndex();
}

std::optional<std::size_t> ClientStore::FindClient(std::string_view name) const {
    return index_.FindFirst(name);
}

const ClientRecord* ClientStore::Listed(std::size_t recordNumber) const {
    // Record numbers count from 1; 0 and any number past the last listed record give null.
    if (recordNumber == 0 || recordNumber > listed_.size()) return nullptr;
    return &listed_[recordNumber - 1];
}

platform::FileResult<std::optional<ClientRecord>> ClientStore::ReadClient(std::size_t recordNumber) const {
    const ClientRecord* listed = Listed(recordNumber);
    if (!listed) return std::optional<ClientRecord>{};
    if (!Stale()) return std::optional<ClientRecord>{*listed};
    auto current = file_.ReadAll();
    if (!current) {
        // A file that has vanished since the load counts as the client being deleted, not as an
        // error.
        if (current.error().missing()) return std::optional<ClientRecord>{};
        return current.error();
    }
    const std::vector<ClientRecord>& records = current.value().records;
    // The searches go from the most exact match to the loosest: the same bytes at the same place,
    // the same bytes anywhere, then the first record of the same name, which may hold other data.
    if (recordNumber <= records.size() && records[recordNumber - 1] == *listed)
        return std::optional<ClientRecord>{*listed};
    if (std::find(records.begin(), records.end(), *listed) != records.end()) return std::optional<ClientRecord>{*listed};
    const std::string name = ClientName(*listed);
    for (const ClientRecord& record : records)
        if (ClientName(record) == name) return std::optional<ClientRecord>{record};
    return std::optional<ClientRecord>{};
}

SaveResult ClientStore::SaveNewClient(const ClientRecord& record) {
    if (index_.full()) return SaveResult{SaveOutcome::IndexFull, 0, std::nullopt};
    auto appended = file_.Append(record);
    if (!appended) {
        // A full file is reported like a full index, with no error and no reload.
        if (appended.error().problem == platform::FileProblem::Full)
            return SaveResult{SaveOutcome::IndexFull, 0, std::nullopt};
        // Reloading after a failed append makes the index show whatever the file now holds.
        LoadIndex();
        return SaveResult{SaveOutcome::Failed, 0, appended.error()};
    }
    LoadIndex();
    return SaveResult{SaveOutcome::Saved, appended.value(), std::nullopt};
}

SaveResult ClientStore::ReplaceClient(std::size_t recordNumber, const ClientRecord& record) {
    const ClientRecord* listed = Listed(recordNumber);
    if (!listed) return SaveResult{SaveOutcome::Gone, 0, std::nullopt};
    std::size_t written = 0;
    auto replaced = file_.Replace(recordNumber, *listed, record, &written);
    // The reload runs before the outcome is read, so the index matches the file after success,
    // refusal or failure alike.
    LoadIndex();
    if (!replaced) return SaveResult{SaveOutcome::Failed, 0, replaced.error()};
    if (replaced.value() == ChangeOutcome::Gone) return SaveResult{SaveOutcome::Gone, 0, std::nullopt};
    return SaveResult{SaveOutcome::Saved, written, std::nullopt};
}

std::vector<std::size_t> ClientStore::MarkedRecords() const {
    std::vector<std::size_t> marked;
    for (const ui::NameEntry& entry : index_.entries()) {
        const auto n = static_cast<std::size_t>(entry.recordNumber);
        // Numbers outside marks_ are skipped; the sort afterwards puts the rest in file order for
        // the delete.
        if (n < marks_.size() && marks_[n]) marked.push_back(n);
    }
    std::sort(marked.begin(), marked.end());
    return marked;
}

DeleteResult ClientStore::DeleteMarked() {
    const std::vector<std::size_t> marked = MarkedRecords();
    std::vector<ClientRecord> expected;
    for (std::size_t n : marked)
        if (const ClientRecord* listed = Listed(n)) expected.push_back(*listed);
    auto deleted = file_.Delete(marked, expected);
    if (!deleted) return DeleteResult{DeleteOutcome{}, deleted.error()};
    // A failed delete returns above and keeps the marks.
    marks_.assign(marks_.size(), false);
    return DeleteResult{deleted.value(), std::nullopt};
}

}  // namespace quorvane::filer
