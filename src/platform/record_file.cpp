/*
 * Stores fixed-size records in one file, record n (from 1) at byte offset (n - 1) x recordSize.
 * Each RecordFile method opens the file through FileCalls, sizes it with CountOf, works, and lets
 * the descriptor close when it goes out of scope. Appends and overwrites change the file in place
 * and undo a failed write. DeleteRecords and Replace instead build the whole new contents and hand
 * them to ReplaceWholeFile, which writes a temporary file beside the target and renames it over
 * it. The `changed` flag on a returned error tells the caller whether the file on disk differs
 * from before.
 */
#include "platform/record_file.h"

#include <fcntl.h>

#include <algorithm>

#include "platform/file_calls.h"

namespace quorvane::platform {

namespace {

// Keeps the first two letters of the extension behind a '$': "QUORVANE.CFG" gives "QUORVANE.$CF".
// A name with no extension, or only a dot, gets ".$$$", so "TEMP" gives "TEMP.$$$".
std::filesystem::path TemporaryName(const std::string& name) {
    std::filesystem::path temporary(name);
    const std::string extension = temporary.extension().string();  // ".CFG", or empty
    temporary.replace_extension("$" + (extension.size() > 1 ? extension.substr(1, 2) : "$$"));
    return temporary;
}

FileError RecordError(FileStep step, FileProblem problem, const std::filesystem::path& path) {
    return FileError{step, problem, 0, path};
}

// Record numbers start at 1, so record 3 of 128-byte records begins at byte 256.
off_t OffsetOf(std::size_t n, std::size_t recordSize) {
    return static_cast<off_t>((n - 1) * recordSize);
}

}  // namespace

RecordFile::RecordFile(std::filesystem::path folder, std::string name, std::size_t recordSize,
                       FileFaults* faults)
    : folder_(std::move(folder)),
      path_(folder_ / name),
      temporary_(folder_ / TemporaryName(name)),
      recordSize_(recordSize),
      faults_(faults) {}

namespace {

// Splits the file size into whole records and leftover bytes. For example, 300 bytes of 128-byte
// records give 2 records and 44 stray bytes.
FileResult<RecordCount> CountOf(const FileCalls& calls, const UniqueFd& fd,
                                const std::filesystem::path& path, std::size_t recordSize) {
    auto size = calls.Size(fd, path);
    if (!size) return size.error();
    const auto bytes = static_cast<std::size_t>(size.value());
    return RecordCount{bytes / recordSize, bytes % recordSize};
}

}  // namespace

FileResult<RecordCount> RecordFile::Count() const {
    const FileCalls calls(faults_);
    auto fd = calls.OpenRegular(path_, O_RDONLY);
    if (!fd) return fd.error();
    return CountOf(calls, fd.value(), path_, recordSize_);
}

FileResult<Record> RecordFile::Read(std::size_t n) const {
    const FileCalls calls(faults_);
    auto fd = calls.OpenRegular(path_, O_RDONLY);
    if (!fd) return fd.error();
    auto count = CountOf(calls, fd.value(), path_, recordSize_);
    if (!count) return count.error();
    const RecordCount& c = count.value();
    // The record just after the last whole one was cut short; any other
    // number outside the file does not exist.
    if (n == c.records + 1 && !c.whole()) return RecordError(FileStep::Read, FileProblem::ShortFile, path_);
    if (n == 0 || n > c.records) return RecordError(FileStep::Read, FileProblem::NoSuchRecord, path_);
    Record record(recordSize_);
    auto read = calls.ReadAt(fd.value(), record, OffsetOf(n, recordSize_), path_);
    if (!read) return read.error();
    return record;
}

FileResult<std::vector<Record>> RecordFile::ReadAll() const {
    const FileCalls calls(faults_);
    auto fd = calls.OpenRegular(path_, O_RDONLY);
    if (!fd) return fd.error();
    auto count = CountOf(calls, fd.value(), path_, recordSize_);
    if (!count) return count.error();
    // Sized from the whole-record count only, so stray bytes at the end are never read.
    std::vector<Record> records(count.value().records, Record(recordSize_));
    for (std::size_t i = 0; i < records.size(); ++i) {
        auto read = calls.ReadAt(fd.value(), records[i], OffsetOf(i + 1, recordSize_), path_);
        if (!read) return read.error();
    }
    return records;
}

FileResult<std::size_t> RecordFile::Append(std::span<const std::uint8_t> record) const {
    if (record.size() != recordSize_) return RecordError(FileStep::Write, FileProblem::BadLength, path_);
    return AppendAll(record);
}

FileResult<std::size_t> RecordFile::AppendAll(std::span<const std::uint8_t> records) const {
    if (records.empty() || records.size() % recordSize_ != 0)
        return RecordError(FileStep::Write, FileProblem::BadLength, path_);
    const FileCalls calls(faults_);
    bool created = false;
    auto fd = calls.OpenRegular(path_, O_RDWR);
    // Only a missing file is created; any other open failure is returned unchanged. `created`
    // remembers that the folder must be flushed so the new name lasts.
    if (!fd && fd.error().missing()) {
        fd = calls.OpenRegular(path_, O_RDWR | O_CREAT);
        created = true;
    }
    if (!fd) return fd.error();
    auto count = CountOf(calls, fd.value(), path_, recordSize_);
    if (!count) return count.error();
    // The new records begin right after the last whole one, so any stray bytes there are
    // overwritten. With 2 whole records, the first new one is number 3 at byte 2 x recordSize.
    const std::size_t n = count.value().records + 1;
    const off_t before = OffsetOf(n, recordSize_);
    auto written = calls.WriteAt(fd.value(), records, before, path_);
    if (written && !count.value().whole())
        written = calls.Truncate(fd.value(), before + static_cast<off_t>(records.size()), path_);
    if (written) written = calls.Sync(fd.value(), path_);
    if (!written) {
        // The first error is the one reported; the file is as it was only
        // when the cut back worked.
        FileError error = written.error();
        // Cutting back to `before` removes everything past the last old whole record, including
        // anything partly written.
        error.changed = !calls.Truncate(fd.value(), before, path_);
        return error;
    }
    if (created) {
        auto synced = calls.SyncFolder(folder_);
        if (!synced) {
            FileError error = synced.error();
            // The records are already written and flushed, so the error reports the file as
            // changed even though only the folder flush failed.
            error.changed = true;
            return error;
        }
    }
    return n;
}

FileStatus RecordFile::Overwrite(std::size_t n, std::span<const std::uint8_t> record) const {
    if (record.size() != recordSize_) return RecordError(FileStep::Write, FileProblem::BadLength, path_);
    const FileCalls calls(faults_);
    auto fd = calls.OpenRegular(path_, O_RDWR);
    if (!fd) return fd.error();
    auto count = CountOf(calls, fd.value(), path_, recordSize_);
    if (!count) return count.error();
    if (n == 0 || n > count.value().records)
        return RecordError(FileStep::Write, FileProblem::NoSuchRecord, path_);
    // The old record is read first so that a failed write can restore it.
    Record old(recordSize_);
    auto read = calls.ReadAt(fd.value(), old, OffsetOf(n, recordSize_), path_);
    if (!read) return read;
    auto written = calls.WriteAt(fd.value(), record, OffsetOf(n, recordSize_), path_);
    if (!written) {
        // A write that stopped part way would leave half a record: put the
        // old one back.
        FileError error = written.error();
        error.changed = !calls.WriteAt(fd.value(), old, OffsetOf(n, recordSize_), path_);
        return error;
    }
    auto synced = calls.Sync(fd.value(), path_);
    if (!synced) {
        FileError error = synced.error();
        // The new record may already be on disk, so a failed flush is reported as changed.
        error.changed = true;
        return error;
    }
    return Done{};
}

FileStatus RecordFile::TruncateTo(std::size_t records) const {
    const FileCalls calls(faults_);
    auto fd = calls.OpenRegular(path_, O_RDWR);
    if (!fd) return fd.error();
    // Cuts the file to records x recordSize bytes; records = 0 leaves it empty.
    auto cut = calls.Truncate(fd.value(), OffsetOf(records + 1, recordSize_), path_);
    if (!cut) return cut;
    return calls.Sync(fd.value(), path_);
}

FileStatus RecordFile::DeleteRecords(std::span<const std::size_t> numbers) const {
    auto records = ReadAll();
    if (!records) return records.error();
    const std::size_t count = records.value().size();
    // Indexed by record number, 1..count, so slot 0 is unused. A repeated number just marks the
    // same slot again.
    std::vector<bool> deleted(count + 1, false);
    for (std::size_t n : numbers) {
        // Every number is checked before anything is written, so one bad number leaves the file
        // untouched.
        if (n == 0 || n > count) return RecordError(FileStep::Write, FileProblem::NoSuchRecord, path_);
        deleted[n] = true;
    }
    std::vector<std::uint8_t> kept;
    kept.reserve(count * recordSize_);
    for (std::size_t n = 1; n <= count; ++n)
        if (!deleted[n]) kept.insert(kept.end(), records.value()[n - 1].begin(), records.value()[n - 1].end());
    return Replace(kept);
}

FileStatus RecordFile::Replace(std::span<const std::uint8_t> contents) const {
    // Empty contents pass this check and replace the file with an empty one.
    if (contents.size() % recordSize_ != 0)
        return RecordError(FileStep::Write, FileProblem::BadLength, path_);
    return ReplaceWholeFile(path_, temporary_.filename().string(), contents, faults_);
}

FileStatus ReplaceWholeFile(const std::filesystem::path& path, const std::string& temporaryName,
                            std::span<const std::uint8_t> contents, FileFaults* faults) {
    const FileCalls calls(faults);
    // Following links first means a symbolic link stays in place and its target is replaced.
    // Placing the temporary file in the target's folder keeps the rename within one filesystem.
    const std::filesystem::path target = ResolveLinks(path);
    const std::filesystem::path folder = target.parent_path();
    auto status = calls.CheckWritable(target);
    if (!status) return status;
    auto temporary = calls.CreateTemporary(folder / temporaryName);
    if (!temporary) return temporary.error();
    const TemporaryFile& file = temporary.value();
    calls.CopyOwnership(target, file.fd);
    status = calls.WriteAt(file.fd, contents, 0, file.path);
    // Flushing the data and the folder before the rename ensures the name never points at data
    // still unwritten.
    if (status) status = calls.Sync(file.fd, file.path);
    if (status) status = calls.SyncFolder(folder);
    if (status) status = calls.Rename(file.path, target);
    if (!status) {
        (void)calls.Remove(file.path);
        return status;
    }
    auto synced = calls.SyncFolder(folder);
    if (!synced) {
        FileError error = synced.error();
        error.changed = true;
        return error;
    }
    return Done{};
}

std::string TemporaryNameFor(const std::string& name) { return TemporaryName(name).string(); }

}  // namespace quorvane::platform
