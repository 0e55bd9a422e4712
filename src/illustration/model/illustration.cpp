/*
 * Implements the Illustration by placing each field at a fixed byte offset in the block and
 * leaving the encoding to the binary helpers: counted texts, readReal48 reals, 16-bit integers and
 * yes flags. Every row accessor checks IsRow before RowOffset, so an out-of-range row reads as
 * zeros or an empty string and writes nothing. SetDefaults and ResetRow build a new case only
 * through the typed setters, while DebtBytes and SetDebtBytes move whole rows without decoding
 * them. The value tables at the end map 1-based codes to their screen texts.
 */
#include "illustration/model/illustration.h"

#include <algorithm>

#include "platform/binary.h"

namespace quorvane::illustration {

namespace {

namespace bin = quorvane::binary;

// Block layout
constexpr std::size_t kRecordTag = 0;
// Each text takes its capacity plus one byte: the record tag (4) at 0 ends before the title at 5,
// the title (60) fills 5..65, and each name (40) takes 41 bytes, which puts Produced By at 107 and
// Start Date at 148.
constexpr std::size_t kTitle = 5;
constexpr std::size_t kProducedFor = 66;
constexpr std::size_t kProducedBy = 107;
constexpr std::size_t kStartDate = 148;
constexpr std::size_t kDebtReductionType = 157;
// Each offset steps by the size its reader uses: the yes flag at 159 takes one byte, each
// readReal48 value six (160..165, 170..175, 176..181) and each int16 two, so Priority Method ends
// at 183.
constexpr std::size_t kUseMinimumPayment = 159;
constexpr std::size_t kExtraPayment = 160;
constexpr std::size_t kConsolidateMethod = 166;
constexpr std::size_t kMonthsInLoan = 168;
constexpr std::size_t kPaymentAmount = 170;
constexpr std::size_t kNewEffectiveRate = 176;
constexpr std::size_t kPriorityMethod = 182;
// The 20 rows of 52 bytes fill 184..1223, so the print settings start at 184 + 20 * 52 = 1224.
constexpr std::size_t kDebtTable = 184;
constexpr std::size_t kPrintSettings = 1224;

constexpr std::size_t kRecordTagCapacity = kRecordTagLength;
constexpr std::size_t kTitleCapacity = kTitleLength;
constexpr std::size_t kNameCapacity = kPersonNameLength;
constexpr std::size_t kStartDateCapacity = 8;

// DebtEntry layout, relative to the row
constexpr std::size_t kDebtName = 0;
// The row name takes 26 bytes (0..25), the four reals take six each at 26, 32, 38 and 44, and the
// int16 priority at 50..51 closes the 52-byte row.
constexpr std::size_t kDebtNameCapacity = kDebtNameLength;
constexpr std::size_t kMinimumPayment = 26;
constexpr std::size_t kCurrentPayment = 32;
constexpr std::size_t kCurrentBalance = 38;
constexpr std::size_t kEffectiveRate = 44;
constexpr std::size_t kPayoffPriority = 50;

// PrintSettings layout, relative to kPrintSettings
constexpr std::size_t kCumulativeValues = kPrintSettings + 0;
// Yes flags take one byte and int16 values two, so the last flag at +10 ends the 11 print-setting
// bytes.
constexpr std::size_t kDollarValues = kPrintSettings + 1;
constexpr std::size_t kYearlyBasis = kPrintSettings + 2;
constexpr std::size_t kPrintDestination = kPrintSettings + 4;
constexpr std::size_t kDateFormat = kPrintSettings + 6;
constexpr std::size_t kPagesToPrint = kPrintSettings + 8;
constexpr std::size_t kDatesOnAllPages = kPrintSettings + 10;

// These tie the offsets to the header's sizes, so the build stops if a size changes and the
// offsets are not moved. The second assertion leaves 100 trailing bytes (1235..1334) that no
// accessor touches, so they pass through a save unchanged.
static_assert(kDebtTable + kMaxDebts * kDebtEntrySize == kPrintSettings);
static_assert(kPrintSettings + kPrintSettingsSize + 100 == kIllustrationSize);

// Matches the rate default of DebtEntry.
constexpr double kDefaultRate = 18.0;

// A real of a row; `rowOffset` is the row's offset in the block.
double ReadRowReal(const IllustrationBlock& block, std::size_t rowOffset, std::size_t field) {
    return bin::readReal48(block, rowOffset + field);
}
void WriteRowReal(IllustrationBlock& block, std::size_t rowOffset, std::size_t field, double value) {
    bin::writeReal48(block, rowOffset + field, value);
}

}  // namespace

// Row 1 starts at 184 and row 20 at 184 + 19 * 52 = 1172. Callers check IsRow first, because no
// check is made here.
std::size_t Illustration::RowOffset(int row) {
    return kDebtTable + static_cast<std::size_t>(row - 1) * kDebtEntrySize;
}

// Every field is set through its setter. The 100 trailing bytes are never written here, so they
// keep whatever the block held before.
void Illustration::SetDefaults(std::string_view today, const PrintSettingsBytes& printDefaults) {
    SetRecordTag("");
    SetTitle("");
    SetProducedFor("");
    SetProducedBy("");
    SetStartDate(today);
    SetDebtReductionType(kDebtPayoffMatrix);
    SetUseMinimumPayment(true);
    SetExtraPayment(0.0);
    SetConsolidateMethod(kConsolidateAutomatic);
    SetMonthsInLoan(48);
    SetPaymentAmount(100.0);
    SetNewEffectiveRate(10.0);
    SetPriorityMethod(kPriorityUserSpecified);
    // Resetting each row gives the priorities 1..20 in row order.
    for (int row = 1; row <= kMaxDebts; ++row) ResetRow(row);
    SetPrintSettings(printDefaults);
}

void Illustration::ResetRow(int row) {
    if (!IsRow(row)) return;
    // For example, ResetRow(7) writes priority 7 with rate 18.0 and zero amounts.
    SetDebt(row, DebtEntry{"", 0.0, 0.0, 0.0, kDefaultRate, static_cast<std::int16_t>(row)});
}

// Only the first byte of the name field decides, so a row with a cleared name counts as empty even
// if its amounts remain. Any row number outside 1..20 is also empty.
bool Illustration::IsEmpty(int row) const {
    return !IsRow(row) || block_[RowOffset(row) + kDebtName] == 0;
}

// Counts filled rows wherever they stand, so gaps are skipped: with rows 1, 3 and 5 filled the
// count is 3.
int Illustration::RowCount() const {
    int count = 0;
    for (int row = 1; row <= kMaxDebts; ++row) count += IsEmpty(row) ? 0 : 1;
    return count;
}

// Each text passes the same offset and capacity to its reader and its writer, so a value reads
// back from the bytes it was written to.
std::string Illustration::RecordTag() const { return bin::readCounted(block_, kRecordTag, kRecordTagCapacity); }
void Illustration::SetRecordTag(std::string_view text) { bin::writeCounted(block_, kRecordTag, kRecordTagCapacity, text); }
std::string Illustration::Title() const { return bin::readCounted(block_, kTitle, kTitleCapacity); }
void Illustration::SetTitle(std::string_view text) { bin::writeCounted(block_, kTitle, kTitleCapacity, text); }
std::string Illustration::ProducedFor() const { return bin::readCounted(block_, kProducedFor, kNameCapacity); }
void Illustration::SetProducedFor(std::string_view text) { bin::writeCounted(block_, kProducedFor, kNameCapacity, text); }
std::string Illustration::ProducedBy() const { return bin::readCounted(block_, kProducedBy, kNameCapacity); }
void Illustration::SetProducedBy(std::string_view text) { bin::writeCounted(block_, kProducedBy, kNameCapacity, text); }
std::string Illustration::StartDate() const { return bin::readCounted(block_, kStartDate, kStartDateCapacity); }
void Illustration::SetStartDate(std::string_view text) { bin::writeCounted(block_, kStartDate, kStartDateCapacity, text); }

// A type, method or count is returned as stored, even a damaged value outside its table.
std::int16_t Illustration::DebtReductionType() const { return bin::readInt16(block_, kDebtReductionType); }
void Illustration::SetDebtReductionType(std::int16_t type) { bin::writeInt16(block_, kDebtReductionType, type); }
bool Illustration::UseMinimumPayment() const { return bin::readYes(block_, kUseMinimumPayment); }
void Illustration::SetUseMinimumPayment(bool yes) { bin::writeYes(block_, kUseMinimumPayment, yes); }
double Illustration::ExtraPayment() const { return bin::readReal48(block_, kExtraPayment); }
void Illustration::SetExtraPayment(double amount) { bin::writeReal48(block_, kExtraPayment, amount); }
std::int16_t Illustration::ConsolidateMethod() const { return bin::readInt16(block_, kConsolidateMethod); }
void Illustration::SetConsolidateMethod(std::int16_t method) { bin::writeInt16(block_, kConsolidateMethod, method); }
std::int16_t Illustration::MonthsInLoan() const { return bin::readInt16(block_, kMonthsInLoan); }
void Illustration::SetMonthsInLoan(std::int16_t months) { bin::writeInt16(block_, kMonthsInLoan, months); }
double Illustration::PaymentAmount() const { return bin::readReal48(block_, kPaymentAmount); }
void Illustration::SetPaymentAmount(double amount) { bin::writeReal48(block_, kPaymentAmount, amount); }
double Illustration::NewEffectiveRate() const { return bin::readReal48(block_, kNewEffectiveRate); }
void Illustration::SetNewEffectiveRate(double percent) { bin::writeReal48(block_, kNewEffectiveRate, percent); }
std::int16_t Illustration::PriorityMethod() const { return bin::readInt16(block_, kPriorityMethod); }
void Illustration::SetPriorityMethod(std::int16_t method) { bin::writeInt16(block_, kPriorityMethod, method); }

// An out-of-range row gives an empty name.
std::string Illustration::DebtName(int row) const {
    return IsRow(row) ? bin::readCounted(block_, RowOffset(row) + kDebtName, kDebtNameCapacity) : std::string();
}
void Illustration::SetDebtName(int row, std::string_view name) {
    if (IsRow(row)) bin::writeCounted(block_, RowOffset(row) + kDebtName, kDebtNameCapacity, name);
}


// ReadRowReal and WriteRowReal only add the field's offset to the row's offset; an out-of-range
// row reads 0.0, and the write is dropped.
double Illustration::MinimumPayment(int row) const { return IsRow(row) ? ReadRowReal(block_, RowOffset(row), kMinimumPayment) : 0.0; }
void Illustration::SetMinimumPayment(int row, double amount) { if (IsRow(row)) WriteRowReal(block_, RowOffset(row), kMinimumPayment, amount); }
double Illustration::CurrentPayment(int row) const { return IsRow(row) ? ReadRowReal(block_, RowOffset(row), kCurrentPayment) : 0.0; }
void Illustration::SetCurrentPayment(int row, double amount) { if (IsRow(row)) WriteRowReal(block_, RowOffset(row), kCurrentPayment, amount); }
double Illustration::CurrentBalance(int row) const { return IsRow(row) ? ReadRowReal(block_, RowOffset(row), kCurrentBalance) : 0.0; }
void Illustration::SetCurrentBalance(int row, double amount) { if (IsRow(row)) WriteRowReal(block_, RowOffset(row), kCurrentBalance, amount); }
double Illustration::EffectiveInterestRate(int row) const { return IsRow(row) ? ReadRowReal(block_, RowOffset(row), kEffectiveRate) : 0.0; }
void Illustration::SetEffectiveInterestRate(int row, double percent) { if (IsRow(row)) WriteRowReal(block_, RowOffset(row), kEffectiveRate, percent); }

// An out-of-range row reads priority 0.
std::int16_t Illustration::PayoffPriority(int row) const {
    return IsRow(row) ? bin::readInt16(block_, RowOffset(row) + kPayoffPriority) : 0;
}
void Illustration::SetPayoffPriority(int row, std::int16_t priority) {
    if (IsRow(row)) bin::writeInt16(block_, RowOffset(row) + kPayoffPriority, priority);
}

// Built from the getters, so an out-of-range row gives an empty name, zero amounts, priority 0 and
// rate 0.0, not the 18.0 default of DebtEntry.
DebtEntry Illustration::Debt(int row) const {
    return DebtEntry{DebtName(row),   MinimumPayment(row),        CurrentPayment(row),
                     CurrentBalance(row), EffectiveInterestRate(row), PayoffPriority(row)};
}

// Writing field by field leaves the unused tail of the name as it was. The other 26 bytes of the
// row are all rewritten.
void Illustration::SetDebt(int row, const DebtEntry& entry) {
    SetDebtName(row, entry.name);
    SetMinimumPayment(row, entry.minimumPayment);
    SetCurrentPayment(row, entry.currentPayment);
    SetCurrentBalance(row, entry.currentBalance);
    SetEffectiveInterestRate(row, entry.effectiveInterestRate);
    SetPayoffPriority(row, entry.payoffPriority);
}

// Copying the raw 52 bytes keeps name tails and damaged values intact when a row moves. An
// out-of-range row yields all zeros.
std::array<std::uint8_t, kDebtEntrySize> Illustration::DebtBytes(int row) const {
    std::array<std::uint8_t, kDebtEntrySize> bytes{};
    if (IsRow(row)) {
        const auto first = block_.begin() + static_cast<std::ptrdiff_t>(RowOffset(row));
        std::copy(first, first + kDebtEntrySize, bytes.begin());
    }
    return bytes;
}

// An out-of-range row leaves the block untouched.
void Illustration::SetDebtBytes(int row, const std::array<std::uint8_t, kDebtEntrySize>& bytes) {
    if (IsRow(row)) std::copy(bytes.begin(), bytes.end(), block_.begin() + static_cast<std::ptrdiff_t>(RowOffset(row)));
}

// Copies the 11 bytes that start at 1224, the same bytes the single print-setting accessors below
// read and write.
PrintSettingsBytes Illustration::PrintSettings() const {
    PrintSettingsBytes bytes{};
    const auto first = block_.begin() + kPrintSettings;
    std::copy(first, first + kPrintSettingsSize, bytes.begin());
    return bytes;
}

// The bytes go in as given, with no check of their values.
void Illustration::SetPrintSettings(const PrintSettingsBytes& bytes) {
    std::copy(bytes.begin(), bytes.end(), block_.begin() + kPrintSettings);
}

bool Illustration::CumulativeValues() const { return bin::readYes(block_, kCumulativeValues); }
void Illustration::SetCumulativeValues(bool yes) { bin::writeYes(block_, kCumulativeValues, yes); }
bool Illustration::DollarValues() const { return bin::readYes(block_, kDollarValues); }
void Illustration::SetDollarValues(bool yes) { bin::writeYes(block_, kDollarValues, yes); }
std::int16_t Illustration::YearlyBasis() const { return bin::readInt16(block_, kYearlyBasis); }
void Illustration::SetYearlyBasis(std::int16_t basis) { bin::writeInt16(block_, kYearlyBasis, basis); }
std::int16_t Illustration::PrintDestination() const { return bin::readInt16(block_, kPrintDestination); }
void Illustration::SetPrintDestination(std::int16_t destination) { bin::writeInt16(block_, kPrintDestination, destination); }
std::int16_t Illustration::DateFormat() const { return bin::readInt16(block_, kDateFormat); }
void Illustration::SetDateFormat(std::int16_t format) { bin::writeInt16(block_, kDateFormat, format); }
std::int16_t Illustration::PagesToPrint() const { return bin::readInt16(block_, kPagesToPrint); }
void Illustration::SetPagesToPrint(std::int16_t pages) { bin::writeInt16(block_, kPagesToPrint, pages); }
bool Illustration::DatesOnAllPages() const { return bin::readYes(block_, kDatesOnAllPages); }
void Illustration::SetDatesOnAllPages(bool yes) { bin::writeYes(block_, kDatesOnAllPages, yes); }

namespace {

// Text of a 1-based value in a table, "" outside it.
template <std::size_t N>
std::string_view TextOf(const std::array<std::string_view, N>& texts, std::int16_t value) {
    // The value >= 1 test runs before the cast, so a negative int16 cannot turn into a huge index.
    // For example, PriorityMethodText(11) and PriorityMethodText(0) both give "".
    return value >= 1 && static_cast<std::size_t>(value) <= N ? texts[static_cast<std::size_t>(value - 1)]
                                                               : std::string_view();
}

constexpr std::array<std::string_view, 2> kDebtReductionTypeTexts = {"Debt Payoff Matrix", "Loan Consolidation"};
constexpr std::array<std::string_view, 3> kConsolidateMethodTexts = {"Automatic", "Payment", "Term"};
// The order follows the codes: entry 10, "User Specified", is kPriorityUserSpecified.
constexpr std::array<std::string_view, 10> kPriorityMethodTexts = {
    "Highest Rate First",
    "Smallest Debt First",
    "Largest Debt First",
    "Smallest Minimum Payment First",
    "Largest Minimum Payment First",
    "Smallest Current Payment First",
    "Largest Current Payment First",
    "Shortest Term Debt First",
    "Largest Term Debt First",
    "User Specified",
};

}  // namespace

std::string_view DebtReductionTypeText(std::int16_t type) { return TextOf(kDebtReductionTypeTexts, type); }
std::string_view ConsolidateMethodText(std::int16_t method) { return TextOf(kConsolidateMethodTexts, method); }
std::string_view PriorityMethodText(std::int16_t method) { return TextOf(kPriorityMethodTexts, method); }

}  // namespace quorvane::illustration
