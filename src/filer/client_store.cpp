#include "filer/client_store.h"

#include <algorithm>

namespace quorvane::filer {

ClientStore::ClientStore(std::filesystem::path folder, platform::FileFaults* faults)
    : file_(std::move(folder), faults), marks_(kMaxClients + 1, false) {}

LoadResult ClientStore::LoadIndex() {
    LoadResult result;
    loaded_ = false;
    index_.Clear();

    auto legacy = file_.IsLegacy();
    if (legacy && legacy.value()) {
        auto converted = file_.ConvertLegacy();
        if (!converted) {
            result.error = converted.error();
            result.conversionFailed = true;
            return result;
        }
        result.converted = true;
    }

    auto names = file_.ReadNames();
    if (!names) {
        result.error = names.error();
        return result;
    }
    result.records = names.value().records;
    result.strayBytes = names.value().strayBytes;
    int recordNumber = 0;
    for (const std::string& name : names.value().names) index_.Add(name, ++recordNumber);
    index_.Sort();
    loaded_ = !index_.empty();
    return result;
}

std::optional<std::size_t> ClientStore::FindClient(std::string_view name) const {
    return index_.FindFirst(name);
}

platform::FileResult<ClientRecord> ClientStore::ReadClient(std::size_t recordNumber) const {
    return file_.Read(recordNumber);
}

SaveResult ClientStore::SaveNewClient(const ClientRecord& record) {
    if (index_.full()) return SaveResult{SaveOutcome::IndexFull, 0, std::nullopt};
    auto appended = file_.Append(record);
    if (!appended) return SaveResult{SaveOutcome::Failed, 0, appended.error()};
    const std::size_t n = appended.value();
    // A file that held more records than the index knew of (written beside
    // this run) still gets the number the record really has.
    if (n > kMaxClients) return SaveResult{SaveOutcome::Saved, n, std::nullopt};
    index_.Insert(ClientName(record), static_cast<int>(n));
    return SaveResult{SaveOutcome::Saved, n, std::nullopt};
}

platform::FileStatus ClientStore::ReplaceClient(std::size_t recordNumber, const ClientRecord& record) const {
    return file_.Overwrite(recordNumber, record);
}

std::vector<std::size_t> ClientStore::MarkedRecords() const {
    std::vector<std::size_t> marked;
    for (const ui::NameEntry& entry : index_.entries()) {
        const auto n = static_cast<std::size_t>(entry.recordNumber);
        if (n < marks_.size() && marks_[n]) marked.push_back(n);
    }
    std::sort(marked.begin(), marked.end());
    return marked;
}

platform::FileStatus ClientStore::DeleteMarked() {
    const std::vector<std::size_t> marked = MarkedRecords();
    auto deleted = file_.Delete(marked);
    if (deleted) marks_.assign(marks_.size(), false);
    return deleted;
}

}  // namespace quorvane::filer
