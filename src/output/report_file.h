// A report file written through the operating system with every write and
// the close checked, so that a full disk is noticed rather than reported as
// a saved file. A report to a regular file (new or existing) is written
// aside, beside it, and renamed over it only once it is whole, so a failure
// leaves neither an empty nor a partial report and the file that stood there
// stays as it was; a device or a pipe is written directly.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/file_calls.h"
#include "platform/file_faults.h"

namespace quorvane::output {

class ReportFile {
public:
    // `faults` is the test hook for the file written aside.
    explicit ReportFile(platform::FileFaults* faults = nullptr) : faults_(faults) {}
    // Removes a file written aside that was never closed.
    ~ReportFile();
    ReportFile(const ReportFile&) = delete;
    ReportFile& operator=(const ReportFile&) = delete;

    // Opens the report: the file aside, or the device. False when it cannot
    // be created (a bad name, a missing folder, no permission, a read-only
    // file at the name).
    bool Create(const std::string& name);
    // False when the bytes could not all be written; once a write failed,
    // later writes are refused.
    bool Write(std::string_view bytes);
    // Flushes the file to the disk, closes it and puts it in place. False
    // when that failed or when any write failed before; the file written
    // aside is then removed.
    bool Close();

    bool failed() const { return failed_; }

private:
    bool CreateDirect(const std::string& name);
    bool CreateAside(const std::filesystem::path& target);
    void Abandon();

    platform::FileFaults* faults_;
    platform::UniqueFd fd_;
    bool failed_ = false;
    off_t written_ = 0;
    // Empty when the report is written directly.
    std::filesystem::path temporary_;
    std::filesystem::path target_;
};

}  // namespace quorvane::output
