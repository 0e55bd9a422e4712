#include "cli/saved_clients.h"

#include <algorithm>

#include "platform/record_file.h"
#include "ui/name_index.h"

namespace quorvane::cli {

namespace {

platform::RecordFile ClientFile(const std::filesystem::path& folder) {
    return platform::RecordFile(folder, kClientFileName, illustration::kIllustrationSize);
}

CommandError Unreadable(const platform::FileError& error) {
    return CommandError(kFileProblem, "cannot read the client file: " + error.describe());
}

std::optional<CommandError> CheckWhole(const std::filesystem::path& folder, const platform::RecordCount& count) {
    if (count.whole()) return std::nullopt;
    const std::string path = (folder / kClientFileName).string();
    const auto legacy = filer::ClientFile(folder).IsLegacy();
    if (legacy && legacy.value())
        return CommandError(kFileProblem, path + " has the record layout of an earlier release; open the "
                                                 "client list once in the program (F6) to convert it");
    return CommandError(kFileProblem, path + " is damaged: " + std::to_string(count.strayBytes) +
                                          " bytes after the last whole client record");
}

ui::NameIndex IndexOf(const std::vector<illustration::Illustration>& clients) {
    ui::NameIndex index(std::max<std::size_t>(clients.size(), 1));
    for (std::size_t i = 0; i < clients.size(); ++i)
        index.Add(clients[i].ProducedFor(), static_cast<int>(i + 1));
    index.Sort();
    return index;
}

}  // namespace

SavedClients ReadSavedClients(const std::filesystem::path& folder) {
    SavedClients result;
    const platform::RecordFile file = ClientFile(folder);
    const auto count = file.Count();
    if (!count) {
        if (count.error().missing()) {
            result.missing = true;
        } else {
            result.error = Unreadable(count.error());
        }
        return result;
    }
    if (auto damaged = CheckWhole(folder, count.value())) {
        result.error = std::move(damaged);
        return result;
    }
    auto records = file.ReadAll();
    if (!records) {
        result.error = Unreadable(records.error());
        return result;
    }
    for (const platform::Record& record : records.value()) {
        illustration::IllustrationBlock block{};
        std::copy_n(record.begin(), block.size(), block.begin());
        result.clients.emplace_back().CopyBlockIn(block);
    }
    return result;
}

std::optional<CommandError> CheckRoomFor(std::size_t saved, std::size_t added) {
    if (saved + added <= kMaxClients) return std::nullopt;
    return CommandError(kInvalidClient, "the client file holds at most " + std::to_string(kMaxClients) +
                                            " clients; it has " + std::to_string(saved) + " and the import adds " +
                                            std::to_string(added));
}

std::optional<CommandError> AddClients(const std::filesystem::path& folder,
                                       const std::vector<illustration::Illustration>& added) {
    const SavedClients saved = ReadSavedClients(folder);
    if (saved.error) return saved.error;
    if (auto full = CheckRoomFor(saved.clients.size(), added.size())) return full;
    std::vector<std::uint8_t> contents;
    contents.reserve((saved.clients.size() + added.size()) * illustration::kIllustrationSize);
    for (const auto* group : {&saved.clients, &added}) {
        for (const illustration::Illustration& client : *group) {
            const illustration::IllustrationBlock block = client.CopyBlockOut();
            contents.insert(contents.end(), block.begin(), block.end());
        }
    }
    const platform::FileStatus status = ClientFile(folder).Replace(contents);
    if (!status) return CommandError(kFileProblem, "cannot write the client file: " + status.error().describe());
    return std::nullopt;
}

std::vector<std::size_t> ClientListOrder(const std::vector<illustration::Illustration>& clients) {
    std::vector<std::size_t> order;
    const ui::NameIndex index = IndexOf(clients);
    for (const ui::NameEntry& entry : index.entries())
        order.push_back(static_cast<std::size_t>(entry.recordNumber - 1));
    return order;
}

}  // namespace quorvane::cli
