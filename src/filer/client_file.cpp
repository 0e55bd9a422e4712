/*
 * Reads and changes the shared client file. Every public operation takes the file lock first and
 * then works through a RecordFile of fixed-size records. A change re-reads the whole file under an
 * exclusive lock and finds its target by content, FindByContent and then FindByName. It calls
 * CountChange before writing, so the change counter that snapshots read shows the change.
 * Converting the older layout checks the file again under the lock and keeps a backup (a hard link
 * or a copy) before the whole file is replaced.
 */
#include "filer/client_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>

#include "filer/legacy_client.h"
#include "platform/binary.h"
#include "platform/file_calls.h"
#include "platform/record_file.h"

namespace quorvane::filer {

namespace {

using platform::FileError;
using platform::FileLock;
using platform::FileProblem;
using platform::FileResult;
using platform::FileStatus;
using platform::FileStep;
using platform::LockMode;

// ClientName reads the Produced For name at byte 66 of a record, with room for 40 characters.
constexpr std::size_t kProducedFor = 66;
constexpr std::size_t kNameCapacity = 40;
// QUORVANE.OLD, then QUORVANE.OL1 to QUORVANE.OL9: k replaces the last character of the name, so k
// = 3 gives QUORVANE.OL3.
constexpr int kBackupNames = 10;

// A short read leaves the rest of the record zero. Bytes beyond a record's size are dropped.
ClientRecord ToClientRecord(const platform::Record& bytes) {
    ClientRecord record{};
    std::copy_n(bytes.begin(), std::min(bytes.size(), record.size()), record.begin());
    return record;
}

// Error number 0: the refusal is this layer's own decision, not a failed system call.
FileError Refused(FileProblem problem, const std::filesystem::path& path) {
    return FileError{FileStep::Write, problem, 0, path};
}

// The records are laid end to end in their given order, ready for one write.
std::vector<std::uint8_t> Joined(std::span<const ClientRecord> records) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(records.size() * kClientRecordSize);
    for (const ClientRecord& r : records) bytes.insert(bytes.end(), r.begin(), r.end());
    return bytes;
}

// Where a client read as `expected` from record `hint` now stands, among
// the records not yet `taken`: the same place if it still holds the same
// bytes, else the first record with the same bytes.
std::optional<std::size_t> FindByContent(const std::vector<ClientRecord>& records, std::size_t hint,
                                         const ClientRecord& expected, const std::vector<bool>& taken) {
    // The hint counts from 1. A hint of 0, or one past the end, goes straight to the scan.
    // Example: the file holds A, B, C, expected is B and the hint is 3. Slot 3 holds C, so the
    // scan returns 2.
    if (hint >= 1 && hint <= records.size() && !taken[hint - 1] && records[hint - 1] == expected) return hint;
    for (std::size_t i = 0; i < records.size(); ++i)
        if (!taken[i] && records[i] == expected) return i + 1;
    return std::nullopt;
}

// The first record of that name wins. Unlike FindByContent, there is no taken list.
std::optional<std::size_t> FindByName(const std::vector<ClientRecord>& records, const std::string& name) {
    for (std::size_t i = 0; i < records.size(); ++i)
        if (ClientName(records[i]) == name) return i + 1;
    return std::nullopt;
}

// Keeps the original file under a free backup name: a hard link where the
// file system has them (nothing is copied and the original stays as it
// is), else a copy. The name used, or the error.
FileResult<std::string> KeepBackup(const std::filesystem::path& folder, const std::filesystem::path& original,
                                   std::span<const std::uint8_t> bytes, platform::FileFaults* faults) {
    const platform::FileCalls calls(faults);
    // Tries up to kBackupNames names in turn and never overwrites a file already there.
    for (int k = 0; k < kBackupNames; ++k) {
        std::string name = kLegacyBackupName;
        if (k > 0) name = name.substr(0, name.size() - 1) + std::to_string(k);
        const std::filesystem::path backup = folder / name;
        // A link gives the original a second name with no copying. The folder sync then makes that
        // new name durable.
        if (::link(original.c_str(), backup.c_str()) == 0) {
            auto synced = calls.SyncFolder(folder);
            if (!synced) return synced.error();
            return name;
        }
        // The name is taken, so the next one is tried. Any other link failure falls through to the
        // copy.
        if (errno == EEXIST) continue;
        // No hard links here: write a copy under the same name.
        auto fd = calls.OpenRegular(backup, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
        if (!fd) {
            if (fd.error().errorNumber == EEXIST) continue;
            return fd.error();
        }
        auto written = calls.WriteAt(fd.value(), bytes, 0, backup);
        if (written) written = calls.Sync(fd.value(), backup);
        if (written) written = calls.SyncFolder(folder);
        if (!written) {
            (void)calls.Remove(backup);
            return written.error();
        }
        return name;
    }
    // All ten names are taken.
    return platform::SystemError(FileStep::Open, EEXIST, folder / kLegacyBackupName);
}

// The older-layout test on the records of a file read as legacy records.
LegacyCheck CheckLegacyRecords(const std::vector<platform::Record>& records, std::size_t size) {
    LegacyCheck check;
    // The size and the first record decide whether the file can be older-layout at all. Only then
    // is each record checked, and the first bad record stops the check with its number, counted
    // from 1.
    if (records.empty() || !LooksLikeLegacyClientFile(size, records.front())) return check;
    for (std::size_t k = 0; k < records.size(); ++k) {
        const auto problem =
            LegacyRecordProblem(std::span<const std::uint8_t, kLegacyRecordSize>(records[k].data(), kLegacyRecordSize));
        if (problem) {
            check.refusal = "record " + std::to_string(k + 1) + ": " + *problem;
            return check;
        }
    }
    check.legacy = true;
    return check;
}

// Reads the file as older records and checks them; the caller holds a lock.
FileResult<LegacyCheck> CheckLegacyUnlocked(const std::filesystem::path& folder, platform::FileFaults* faults,
                                            std::vector<platform::Record>* records = nullptr) {
    const platform::RecordFile legacy(folder, kClientFileName, kLegacyRecordSize, faults);
    auto count = legacy.Count();
    if (!count) {
        if (count.error().missing()) return LegacyCheck{};
        return count.error();
    }
    // A missing file, an empty one, or one ending in part of an older record is simply not legacy.
    // None of these is an error.
    if (!count.value().whole() || count.value().records == 0) return LegacyCheck{};
    const std::size_t size = count.value().records * kLegacyRecordSize;
    // A size that divides into whole current records reads as a current file, so it is never
    // treated as legacy.
    if (size % kClientRecordSize == 0) return LegacyCheck{};
    auto all = legacy.ReadAll();
    if (!all) return all.error();
    const LegacyCheck check = CheckLegacyRecords(all.value(), size);
    // Handing the records back lets ConvertLegacy convert exactly what it checked under its own
    // lock.
    if (records) *records = std::move(all).value();
    return check;
}

FileResult<ClientSnapshot> ReadAllUnlocked(const std::filesystem::path& folder, platform::FileFaults* faults) {
    const platform::RecordFile file(folder, kClientFileName, kClientRecordSize, faults);
    auto count = file.Count();
    if (!count) return count.error();
    auto records = file.ReadAll();
    if (!records) return records.error();
    ClientSnapshot snapshot;
    snapshot.strayBytes = count.value().strayBytes;
    // An unreadable stamp becomes a default one. The lock's change count is added so that a change
    // by another program shows even when time and size match.
    snapshot.stamp = platform::StampOf(folder / kClientFileName).value_or(platform::FileStamp{});
    snapshot.stamp.changes = FileLock::Changes(folder, platform::LockedFile::Clients);
    snapshot.records.reserve(records.value().size());
    for (const platform::Record& r : records.value()) snapshot.records.push_back(ToClientRecord(r));
    return snapshot;
}

}  // namespace

std::string ClientName(const ClientRecord& record) {
    return binary::readCounted(record, kProducedFor, kNameCapacity);
}

ClientFile::ClientFile(std::filesystem::path folder, platform::FileFaults* faults)
    : folder_(std::move(folder)), faults_(faults) {}

FileResult<FileLock> ClientFile::Lock(LockMode mode) const {
    auto lock = FileLock::Acquire(folder_, platform::LockedFile::Clients, mode, waiter_, faults_);
    // Only a busy lock is given the client file's path, so the message names that file.
    if (!lock && lock.error().problem == FileProblem::LockBusy) {
        FileError busy = lock.error();
        busy.path = path();
        return busy;
    }
    return lock;
}

FileResult<LegacyCheck> ClientFile::CheckLegacy() const {
    // The shared lock is held while `lock` is in scope, through the whole read.
    auto lock = Lock(LockMode::Shared);
    if (!lock) return lock.error();
    return CheckLegacyUnlocked(folder_, faults_);
}

FileResult<std::string> ClientFile::ConvertLegacy() const {
    auto lock = Lock(LockMode::Exclusive);
    if (!lock) return lock.error();
    std::vector<platform::Record> records;
    auto check = CheckLegacyUnlocked(folder_, faults_, &records);
    if (!check) return check.error();
    // The file stopped being legacy between the caller's check and this lock.
    if (!check.value().legacy) return Refused(FileProblem::Changed, path());

    std::vector<std::uint8_t> original;
    std::vector<std::uint8_t> contents;
    original.reserve(records.size() * kLegacyRecordSize);
    contents.reserve(records.size() * kClientRecordSize);
    // original keeps the old bytes for a backup copy, and contents collects the converted records
    // in the same order.
    for (const platform::Record& old : records) {
        original.insert(original.end(), old.begin(), old.end());
        const ClientRecord converted =
            ConvertLegacyRecord(std::span<const std::uint8_t, kLegacyRecordSize>(old.data(), kLegacyRecordSize));
        contents.insert(contents.end(), converted.begin(), converted.end());
    }
    // Counted before any write. If the backup fails, the function returns before the file is
    // replaced, and the file stays as it was.
    lock.value().CountChange();
    // The backup refers to the file that links resolve to.
    auto backup = KeepBackup(folder_, platform::ResolveLinks(path()), original, faults_);
    if (!backup) return backup.error();
    auto replaced = platform::ReplaceWholeFile(path(), kConversionFileName, contents, faults_);
    if (!replaced) return replaced.error();
    return backup.value();
}

FileResult<ClientSnapshot> ClientFile::ReadAll() const {
    auto lock = Lock(LockMode::Shared);
    if (!lock) return lock.error();
    return ReadAllUnlocked(folder_, faults_);
}

// Takes no lock, so the stamp may change right after it is read.
std::optional<platform::FileStamp> ClientFile::Stamp() const {
    auto stamp = platform::StampOf(path());
    if (stamp) stamp->changes = FileLock::Changes(folder_, platform::LockedFile::Clients);
    return stamp;
}

FileResult<ClientRecord> ClientFile::Read(std::size_t n) const {
    auto lock = Lock(LockMode::Shared);
    if (!lock) return lock.error();
    const platform::RecordFile file(folder_, kClientFileName, kClientRecordSize, faults_);
    auto record = file.Read(n);
    if (!record) return record.error();
    return ToClientRecord(record.value());
}

// A single record goes through AppendAll with no validity check.
FileResult<std::size_t> ClientFile::Append(const ClientRecord& record) const {
    return AppendAll(std::span<const ClientRecord>(&record, 1));
}

FileResult<std::size_t> ClientFile::AppendAll(std::span<const ClientRecord> records,
                                               const std::function<bool(const ClientSnapshot&)>& stillValid) const {
    auto lock = Lock(LockMode::Exclusive);
    if (!lock) return lock.error();
    const platform::RecordFile file(folder_, kClientFileName, kClientRecordSize, faults_);
    std::size_t saved = 0;
    // With a check, the caller's test sees the whole file as it is under the exclusive lock, and a
    // missing file is shown as an empty snapshot. Without one, only the record count is read, and
    // a missing file counts as 0.
    if (stillValid) {
        auto current = ReadAllUnlocked(folder_, faults_);
        if (!current && !current.error().missing()) return current.error();
        const ClientSnapshot now = current ? std::move(current).value() : ClientSnapshot{};
        if (!stillValid(now)) return Refused(FileProblem::Changed, path());
        saved = now.records.size();
    } else if (auto count = file.Count()) {
        saved = count.value().records;
    } else if (!count.error().missing()) {
        return count.error();
    }
    // Example: with 298 saved and 3 to add, 301 > 300, so the append is refused before anything is
    // written.
    if (saved + records.size() > kMaxClients) return Refused(FileProblem::Full, path());
    lock.value().CountChange();
    return file.AppendAll(Joined(records));
}

FileResult<ChangeOutcome> ClientFile::Replace(std::size_t n, const ClientRecord& expected, const ClientRecord& record,
                                              std::size_t* written) const {
    auto lock = Lock(LockMode::Exclusive);
    if (!lock) return lock.error();
    auto current = ReadAllUnlocked(folder_, faults_);
    if (!current) {
        if (current.error().missing()) return ChangeOutcome::Gone;
        return current.error();
    }
    const std::vector<ClientRecord>& records = current.value().records;
    // A single record is searched for, so nothing is marked as taken.
    std::optional<std::size_t> at = FindByContent(records, n, expected, std::vector<bool>(records.size(), false));
    // Falls back to the name, the client's key, so a newer save of the same client is overwritten.
    if (!at) at = FindByName(records, ClientName(expected));
    if (!at) return ChangeOutcome::Gone;
    const platform::RecordFile file(folder_, kClientFileName, kClientRecordSize, faults_);
    lock.value().CountChange();
    auto overwritten = file.Overwrite(*at, record);
    if (!overwritten) return overwritten.error();
    if (written) *written = *at;
    return ChangeOutcome::Done;
}

FileResult<DeleteOutcome> ClientFile::Delete(std::span<const std::size_t> hints,
                                             std::span<const ClientRecord> expected) const {
    auto lock = Lock(LockMode::Exclusive);
    if (!lock) return lock.error();
    auto current = ReadAllUnlocked(folder_, faults_);
    if (!current) {
        if (current.error().missing()) return DeleteOutcome{0, expected.size()};
        return current.error();
    }
    const std::vector<ClientRecord>& records = current.value().records;
    std::vector<bool> taken(records.size(), false);
    DeleteOutcome outcome;
    // Each match marks its record as taken. Two identical expected clients then claim two
    // different records. Example: the file holds A, B, A and the expected clients are A, A with
    // hints 3 and 1. Records 3 and 1 are taken, and B is kept.
    for (std::size_t k = 0; k < expected.size(); ++k) {
        // Fewer hints than expected records leave the rest with hint 0, which means a plain scan.
        const std::size_t hint = k < hints.size() ? hints[k] : 0;
        if (const auto at = FindByContent(records, hint, expected[k], taken)) {
            taken[*at - 1] = true;
            ++outcome.deleted;
        } else {
            ++outcome.notFound;
        }
    }
    // Nothing matched, so the file is not rewritten.
    if (outcome.deleted == 0) return outcome;
    std::vector<ClientRecord> kept;
    for (std::size_t i = 0; i < records.size(); ++i)
        if (!taken[i]) kept.push_back(records[i]);
    // The stray bytes of a damaged end go with the rewrite, as the
    // warning at loading said they would.
    lock.value().CountChange();
    // The records not taken are written back in their old order as the whole new file.
    auto replaced = platform::RecordFile(folder_, kClientFileName, kClientRecordSize, faults_).Replace(Joined(kept));
    if (!replaced) return replaced.error();
    return outcome;
}

}  // namespace quorvane::filer
