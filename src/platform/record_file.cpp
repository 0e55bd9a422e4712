#include "platform/record_file.h"

#include <fcntl.h>

#include <algorithm>

#include "platform/file_calls.h"

namespace quorvane::platform {

namespace {

std::filesystem::path TemporaryName(const std::string& name) {
    std::filesystem::path temporary(name);
    const std::string extension = temporary.extension().string();  // ".CFG", or empty
    temporary.replace_extension("$" + (extension.size() > 1 ? extension.substr(1, 2) : "$$"));
    return temporary;
}

FileError RecordError(FileStep step, FileProblem problem, const std::filesystem::path& path) {
    return FileError{step, problem, 0, path};
}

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
    std::vector<Record> records(count.value().records, Record(recordSize_));
    for (std::size_t i = 0; i < records.size(); ++i) {
        auto read = calls.ReadAt(fd.value(), records[i], OffsetOf(i + 1, recordSize_), path_);
        if (!read) return read.error();
    }
    return records;
}

FileResult<std::size_t> RecordFile::Append(std::span<const std::uint8_t> record) const {
    if (record.size() != recordSize_) return RecordError(FileStep::Write, FileProblem::BadLength, path_);
    const FileCalls calls(faults_);
    auto fd = calls.OpenRegular(path_, O_RDWR | O_CREAT);
    if (!fd) return fd.error();
    auto count = CountOf(calls, fd.value(), path_, recordSize_);
    if (!count) return count.error();
    const std::size_t n = count.value().records + 1;
    const off_t before = OffsetOf(n, recordSize_);
    auto written = calls.WriteAt(fd.value(), record, before, path_);
    if (written && !count.value().whole())
        written = calls.Truncate(fd.value(), OffsetOf(n + 1, recordSize_), path_);
    if (written) written = calls.Sync(fd.value(), path_);
    if (!written) {
        // Best effort: the first error is the one reported.
        (void)calls.Truncate(fd.value(), before, path_);
        return written.error();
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
    auto written = calls.WriteAt(fd.value(), record, OffsetOf(n, recordSize_), path_);
    if (!written) return written;
    return calls.Sync(fd.value(), path_);
}

FileStatus RecordFile::TruncateTo(std::size_t records) const {
    const FileCalls calls(faults_);
    auto fd = calls.OpenRegular(path_, O_RDWR);
    if (!fd) return fd.error();
    auto cut = calls.Truncate(fd.value(), OffsetOf(records + 1, recordSize_), path_);
    if (!cut) return cut;
    return calls.Sync(fd.value(), path_);
}

FileStatus RecordFile::DeleteRecords(std::span<const std::size_t> numbers) const {
    auto records = ReadAll();
    if (!records) return records.error();
    const std::size_t count = records.value().size();
    std::vector<bool> deleted(count + 1, false);
    for (std::size_t n : numbers) {
        if (n == 0 || n > count) return RecordError(FileStep::Write, FileProblem::NoSuchRecord, path_);
        deleted[n] = true;
    }
    std::vector<std::uint8_t> kept;
    kept.reserve(count * recordSize_);
    for (std::size_t n = 1; n <= count; ++n)
        if (!deleted[n]) kept.insert(kept.end(), records.value()[n - 1].begin(), records.value()[n - 1].end());
    return Replace(kept);
}

FileStatus RecordFile::WriteTemporary(std::span<const std::uint8_t> contents) const {
    const FileCalls calls(faults_);
    auto fd = calls.OpenRegular(temporary_, O_WRONLY | O_CREAT | O_TRUNC);
    if (!fd) return fd.error();
    calls.CopyMode(path_, fd.value());
    auto written = calls.WriteAt(fd.value(), contents, 0, temporary_);
    if (!written) return written;
    return calls.Sync(fd.value(), temporary_);
}

FileStatus RecordFile::Replace(std::span<const std::uint8_t> contents) const {
    if (contents.size() % recordSize_ != 0)
        return RecordError(FileStep::Write, FileProblem::BadLength, path_);
    const FileCalls calls(faults_);
    auto status = WriteTemporary(contents);
    if (status) status = calls.SyncFolder(folder_);
    if (status) status = calls.Rename(temporary_, path_);
    if (!status) {
        // What stands at the temporary path when it cannot be opened as a
        // regular file was never ours to remove.
        const FileError& e = status.error();
        const bool openedTemporary =
            e.path != temporary_ || (e.step != FileStep::Open && e.step != FileStep::Inspect);
        if (openedTemporary) (void)calls.Remove(temporary_);
        return status;
    }
    return calls.SyncFolder(folder_);
}

}  // namespace quorvane::platform
