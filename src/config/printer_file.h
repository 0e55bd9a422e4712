// The printer definition file, QUORVANE.PTR: 478-byte definitions with no
// header, record n at byte 478 x (n - 1), and the sorted index of their
// names that the printer lists show.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "config/model/printer_definition.h"
#include "platform/record_file.h"
#include "ui/name_index.h"

namespace quorvane::config {

inline constexpr const char* kPrinterFileName = "QUORVANE.PTR";
// The printer index holds this many definitions; the file is kept within it.
inline constexpr std::size_t kMaxPrinterDefinitions = 80;

// What loading the index found wrong with the file. The program goes on
// with what it could read and leaves the file as it is.
struct PrinterFileDamage {
    std::size_t strayBytes = 0;               // bytes after the last whole record
    std::size_t recordsBeyondIndex = 0;       // records after the 80th, not listed
    std::vector<std::size_t> overlongRecords; // a length byte beyond its text's room
    bool any() const { return strayBytes > 0 || recordsBeyondIndex > 0 || !overlongRecords.empty(); }
};

// The damage in words for a message window; empty when there is none.
std::vector<std::string> DamageMessageLines(const PrinterFileDamage& damage);

// The file's whole definitions in record order (record n at n - 1), and
// the bytes after the last one.
struct PrinterRecords {
    std::vector<PrinterDefinition> definitions;
    std::size_t strayBytes = 0;
    bool operator==(const PrinterRecords&) const = default;
};

// Fills the index with the names of the first 80 definitions, each with its
// record number, sorted by name; the answer is what was wrong with them.
PrinterFileDamage BuildPrinterIndex(const PrinterRecords& records, ui::NameIndex& index);

// The number of the record that holds exactly `expected`: `listedAt` when it
// still does, else the first that does; none when no record holds it (the
// definition was deleted or changed).
std::optional<std::size_t> FindDefinition(const PrinterRecords& records, const PrinterDefinition& expected,
                                          std::size_t listedAt);

class PrinterFile {
public:
    // `faults` is the test hook; the program passes none.
    explicit PrinterFile(const std::filesystem::path& folder, platform::FileFaults* faults = nullptr);

    // Fills the index with the names of the first 80 records, each with its
    // record number, sorted by name. The index is left empty on an error; a
    // missing file is an error whose missing() is true.
    platform::FileResult<PrinterFileDamage> LoadIndex(ui::NameIndex& index) const;
    // Every definition as the file now holds it.
    platform::FileResult<PrinterRecords> ReadAll() const;

    platform::FileResult<platform::RecordCount> Count() const { return file_.Count(); }
    platform::FileResult<PrinterDefinition> Read(std::size_t n) const;
    // The new record's number.
    platform::FileResult<std::size_t> Append(const PrinterDefinition& printer) const;
    platform::FileStatus Overwrite(std::size_t n, const PrinterDefinition& printer) const;
    // Moves the later records down one place through a crash-safe replace:
    // on a failure the file keeps every definition it had.
    platform::FileStatus Delete(std::size_t n) const;

private:
    platform::RecordFile file_;
};

}  // namespace quorvane::config
