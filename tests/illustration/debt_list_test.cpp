/*
 * Tests removing one debt, squeezing gaps out of the debt list, and the interactive actions built
 * on them: clear all, remove one, squeeze and the miscellaneous options menu. WithNames builds an
 * illustration from a name list, with "-" marking an empty row, and Names reads it back the same
 * way. A moved row carries its whole byte record, so priorities travel with names, and the vacated
 * row 20 goes back to defaults. The fixture tests script keystrokes with Keys, run an action, then
 * check the screen text, the report-outdated flag and that ui.lastKey holds no leftover key.
 */
#include "illustration/debt_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "debt_entry_fixture.h"
#include "illustration/debt_list_actions.h"

namespace quorvane::illustration {
namespace {

using testing::DebtEntryTest;

// The names of rows 1..n, "-" for an empty row.
std::vector<std::string> Names(const Illustration& illustration, int n) {
    std::vector<std::string> names;
    for (int row = 1; row <= n; ++row)
        names.push_back(illustration.IsEmpty(row) ? "-" : illustration.DebtName(row));
    return names;
}

Illustration WithNames(const std::vector<std::string>& names) {
    Illustration illustration;
    // Defaults come first so that every unnamed row holds the default rate and a priority equal to
    // its row number.
    illustration.SetDefaults("01/15/24", PrintSettingsBytes{});
    for (std::size_t i = 0; i < names.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        // Rows marked "-" are left at their defaults and so read back as empty.
        if (names[i] == "-") continue;
        illustration.SetDebtName(row, names[i]);
        // Balance 100 x row and priority 30 + row make each row's bytes distinct, so a moved row
        // is recognisable; row 4 carries priority 34.
        illustration.SetCurrentBalance(row, 100.0 * row);
        illustration.SetPayoffPriority(row, static_cast<std::int16_t>(30 + row));
    }
    return illustration;
}

TEST(RemoveDebt, MovesTheRowsBelowUpWithTheirBytesAndResetsRow20) {
    Illustration illustration = WithNames({"A", "B", "C", "D", "E"});
    // Taken before removal; after removing row 3 the whole record of old row 4 is expected at row
    // 3.
    const auto oldRow4 = illustration.DebtBytes(4);
    ASSERT_TRUE(RemoveDebt(illustration, 3));
    EXPECT_EQ(Names(illustration, 6), (std::vector<std::string>{"A", "B", "D", "E", "-", "-"}));
    EXPECT_EQ(illustration.DebtBytes(3), oldRow4);  // priority 34 travelled with it
    // The freed last row is reset: priority 20, its own row number, and rate 18.
    EXPECT_EQ(illustration.PayoffPriority(20), 20);
    EXPECT_EQ(illustration.EffectiveInterestRate(20), 18.0);
}

TEST(RemoveDebt, RefusesNumbersOutsideTheTableAndEmptyRows) {
    // 0, -1 and 21 lie outside rows 1..20, and row 4 is "-" here; each must be refused with the
    // block unchanged byte for byte.
    for (int n : {0, -1, 21, 4}) {
        SCOPED_TRACE(n);
        Illustration illustration = WithNames({"A", "B", "C", "-"});
        const auto before = illustration.CopyBlockOut();
        EXPECT_FALSE(RemoveDebt(illustration, n));
        EXPECT_EQ(illustration.CopyBlockOut(), before);
    }
}

TEST(RemoveDebt, TheTwentiethDebtCanBeRemovedToo) {
    std::vector<std::string> names(20, "X");
    names[19] = "Last";
    Illustration illustration = WithNames(names);
    ASSERT_TRUE(RemoveDebt(illustration, 20));
    EXPECT_TRUE(illustration.IsEmpty(20));
    EXPECT_EQ(illustration.PayoffPriority(20), 20);
    // Nineteen "X" rows remain.
    EXPECT_EQ(illustration.RowCount(), 19);
}

TEST(SqueezeAllDebts, ClosesOneGapPerRowInOnePass) {
    struct Case {
        std::vector<std::string> before, onePass, twoPasses;
    };
    // In these cases one pass moves each row up by at most one gap, so "A - - B" needs two passes,
    // while a single leading gap closes in one because every row below it moves.
    const std::vector<Case> cases = {
        {{"A", "-", "B"}, {"A", "B", "-"}, {"A", "B", "-"}},
        {{"A", "-", "-", "B"}, {"A", "-", "B", "-"}, {"A", "B", "-", "-"}},
        {{"-", "A", "B"}, {"A", "B", "-"}, {"A", "B", "-"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.before));
        Illustration illustration = WithNames(c.before);
        const int n = static_cast<int>(c.before.size());
        SqueezeAllDebts(illustration);
        EXPECT_EQ(Names(illustration, n), c.onePass);
        SqueezeAllDebts(illustration);
        EXPECT_EQ(Names(illustration, n), c.twoPasses);
    }
}

TEST(SqueezeAllDebts, PrioritiesTravelWithTheirRows) {
    Illustration illustration = WithNames({"A", "-", "B"});
    SqueezeAllDebts(illustration);
    // B had priority 33 in row 3 and keeps it in row 2, while row 20 keeps its default 20.
    EXPECT_EQ(illustration.PayoffPriority(2), 33);
    EXPECT_EQ(illustration.PayoffPriority(20), 20);
}

class DebtListActionsTest : public DebtEntryTest {
protected:
    // Every fixture test starts with rows 1 to 5 filled; later checks expect the names "Debt 1" to
    // "Debt 5".
    DebtListActionsTest() { FillRows(1, 5); }
    GridWindow window;
};

TEST_F(DebtListActionsTest, ClearAllAskedAndAnswered) {
    struct Case {
        const char* answer;
        bool cleared;
    };
    // Upper- and lower-case answers count alike, and the q and Esc typed before the y do not end
    // the prompt, so that case clears.
    for (const Case c : {Case{"N", false}, Case{"n", false}, Case{"q<Esc>y", true}, Case{"Y", true}}) {
        SCOPED_TRACE(c.answer);
        // Refilled on each pass because an earlier "Y" case has cleared the rows.
        FillRows(1, 5);
        illustration.SetTitle("Kept");
        reportOutdated = false;
        Keys(c.answer);
        ConfirmClearAllDebts(context, window);
        EXPECT_TRUE(machine.everShown("Are you sure you want to clear all debts? (Y/N)"));
        EXPECT_EQ(illustration.RowCount(), c.cleared ? 0 : 5);
        EXPECT_EQ(reportOutdated, c.cleared);
        // Clearing empties the debt rows but keeps the case's title.
        EXPECT_EQ(illustration.Title(), "Kept");
        EXPECT_EQ(ui.lastKey, 0);
    }
    // Cleared rows return to defaults, so row 7 again has priority 7.
    EXPECT_EQ(illustration.PayoffPriority(7), 7);
}

TEST_F(DebtListActionsTest, RemoveOneAsksInTheRemovalWindow) {
    struct Case {
        const char* keys;
        int rowsLeft;
    };
    // Only a filled row number confirmed with Enter removes a debt. 0, the empty row 9, Esc, and
    // Esc after typing 3 all leave five rows.
    const Case cases[] = {{"3<Enter>", 4}, {"0<Enter>", 5}, {"9<Enter>", 5}, {"<Esc>", 5}, {"3<Esc>", 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        FillRows(1, 5);
        // Rows 6..20 are reset so that 9 names an empty row and RowCount counts just the five.
        for (int row = 6; row <= 20; ++row) illustration.ResetRow(row);
        reportOutdated = false;
        const auto before = ui.screen.cells();
        Keys(c.keys);
        AskRemoveOneDebt(context, window);
        EXPECT_TRUE(machine.everShown("Which debt do you wish to remove:"));
        EXPECT_TRUE(machine.everShown(" Debt Removal "));
        EXPECT_EQ(illustration.RowCount(), c.rowsLeft);
        // The report is marked outdated only when a debt was actually removed.
        EXPECT_EQ(reportOutdated, c.rowsLeft != 5);
        EXPECT_EQ(ui.lastKey, 0);
        // When nothing is removed, every screen cell, including those under the removal window,
        // must be restored exactly.
        if (c.rowsLeft == 5) {
            EXPECT_EQ(ui.screen.cells(), before);
        }
    }
    // After removing debt 3: the old rows 4 and 5 are rows 3 and 4, shown so.
    EXPECT_EQ(Text(6, 15, 6), "Debt 4");
}

TEST_F(DebtListActionsTest, SqueezeRedrawsTheGridButLeavesTheReportAlone) {
    illustration.ResetRow(2);
    reportOutdated = false;
    SqueezeDebtList(context, window);
    // Row 2 was emptied, so Debt 3 to Debt 5 each move up one row, yet the report is not marked
    // outdated.
    EXPECT_EQ(Names(illustration, 5), (std::vector<std::string>{"Debt 1", "Debt 3", "Debt 4", "Debt 5", "-"}));
    EXPECT_FALSE(reportOutdated);
    EXPECT_EQ(Text(6, 14, 6), "Debt 3");
    EXPECT_EQ(Text(6, 17, 18), "        *         ");
}

TEST_F(DebtListActionsTest, MiscellaneousOptionsRunTheChosenEntry) {
    illustration.ResetRow(2);
    // Field 11 and its help topic are set so the test can show the menu restores both afterwards.
    ui.currentField = 11;
    ui.helpTopicTable[11] = 511;
    // Choosing 4 runs the squeeze, as the moved "Debt 3" in row 2 shows.
    Keys("4");
    RunMiscellaneousOptions(context, window);
    EXPECT_TRUE(machine.everShown(" Miscellaneous Options "));
    EXPECT_TRUE(machine.everShown("Squeeze All Debts         (Alt-S)"));
    EXPECT_EQ(illustration.DebtName(2), "Debt 3");
    EXPECT_EQ(ui.helpTopicTable[11], 511);
    EXPECT_EQ(ui.currentField, 11);
    EXPECT_EQ(ui.lastKey, 0);
}

TEST_F(DebtListActionsTest, MiscellaneousOptionsLeftWithoutChoiceDoNothing) {
    const auto before = illustration.CopyBlockOut();
    Keys("<Esc>");
    RunMiscellaneousOptions(context, window);
    // Leaving the menu with Esc must leave the block byte-identical.
    EXPECT_EQ(illustration.CopyBlockOut(), before);
    EXPECT_EQ(ui.lastKey, 0);
}

}  // namespace
}  // namespace quorvane::illustration
