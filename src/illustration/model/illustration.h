// The Illustration: the current client's whole case held as the one
// 1,335-byte block that the client file stores byte for byte. Every field is
// read and written in place through typed accessors, so bytes the program
// never sets (counted-string tails, the reserved area, damaged values from a
// file) are carried through saving and retrieving unchanged.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace quorvane::illustration {

inline constexpr std::size_t kIllustrationSize = 1335;
inline constexpr std::size_t kDebtEntrySize = 52;
inline constexpr std::size_t kPrintSettingsSize = 11;
inline constexpr int kMaxDebts = 20;
// The most characters each text of the block holds (the screens' fields
// are narrower: Title 59, Produced For 29, Produced By 28, Debt name 17).
inline constexpr std::size_t kRecordTagLength = 4;
inline constexpr std::size_t kTitleLength = 60;
inline constexpr std::size_t kPersonNameLength = 40;  // Produced For, Produced By
inline constexpr std::size_t kDebtNameLength = 25;

// Debt Reduction Type
inline constexpr std::int16_t kDebtPayoffMatrix = 1;
inline constexpr std::int16_t kLoanConsolidation = 2;
// Consolidate Method
inline constexpr std::int16_t kConsolidateAutomatic = 1;
inline constexpr std::int16_t kConsolidatePayment = 2;
inline constexpr std::int16_t kConsolidateTerm = 3;
// Priority Method 1..9 rank automatically; 10 leaves the column to the user.
inline constexpr std::int16_t kPriorityUserSpecified = 10;

using IllustrationBlock = std::array<std::uint8_t, kIllustrationSize>;
using PrintSettingsBytes = std::array<std::uint8_t, kPrintSettingsSize>;

// One debt row as plain values, for callers that want the whole row at once.
struct DebtEntry {
    std::string name;
    double minimumPayment = 0.0;
    double currentPayment = 0.0;
    double currentBalance = 0.0;
    double effectiveInterestRate = 18.0;  // annual effective, percent
    std::int16_t payoffPriority = 0;
};

// Rows are numbered 1..20 as on the screen. A row number outside 1..20 reads
// as an empty row and writes nothing, so a stray index never touches bytes
// outside the debt table.
class Illustration {
public:
    // All bytes zero: every text empty, every number 0. Call SetDefaults for
    // the state of a new case.
    Illustration() = default;

    // A new case: every field to its default, Start Date to today ("MM/DD/YY")
    // and the PrintSettings to the report printing defaults of the
    // configuration, copied as they lie. Record tag empty.
    void SetDefaults(std::string_view today, const PrintSettingsBytes& printDefaults);

    // Empty name, amounts 0.0, rate 18.0, priority = the row's own number.
    // The tail of the name is kept.
    void ResetRow(int row);
    bool IsEmpty(int row) const;
    int RowCount() const;

    IllustrationBlock CopyBlockOut() const { return block_; }
    void CopyBlockIn(const IllustrationBlock& block) { block_ = block; }

    // Heading
    std::string RecordTag() const;
    void SetRecordTag(std::string_view text);
    std::string Title() const;
    void SetTitle(std::string_view text);
    std::string ProducedFor() const;
    void SetProducedFor(std::string_view text);
    std::string ProducedBy() const;
    void SetProducedBy(std::string_view text);
    std::string StartDate() const;
    void SetStartDate(std::string_view text);

    // Reduction options
    std::int16_t DebtReductionType() const;
    void SetDebtReductionType(std::int16_t type);
    // A damaged type (neither value) is neither of the two: the debt entry
    // screen offers it the matrix's options, the reports and the print
    // settings treat it as no matrix.
    bool IsDebtPayoffMatrix() const { return DebtReductionType() == kDebtPayoffMatrix; }
    bool IsLoanConsolidation() const { return DebtReductionType() == kLoanConsolidation; }
    bool UseMinimumPayment() const;  // true only for the byte 'Y'
    void SetUseMinimumPayment(bool yes);
    double ExtraPayment() const;
    void SetExtraPayment(double amount);
    std::int16_t ConsolidateMethod() const;
    void SetConsolidateMethod(std::int16_t method);
    std::int16_t MonthsInLoan() const;
    void SetMonthsInLoan(std::int16_t months);
    double PaymentAmount() const;
    void SetPaymentAmount(double amount);
    double NewEffectiveRate() const;
    void SetNewEffectiveRate(double percent);
    std::int16_t PriorityMethod() const;
    void SetPriorityMethod(std::int16_t method);

    // Debt table
    std::string DebtName(int row) const;
    void SetDebtName(int row, std::string_view name);
    double MinimumPayment(int row) const;
    void SetMinimumPayment(int row, double amount);
    double CurrentPayment(int row) const;
    void SetCurrentPayment(int row, double amount);
    double CurrentBalance(int row) const;
    void SetCurrentBalance(int row, double amount);
    double EffectiveInterestRate(int row) const;
    void SetEffectiveInterestRate(int row, double percent);
    std::int16_t PayoffPriority(int row) const;
    void SetPayoffPriority(int row, std::int16_t priority);
    DebtEntry Debt(int row) const;
    void SetDebt(int row, const DebtEntry& entry);  // name tail kept
    // The 52 bytes of a row as they lie, for moving rows up (remove, squeeze).
    std::array<std::uint8_t, kDebtEntrySize> DebtBytes(int row) const;
    void SetDebtBytes(int row, const std::array<std::uint8_t, kDebtEntrySize>& bytes);

    // PrintSettings
    PrintSettingsBytes PrintSettings() const;
    void SetPrintSettings(const PrintSettingsBytes& bytes);
    bool CumulativeValues() const;
    void SetCumulativeValues(bool yes);
    bool DollarValues() const;
    void SetDollarValues(bool yes);
    std::int16_t YearlyBasis() const;  // 1 Calendar, 2 Fiscal
    void SetYearlyBasis(std::int16_t basis);
    std::int16_t PrintDestination() const;  // 1..4
    void SetPrintDestination(std::int16_t destination);
    std::int16_t DateFormat() const;  // 1..18
    void SetDateFormat(std::int16_t format);
    std::int16_t PagesToPrint() const;  // 1..3
    void SetPagesToPrint(std::int16_t pages);
    bool DatesOnAllPages() const;
    void SetDatesOnAllPages(bool yes);

private:
    static bool IsRow(int row) { return row >= 1 && row <= kMaxDebts; }
    // Offset of the row in the block; only for rows where IsRow holds.
    static std::size_t RowOffset(int row);

    IllustrationBlock block_{};
};

// Screen and report texts of the value tables; "" for a value outside them.
std::string_view DebtReductionTypeText(std::int16_t type);
std::string_view ConsolidateMethodText(std::int16_t method);
std::string_view PriorityMethodText(std::int16_t method);

}  // namespace quorvane::illustration
