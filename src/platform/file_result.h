// What a file operation gives back: its value, or the step that failed and
// why, in words the caller can show or turn into a run-time error number.
// File operations never throw and never end the program themselves.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <variant>

namespace quorvane::platform {

// The system call, or the check, at which an operation stopped.
enum class FileStep : std::uint8_t { Open, Inspect, Read, Write, Sync, Truncate, Rename, Remove, Lock };

enum class FileProblem : std::uint8_t {
    System,          // the system refused; errorNumber holds errno
    NotRegularFile,  // the path names a folder, a device, a pipe...
    NoSuchRecord,    // a record number outside 1..count
    ShortFile,       // the file ended inside the record asked for
    BadLength,       // a record or contents of the wrong size was handed in
    LockBusy,        // another program holds the file's lock and the wait was given up
    Changed,         // another program changed the file; nothing was written
    Full,            // the file holds as many records as it may
};

struct FileError {
    FileStep step = FileStep::Open;
    FileProblem problem = FileProblem::System;
    int errorNumber = 0;  // errno for System problems, otherwise 0
    std::filesystem::path path;
    // The file was changed before the failure: only flushing the change to
    // disk failed, or a failed write could not be undone. Messages must not
    // then say the file was kept as it was.
    bool changed = false;

    // True when the file does not exist: an ordinary condition for data files.
    bool missing() const;
    // One line for a message window or a log, e.g.
    // "QUORVANE.DAT: write failed: No space left on device".
    std::string describe() const;
    // The number the program reports as "Runtime error N" and ends with:
    // 2 file not found, 3 path not found, 5 access denied, 100 read
    // failure, 101 write failure, 102 any other failure.
    int runtimeErrorCode() const;
};

// Value of an operation that gives nothing back but success.
struct Done {
    bool operator==(const Done&) const = default;
};

template <typename T>
class [[nodiscard]] FileResult {
public:
    FileResult(T value) : state_(std::move(value)) {}  // NOLINT: implicit by design
    FileResult(FileError error) : state_(std::move(error)) {}  // NOLINT

    bool ok() const { return std::holds_alternative<T>(state_); }
    explicit operator bool() const { return ok(); }
    // Only when ok().
    const T& value() const& { return std::get<T>(state_); }
    T&& value() && { return std::get<T>(std::move(state_)); }
    // Only when !ok().
    const FileError& error() const { return std::get<FileError>(state_); }

private:
    std::variant<T, FileError> state_;
};

using FileStatus = FileResult<Done>;

}  // namespace quorvane::platform
