// A file of fixed-size records with no header, in one folder: record n
// (counted from 1) starts at byte recordSize x (n - 1). Each operation opens
// the file, does its work and closes it again; nothing is held open between
// operations. Every operation returns a FileResult and never throws.
//
// Anything at the path that is not a regular file (a folder, a device, a
// pipe) is refused with NotRegularFile; opening never blocks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "platform/file_faults.h"
#include "platform/file_result.h"

namespace quorvane::platform {

using Record = std::vector<std::uint8_t>;

struct RecordCount {
    std::size_t records = 0;     // whole records in the file
    std::size_t strayBytes = 0;  // bytes after the last whole record
    bool whole() const { return strayBytes == 0; }
    bool operator==(const RecordCount&) const = default;
};

class RecordFile {
public:
    // `faults` is the test hook; the program passes none.
    RecordFile(std::filesystem::path folder, std::string name, std::size_t recordSize,
               FileFaults* faults = nullptr);

    const std::filesystem::path& path() const { return path_; }
    std::size_t recordSize() const { return recordSize_; }
    // How the names of the new files Replace writes before renaming them
    // over the old one begin: the same name with the extension "$" + its
    // first two letters ("QUORVANE.CFG" -> "QUORVANE.$CF"), followed by a
    // dot and six random letters.
    const std::filesystem::path& temporaryPrefix() const { return temporary_; }

    // A missing file is an error whose missing() is true.
    FileResult<RecordCount> Count() const;
    FileResult<Record> Read(std::size_t n) const;
    // Every whole record in file order; stray bytes at the end are ignored.
    FileResult<std::vector<Record>> ReadAll() const;

    // Writes the record after the last whole record, creating the file when
    // it is missing; the result is the new record's number. A failed append
    // cuts the file back to the records it had, so no half record remains.
    // Stray bytes after the last whole record are overwritten and dropped.
    // Creating the file also flushes the folder, so the new name lasts.
    FileResult<std::size_t> Append(std::span<const std::uint8_t> record) const;
    // Appends several records in one write, all or none; the result is the
    // number of the first.
    FileResult<std::size_t> AppendAll(std::span<const std::uint8_t> records) const;
    // Record n must exist (1..count). A failed write puts the old record
    // back; the error's `changed` says when even that failed.
    FileStatus Overwrite(std::size_t n, std::span<const std::uint8_t> record) const;
    // Keeps records 1..records and cuts off everything after them.
    FileStatus TruncateTo(std::size_t records) const;
    // Removes the records with the given numbers (in any order, repeats
    // allowed); the others keep their order and the file shortens. Done
    // through Replace, so a failure leaves the old file whole. Numbers
    // outside 1..count change nothing and give NoSuchRecord.
    FileStatus DeleteRecords(std::span<const std::size_t> numbers) const;

    // Replaces the whole file crash-safely: writes `contents` (a whole
    // number of records) to a new temporary file beside it, with the old
    // file's mode, owner and group, flushes that file and the folder to
    // disk, renames it over the old file and flushes the folder again. A
    // failure before the rename leaves the old file (or its absence)
    // untouched and removes the temporary file; after the rename the new
    // file is complete and only the last flush can have failed (the error
    // is then `changed`). A file that may not be written is refused rather
    // than renamed over, and a symbolic link is left in place: its target
    // is replaced.
    FileStatus Replace(std::span<const std::uint8_t> contents) const;

private:
    std::filesystem::path folder_;
    std::filesystem::path path_;
    std::filesystem::path temporary_;
    std::size_t recordSize_;
    FileFaults* faults_;
};

// Replaces the file at `path` (through any symbolic link) with `contents`
// as RecordFile::Replace does, writing aside under `temporaryName` plus a
// random ending in the target's folder. For files of any layout.
FileStatus ReplaceWholeFile(const std::filesystem::path& path, const std::string& temporaryName,
                            std::span<const std::uint8_t> contents, FileFaults* faults = nullptr);

// "QUORVANE.CFG" -> "QUORVANE.$CF"; a name without an extension gets "$$".
std::string TemporaryNameFor(const std::string& name);

}  // namespace quorvane::platform
