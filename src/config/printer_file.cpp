/*
 * Turns the printer file's fixed-size records into PrinterDefinition values and back, builds the
 * sorted name index that the printer lists show, and puts load damage into words. ReadAll takes
 * the stray-byte count from Count and the whole records from the record file. LoadIndex and the
 * session code pass those records to BuildPrinterIndex, which also gathers the damage that
 * DamageMessageLines phrases. FindDefinition matches a listed definition by its bytes. Read,
 * Append, Overwrite and Delete hand the definition's bytes straight to the record file, which was
 * opened with the definition's size.
 */
#include "config/printer_file.h"

#include <algorithm>

namespace quorvane::config {

namespace {

// Copies the first kSize bytes of the record into a fresh definition. The record file was opened
// with that same record size.
PrinterDefinition DefinitionOf(const platform::Record& record) {
    PrinterDefinition printer;
    std::copy_n(record.begin(), PrinterDefinition::kSize, printer.bytes.begin());
    return printer;
}

// Joins at most eight record numbers, then adds ", ..." when there are more: numbers 1 to 10 give
// "1, 2, 3, 4, 5, 6, 7, 8, ...".
std::string RecordList(const std::vector<std::size_t>& numbers) {
    std::string text;
    for (std::size_t i = 0; i < numbers.size() && i < 8; ++i)
        text += (i == 0 ? "" : ", ") + std::to_string(numbers[i]);
    if (numbers.size() > 8) text += ", ...";
    return text;
}

}  // namespace

std::vector<std::string> DamageMessageLines(const PrinterFileDamage& damage) {
    if (!damage.any()) return {};
    std::vector<std::string> lines{"The printer definition file " + std::string(kPrinterFileName) + " is damaged."};
    if (damage.strayBytes > 0)
        lines.push_back("It ends in " + std::to_string(damage.strayBytes) +
                        " bytes of an incomplete definition, which are left out.");
    if (damage.recordsBeyondIndex > 0)
        lines.push_back("It holds " + std::to_string(kMaxPrinterDefinitions + damage.recordsBeyondIndex) +
                        " definitions; only the first " + std::to_string(kMaxPrinterDefinitions) +
                        " are listed.");
    if (!damage.overlongRecords.empty())
        lines.push_back("Texts too long for their fields are cut short in definition " +
                        RecordList(damage.overlongRecords) + ".");
    return lines;
}

PrinterFile::PrinterFile(const std::filesystem::path& folder, platform::FileFaults* faults)
    : file_(folder, kPrinterFileName, PrinterDefinition::kSize, faults) {}

PrinterFileDamage BuildPrinterIndex(const PrinterRecords& records, ui::NameIndex& index) {
    index.Clear();
    PrinterFileDamage damage;
    damage.strayBytes = records.strayBytes;
    // Counts every record from 1, listed or not, so the number given to Add is the record's number
    // in the file.
    std::size_t number = 0;
    for (const PrinterDefinition& printer : records.definitions) {
        ++number;
        // Once the index is full, later records are only counted and never checked for overlong
        // text, so overlongRecords names listed records only.
        if (index.full()) {
            ++damage.recordsBeyondIndex;
            continue;
        }
        if (printer.hasOverlongText()) damage.overlongRecords.push_back(number);
        index.Add(printer.name(), static_cast<int>(number));
    }
    index.Sort();
    return damage;
}

std::optional<std::size_t> FindDefinition(const PrinterRecords& records, const PrinterDefinition& expected,
                                          std::size_t listedAt) {
    const auto& all = records.definitions;
    // The listed position is tried first. If another program deleted an earlier record, the same
    // bytes may now be at listedAt - 1, and the search below finds them there. Record numbers
    // start at 1.
    if (listedAt >= 1 && listedAt <= all.size() && all[listedAt - 1] == expected) return listedAt;
    const auto found = std::find(all.begin(), all.end(), expected);
    if (found == all.end()) return std::nullopt;
    return static_cast<std::size_t>(found - all.begin()) + 1;
}

platform::FileResult<PrinterRecords> PrinterFile::ReadAll() const {
    // Count supplies strayBytes, which the list of whole records does not carry.
    const auto count = file_.Count();
    if (!count) return count.error();
    auto records = file_.ReadAll();
    if (!records) return records.error();
    PrinterRecords result;
    result.strayBytes = count.value().strayBytes;
    for (const platform::Record& record : records.value()) result.definitions.push_back(DefinitionOf(record));
    return result;
}

platform::FileResult<PrinterFileDamage> PrinterFile::LoadIndex(ui::NameIndex& index) const {
    // Clearing before the read leaves the index empty whenever ReadAll fails.
    index.Clear();
    const auto records = ReadAll();
    if (!records) return records.error();
    return BuildPrinterIndex(records.value(), index);
}

platform::FileResult<PrinterDefinition> PrinterFile::Read(std::size_t n) const {
    auto record = file_.Read(n);
    if (!record) return record.error();
    return DefinitionOf(record.value());
}

platform::FileResult<std::size_t> PrinterFile::Append(const PrinterDefinition& printer) const {
    return file_.Append(printer.bytes);
}

platform::FileStatus PrinterFile::Overwrite(std::size_t n, const PrinterDefinition& printer) const {
    return file_.Overwrite(n, printer.bytes);
}

platform::FileStatus PrinterFile::Delete(std::size_t n) const {
    // DeleteRecords takes a list of record numbers, so the one number goes in a one-element array.
    const std::size_t numbers[] = {n};
    return file_.DeleteRecords(numbers);
}

}  // namespace quorvane::config
