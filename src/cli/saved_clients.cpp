/*
 * Reads the client file whole into Illustrations and appends imported clients to it, both through
 * filer::ClientFile with a TimedLockWaiter that bounds how long the file's lock is waited for.
 * ReadSavedClients keeps a missing file apart from an unreadable or damaged one. AddClients calls
 * it first, so a damaged or full file is refused before anything is written. The append then
 * checks the file again as it is at write time, through a callback, and turns each FileProblem
 * into a CommandError saying what became of the file. ClientListOrder maps the client list's
 * sorted NameIndex back to positions in file order.
 */
#include "cli/saved_clients.h"

#include <algorithm>

#include "platform/cp437.h"
#include "platform/file_lock.h"
#include "ui/name_index.h"

namespace quorvane::cli {

namespace {

// A LockBusy error means the waiter's time ran out, so the message points at --wait rather than at
// the file's contents; every other failure is described as a read problem.
CommandError Unreadable(const platform::FileError& error) {
    if (error.problem == platform::FileProblem::LockBusy)
        return CommandError(kFileProblem, "another program is using the client file " + error.path.string() +
                                              "; gave up waiting for it (--wait)");
    return CommandError(kFileProblem, "cannot read the client file: " + error.describe());
}

// No error when strayBytes is zero. Otherwise CheckLegacy tells an earlier-release layout apart
// from plain damage, so the message can say how to convert it; if CheckLegacy itself fails, the
// file is reported as damaged.
std::optional<CommandError> CheckWhole(const filer::ClientFile& file, const filer::ClientSnapshot& snapshot) {
    if (snapshot.strayBytes == 0) return std::nullopt;
    const std::string path = file.path().string();
    const auto legacy = file.CheckLegacy();
    if (legacy && legacy.value().legacy)
        return CommandError(kFileProblem, path + " has the record layout of an earlier release; open the "
                                                 "client list once in the program (F6) to convert it");
    return CommandError(kFileProblem, path + " is damaged: " + std::to_string(snapshot.strayBytes) +
                                          " bytes after the last whole client record");
}

ui::NameIndex IndexOf(const std::vector<illustration::Illustration>& clients) {
    // NameIndex record numbers start at 1, so client i goes in as i + 1; the capacity is at least
    // 1, so an empty list still builds an index.
    ui::NameIndex index(std::max<std::size_t>(clients.size(), 1));
    for (std::size_t i = 0; i < clients.size(); ++i)
        index.Add(clients[i].ProducedFor(), static_cast<int>(i + 1));
    index.Sort();
    return index;
}

}  // namespace

SavedClients ReadSavedClients(const std::filesystem::path& folder, std::chrono::milliseconds lockWait) {
    SavedClients result;
    // The file gets a pointer to the waiter, so the waiter is declared first and is destroyed
    // after the file.
    platform::TimedLockWaiter waiter(lockWait);
    filer::ClientFile file(folder);
    file.SetLockWaiter(&waiter);
    auto snapshot = file.ReadAll();
    if (!snapshot) {
        // A missing file is not an error: only missing is set and the client list stays empty,
        // meaning no clients are saved yet.
        if (snapshot.error().missing()) {
            result.missing = true;
        } else {
            result.error = Unreadable(snapshot.error());
        }
        return result;
    }
    // Damage is checked before any record is copied, so a damaged file yields the error and no
    // clients.
    if (auto damaged = CheckWhole(file, snapshot.value())) {
        result.error = std::move(damaged);
        return result;
    }
    // emplace_back makes a default Illustration and CopyBlockIn fills it, one per record in file
    // order.
    for (const filer::ClientRecord& record : snapshot.value().records) result.clients.emplace_back().CopyBlockIn(record);
    return result;
}

std::optional<CommandError> CheckRoomFor(std::size_t saved, std::size_t added) {
    // For instance, if kMaxClients were 100, then 98 saved plus 3 added gives 101, and the message
    // names all three numbers.
    if (saved + added <= kMaxClients) return std::nullopt;
    return CommandError(kInvalidClient, "the client file holds at most " + std::to_string(kMaxClients) +
                                            " clients; it has " + std::to_string(saved) + " and the import adds " +
                                            std::to_string(added));
}

std::optional<CommandError> AddClients(const std::filesystem::path& folder,
                                       const std::vector<illustration::Illustration>& added,
                                       std::chrono::milliseconds lockWait) {
    // This first read only checks damage and room; the saved clients are not written back, and
    // only the new records are appended.
    const SavedClients saved = ReadSavedClients(folder, lockWait);
    if (saved.error) return saved.error;
    if (auto full = CheckRoomFor(saved.clients.size(), added.size())) return full;
    std::vector<filer::ClientRecord> records;
    // names holds the same bytes as ProducedFor, so the callback compares them byte for byte with
    // filer::ClientName of each saved record.
    std::vector<std::string> names;
    for (const illustration::Illustration& client : added) {
        records.push_back(client.CopyBlockOut());
        names.push_back(client.ProducedFor());
    }
    // A new waiter and ClientFile are made for the write, so the lock wait starts afresh instead
    // of sharing the read's time.
    platform::TimedLockWaiter waiter(lockWait);
    filer::ClientFile file(folder);
    file.SetLockWaiter(&waiter);
    std::string clash;
    // AppendAll passes the file as it is now; when this returns false, the Changed case below
    // reports the reason kept in clash.
    const auto stillNew = [&](const filer::ClientSnapshot& now) {
        if (now.strayBytes != 0) {
            clash = file.path().string() + " is damaged: " + std::to_string(now.strayBytes) +
                    " bytes after the last whole client record";
            return false;
        }
        for (const filer::ClientRecord& record : now.records) {
            const std::string name = filer::ClientName(record);
            // One saved name matching any added name refuses every added record, not just the
            // matching one.
            if (std::find(names.begin(), names.end(), name) != names.end()) {
                clash = "another program has saved a client named \"" + platform::cp437::ToUtf8(name) +
                        "\" meanwhile; no client was added";
                return false;
            }
        }
        return true;
    };
    const auto appended = file.AppendAll(records, stillNew);
    if (appended) return std::nullopt;
    const platform::FileError& error = appended.error();
    if (error.problem == platform::FileProblem::Changed) return CommandError(kInvalidClient, clash);
    // Full at this point means clients were saved between the room check above and the write.
    if (error.problem == platform::FileProblem::Full)
        return CommandError(kInvalidClient, "the client file holds at most " + std::to_string(kMaxClients) +
                                                " clients; another program has saved clients meanwhile");
    if (error.problem == platform::FileProblem::LockBusy) return Unreadable(error);
    std::string line = "cannot write the client file: " + error.describe();
    // error.changed marks a write that may have reached the file, so the message warns that it can
    // end in part of a record.
    if (error.changed) line += " (the file may end in part of a record)";
    return CommandError(kFileProblem, line);
}

std::vector<std::size_t> ClientListOrder(const std::vector<illustration::Illustration>& clients) {
    std::vector<std::size_t> order;
    const ui::NameIndex index = IndexOf(clients);
    // Each sorted entry maps back to a 0-based index; for example, clients "Baker" then "Adams"
    // give the order {1, 0}.
    for (const ui::NameEntry& entry : index.entries())
        order.push_back(static_cast<std::size_t>(entry.recordNumber - 1));
    return order;
}

}  // namespace quorvane::cli
