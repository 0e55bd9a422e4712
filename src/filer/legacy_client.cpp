/*
 * Recognises and converts client files in the earlier layout. LooksLikeLegacyClientFile decides
 * from the file's size and first bytes. LegacyRecordProblem checks each record's text lengths,
 * start date and reduction type. ConvertLegacyRecord copies three byte ranges into a zeroed
 * current block, then an Illustration sets the fields the older layout lacked.
 */
#include "filer/legacy_client.h"

#include <algorithm>

namespace quorvane::filer {

namespace {

// Title to New Effective Rate lie together in both layouts, 5 bytes further
// on in the current one (behind the record tag).
constexpr std::size_t kHeadingBytes = 177;
constexpr std::size_t kHeadingOffset = 5;
// The 17 debt rows follow the heading in the legacy record and Priority
// Method in the current one.
constexpr std::size_t kLegacyDebtTable = 177;
constexpr std::size_t kDebtTable = 184;
// Cumulative Values to Date Format: the first 8 bytes of the PrintSettings.
constexpr std::size_t kLegacyPrintSettings = 1061;
constexpr std::size_t kPrintSettings = 1224;
constexpr std::size_t kLegacyPrintSettingsBytes = 8;

constexpr std::size_t kCurrentRecordSize = illustration::kIllustrationSize;
constexpr std::uint8_t kTagLengthLimit = 5;

void CopyBytes(std::span<const std::uint8_t> from, std::size_t offset, std::size_t count,
               illustration::IllustrationBlock& to, std::size_t toOffset) {
    std::copy_n(from.begin() + static_cast<std::ptrdiff_t>(offset), count,
                to.begin() + static_cast<std::ptrdiff_t>(toOffset));
}

struct CountedField {
    const char* name;
    std::size_t offset;
    std::uint8_t capacity;
};

constexpr CountedField kLegacyTexts[] = {
    {"Title", 0, 60}, {"Produced For", 61, 40}, {"Produced By", 102, 40}};
constexpr std::size_t kLegacyStartDate = 143;
constexpr std::size_t kLegacyReductionType = 152;

bool IsDigit(std::uint8_t c) { return c >= '0' && c <= '9'; }

// Assumes both bytes are digits; '1' then '2' gives 12.
int TwoDigits(std::span<const std::uint8_t> text, std::size_t at) { return (text[at] - '0') * 10 + (text[at + 1] - '0'); }

// "MM/DD/YY" as the date editor writes it.
bool IsStoredDate(std::span<const std::uint8_t> field) {
    // The first byte is the stored length; any text that is not exactly 8 characters long fails.
    if (field[0] != 8) return false;
    const auto text = field.subspan(1, 8);
    for (std::size_t i : {0u, 1u, 3u, 4u, 6u, 7u})
        if (!IsDigit(text[i])) return false;
    if (text[2] != '/' || text[5] != '/') return false;
    const int month = TwoDigits(text, 0);
    const int day = TwoDigits(text, 3);
    // Only the ranges are checked, so a day of 31 passes in any month.
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

}  // namespace

std::optional<std::string> LegacyRecordProblem(std::span<const std::uint8_t, kLegacyRecordSize> legacy) {
    // Each text starts with a length byte; a length above the field's capacity, such as 61 for the
    // Title, cannot come from a legacy record.
    for (const CountedField& field : kLegacyTexts)
        if (legacy[field.offset] > field.capacity)
            return std::string("the ") + field.name + " is longer than its field";
    if (!IsStoredDate(std::span<const std::uint8_t>(legacy).subspan(kLegacyStartDate, 9)))
        return std::string("the start date is not MM/DD/YY");
    // The two bytes are read low byte first: bytes 2 and 0 give 2, while bytes 0 and 1 give 256
    // and fail.
    const int reductionType = legacy[kLegacyReductionType] | (legacy[kLegacyReductionType + 1] << 8);
    if (reductionType != 1 && reductionType != 2) return std::string("the debt reduction type is not 1 or 2");
    return std::nullopt;
}

bool LooksLikeLegacyClientFile(std::size_t size, std::span<const std::uint8_t> firstBytes) {
    // A size that is also a whole number of current records is left to the current layout.
    if (size == 0 || size % kLegacyRecordSize != 0 || size % kCurrentRecordSize == 0) return false;
    if (firstBytes.size() < 3) return false;
    // A current tag such as "1.21" starts with length byte 4 and has '.' as its third byte; the
    // file counts as legacy only when either check fails.
    return firstBytes[0] >= kTagLengthLimit || firstBytes[2] != '.';
}

illustration::IllustrationBlock ConvertLegacyRecord(std::span<const std::uint8_t, kLegacyRecordSize> legacy) {
    // The block is value-initialised, so every byte not copied below starts as zero.
    illustration::IllustrationBlock block{};
    CopyBytes(legacy, 0, kHeadingBytes, block, kHeadingOffset);
    CopyBytes(legacy, kLegacyDebtTable, kLegacyDebtRows * illustration::kDebtEntrySize, block, kDebtTable);
    CopyBytes(legacy, kLegacyPrintSettings, kLegacyPrintSettingsBytes, block, kPrintSettings);

    illustration::Illustration converted;
    // The block is loaded before the setters run, so they overwrite whatever the copies put in
    // those fields.
    converted.CopyBlockIn(block);
    converted.SetRecordTag(kConvertedRecordTag);
    converted.SetPriorityMethod(illustration::kPriorityUserSpecified);
    // Rows after the 17 legacy ones are reset rather than left as zero bytes.
    for (int row = kLegacyDebtRows + 1; row <= illustration::kMaxDebts; ++row) converted.ResetRow(row);
    converted.SetPagesToPrint(1);
    converted.SetDatesOnAllPages(false);
    return converted.CopyBlockOut();
}

}  // namespace quorvane::filer
