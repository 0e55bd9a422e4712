/*
 * Checks the fixed-size byte block behind Illustration. It covers the defaults from SetDefaults,
 * the field offsets in the raw bytes, the round trip through CopyBlockOut and CopyBlockIn, and
 * that edits touch only their own bytes even in a block of random bytes. Rows are numbered
 * 1..kMaxDebts; numbers outside that range read as empty and write nothing, and resetting a row
 * restores its defaults. The value-to-text tables return "" for values outside their range.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "illustration/model/illustration.h"
#include "platform/binary.h"

namespace quorvane::illustration {
namespace {

// Report printing defaults as the configuration holds them: Cumulative "N",
// Dollar "Y", Fiscal, Printer, date format 7, Summary Only, dates "Y".
const PrintSettingsBytes kPrintDefaults = {'N', 'Y', 2, 0, 2, 0, 7, 0, 3, 0, 'Y'};

Illustration NewCase() {
    Illustration illustration;
    illustration.SetDefaults("03/15/24", kPrintDefaults);
    return illustration;
}

// A fixed seed gives the same arbitrary block on every run, so bytes that no field explains can be
// checked to pass through unchanged.
IllustrationBlock RandomBlock(unsigned seed) {
    std::mt19937 random(seed);
    IllustrationBlock block{};
    // The cast keeps the low 8 bits of each 32-bit draw.
    for (auto& byte : block) byte = static_cast<std::uint8_t>(random());
    return block;
}

TEST(IllustrationDefaults, NewCaseHasTheDefaultValues) {
    const Illustration illustration = NewCase();
    EXPECT_EQ(illustration.RecordTag(), "");
    EXPECT_EQ(illustration.Title(), "");
    EXPECT_EQ(illustration.StartDate(), "03/15/24");
    EXPECT_EQ(illustration.DebtReductionType(), kDebtPayoffMatrix);
    EXPECT_TRUE(illustration.UseMinimumPayment());
    EXPECT_EQ(illustration.ExtraPayment(), 0.0);
    EXPECT_EQ(illustration.ConsolidateMethod(), kConsolidateAutomatic);
    // The loan defaults are 48 months, a payment of 100 and a rate of 10 %.
    EXPECT_EQ(illustration.MonthsInLoan(), 48);
    EXPECT_EQ(illustration.PaymentAmount(), 100.0);
    EXPECT_EQ(illustration.NewEffectiveRate(), 10.0);
    EXPECT_EQ(illustration.PriorityMethod(), kPriorityUserSpecified);
    EXPECT_EQ(illustration.RowCount(), 0);
    for (int row = 1; row <= kMaxDebts; ++row) {
        SCOPED_TRACE(row);
        EXPECT_TRUE(illustration.IsEmpty(row));
        EXPECT_EQ(illustration.EffectiveInterestRate(row), 18.0);
        EXPECT_EQ(illustration.PayoffPriority(row), row);
        EXPECT_EQ(illustration.CurrentBalance(row), 0.0);
    }
    // The stored bytes are decoded by the accessors: 'N' at index 0 gives false, 'Y' at 1 gives
    // true, and the pairs 2,0 / 2,0 / 7,0 / 3,0 read as 2, 2, 7 and 3.
    EXPECT_EQ(illustration.PrintSettings(), kPrintDefaults);
    EXPECT_FALSE(illustration.CumulativeValues());
    EXPECT_TRUE(illustration.DollarValues());
    EXPECT_EQ(illustration.YearlyBasis(), 2);
    EXPECT_EQ(illustration.PrintDestination(), 2);
    EXPECT_EQ(illustration.DateFormat(), 7);
    EXPECT_EQ(illustration.PagesToPrint(), 3);
    EXPECT_TRUE(illustration.DatesOnAllPages());
}

// The offsets of the block layout, checked on the raw bytes so that a client
// file written by the program reads back field by field.
TEST(IllustrationDefaults, FieldsLieAtTheirOffsets) {
    const IllustrationBlock block = NewCase().CopyBlockOut();
    const binary::ConstBytes bytes(block);
    // A counted text is a length byte then its characters, so the 8-character date fills 148..156
    // and the next field starts at 157.
    EXPECT_EQ(binary::readCounted(bytes, 148, 8), "03/15/24");
    EXPECT_EQ(binary::readInt16(bytes, 157), 1);
    EXPECT_EQ(block[159], 'Y');
    EXPECT_EQ(binary::readInt16(bytes, 166), 1);
    EXPECT_EQ(binary::readInt16(bytes, 168), 48);
    // Real48 values take 6 bytes each: 170 + 6 = 176, and 176 + 6 = 182 for the Priority Method,
    // where 10 is User Specified.
    EXPECT_EQ(binary::readReal48(bytes, 170), 100.0);
    EXPECT_EQ(binary::readReal48(bytes, 176), 10.0);
    EXPECT_EQ(binary::readInt16(bytes, 182), 10);
    // Row n starts at 184 + (n - 1) x 52, with the rate at +44 and the priority at +50. Row 20
    // starts at 1172, and 184 + 20 x 52 = 1224 is where the print settings begin.
    EXPECT_EQ(binary::readReal48(bytes, 184 + 44), 18.0);         // row 1 rate
    EXPECT_EQ(binary::readInt16(bytes, 184 + 19 * 52 + 50), 20);  // row 20 priority
    EXPECT_EQ(block[1224 + 1], 'Y');                               // Dollar Values
    // Bytes 1232 and 1233 hold 3 then 0, read little-endian as 3.
    EXPECT_EQ(binary::readInt16(bytes, 1224 + 8), 3);             // Pages To Print
}

TEST(IllustrationBlock, DefaultsRoundTripThroughCopyOutAndIn) {
    const IllustrationBlock saved = NewCase().CopyBlockOut();
    Illustration retrieved;
    retrieved.CopyBlockIn(saved);
    EXPECT_EQ(retrieved.CopyBlockOut(), saved);
    EXPECT_EQ(retrieved.StartDate(), "03/15/24");
}

TEST(IllustrationBlock, GarbageTailsAndReservedBytesSurviveCopyAndEdits) {
    const IllustrationBlock garbage = RandomBlock(7);
    Illustration illustration;
    // Random bytes, whatever their length bytes say, must copy in and out unchanged.
    illustration.CopyBlockIn(garbage);
    EXPECT_EQ(illustration.CopyBlockOut(), garbage);

    // Shorter texts change only their length byte and characters.
    illustration.SetTitle("Plan");
    illustration.SetDebtName(3, "Visa");
    const IllustrationBlock edited = illustration.CopyBlockOut();
    for (std::size_t i = 0; i < kIllustrationSize; ++i) {
        // Title length byte at 5 plus "Plan" at 6..9. Row 3 starts at 184 + 104 = 288, so its
        // length byte plus "Visa" fill 288..292, and the old characters past the new length stay
        // as they were.
        const bool titleBytes = i >= 5 && i <= 9;
        const std::size_t row3 = 184 + 2 * 52;
        const bool nameBytes = i >= row3 && i <= row3 + 4;
        if (!titleBytes && !nameBytes) {
            ASSERT_EQ(edited[i], garbage[i]) << "byte " << i;
        }
    }
    EXPECT_EQ(illustration.Title(), "Plan");
    EXPECT_EQ(illustration.DebtName(3), "Visa");
}

TEST(IllustrationRows, ClearedNameKeepsTheAmountsAndResetRestoresDefaults) {
    Illustration illustration = NewCase();
    illustration.SetDebt(4, DebtEntry{"Car Loan", 100.0, 150.0, 5000.0, 7.5, 2});
    // An empty name alone makes the row empty; its amounts stay in place.
    illustration.SetDebtName(4, "");
    EXPECT_TRUE(illustration.IsEmpty(4));
    EXPECT_EQ(illustration.CurrentBalance(4), 5000.0);
    illustration.SetDebtName(4, "Car");
    EXPECT_EQ(illustration.RowCount(), 1);

    illustration.ResetRow(4);
    const DebtEntry reset = illustration.Debt(4);
    EXPECT_EQ(reset.name, "");
    EXPECT_EQ(reset.minimumPayment, 0.0);
    EXPECT_EQ(reset.currentPayment, 0.0);
    EXPECT_EQ(reset.currentBalance, 0.0);
    EXPECT_EQ(reset.effectiveInterestRate, 18.0);
    // Reset gives priority 4, the row's own number, and rate 18.
    EXPECT_EQ(reset.payoffPriority, 4);
}

TEST(IllustrationRows, RowsNeedNotBeContiguous) {
    Illustration illustration = NewCase();
    illustration.SetDebtName(2, "A");
    illustration.SetDebtName(20, "B");
    // RowCount counts named rows, not the highest one used.
    EXPECT_EQ(illustration.RowCount(), 2);
    EXPECT_TRUE(illustration.IsEmpty(1));
    EXPECT_FALSE(illustration.IsEmpty(20));
}

TEST(IllustrationRows, RowNumbersOutsideTheTableTouchNothing) {
    Illustration illustration;
    illustration.CopyBlockIn(RandomBlock(11));
    const IllustrationBlock before = illustration.CopyBlockOut();
    // 32767 is the largest 16-bit value; -1, 0 and 21 lie just outside 1..20. Writes to them are
    // ignored and reads give an empty row.
    for (int row : {-1, 0, 21, 32767}) {
        SCOPED_TRACE(row);
        illustration.SetDebt(row, DebtEntry{"X", 1.0, 2.0, 3.0, 4.0, 5});
        illustration.ResetRow(row);
        EXPECT_TRUE(illustration.IsEmpty(row));
        EXPECT_EQ(illustration.DebtName(row), "");
    }
    EXPECT_EQ(illustration.CopyBlockOut(), before);
}

TEST(IllustrationRows, RowBytesMoveAsTheyLie) {
    Illustration illustration;
    illustration.CopyBlockIn(RandomBlock(3));
    const auto row5 = illustration.DebtBytes(5);
    // Row bytes are copied as they lie, even when they are random.
    illustration.SetDebtBytes(4, row5);
    EXPECT_EQ(illustration.DebtBytes(4), row5);
}

TEST(IllustrationTexts, ValueTablesAndOutOfRangeValues) {
    EXPECT_EQ(PriorityMethodText(1), "Highest Rate First");
    EXPECT_EQ(PriorityMethodText(9), "Largest Term Debt First");
    EXPECT_EQ(PriorityMethodText(10), "User Specified");
    // 11 lies beyond the table and 0 below the reduction types, so both give "".
    EXPECT_EQ(PriorityMethodText(11), "");
    EXPECT_EQ(ConsolidateMethodText(3), "Term");
    EXPECT_EQ(DebtReductionTypeText(2), "Loan Consolidation");
    EXPECT_EQ(DebtReductionTypeText(0), "");
}

}  // namespace
}  // namespace quorvane::illustration
