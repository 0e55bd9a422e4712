// A report file written through the operating system with every write and
// the close checked, so that a full disk is noticed rather than reported as
// a saved file.
#pragma once

#include <string>
#include <string_view>

namespace quorvane::output {

class ReportFile {
public:
    ReportFile() = default;
    ~ReportFile();
    ReportFile(const ReportFile&) = delete;
    ReportFile& operator=(const ReportFile&) = delete;

    // Creates the file or empties an existing one. False when it cannot be
    // created (a bad name, a missing folder, no permission).
    bool Create(const std::string& name);
    // False when the bytes could not all be written; once a write failed,
    // later writes are refused.
    bool Write(std::string_view bytes);
    // Flushes the file to the disk and closes it. False when that failed or
    // when any write failed before.
    bool Close();

    bool failed() const { return failed_; }

private:
    int fd_ = -1;
    bool failed_ = false;
};

}  // namespace quorvane::output
