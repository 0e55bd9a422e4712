// quorvane compare: each method's row against the summary of the report
// made with that method, the client's own method marked, the cheapest first.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "cli/client_report.h"
#include "cli/command_error.h"
#include "cli/csv.h"
#include "cli/payoff_comparison.h"
#include "cli_fixture.h"
#include "illustration/priority_ranking.h"
#include "numbers/numbers.h"

namespace quorvane::cli::testing {
namespace {

// The figures read back from the text of one ASCII report.
struct ReportSummary {
    int months = 0;
    std::string interestPaid;   // as the title of "Proposed Debt Payoff Plan" shows it
    std::string interestSaved;
};

// Months: the distinct payment dates of the schedule (format YYYY-MM-DD,
// one strip for up to five debts); interest from the plan table's title.
ReportSummary SummaryOfReport(illustration::Illustration client) {
    // The date regex below matches only the dates this format prints. Working on a copy leaves the
    // caller's client unchanged.
    client.SetDateFormat(15);
    ReportMaker maker(config::PrintParameters{});
    // std::get throws if the report is not text, so a failed report stops the test.
    auto report = maker.AsciiReport(client);
    const std::string& text = std::get<std::string>(report);
    ReportSummary summary;
    // A std::set counts each payment date once, however many times it is printed across debts or
    // strips. For example, a plan paid over 30 months gives 30.
    std::set<std::string> dates;
    const std::regex date(R"(\d{4}-\d\d-\d\d)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), date); it != std::sregex_iterator(); ++it)
        dates.insert(it->str());
    summary.months = static_cast<int>(dates.size());
    std::smatch m;
    // Amounts are captured as printed, with commas and minus signs. If the title is not found,
    // both strings stay empty and the comparisons fail.
    const std::regex title(R"(Proposed Debt Payoff Plan   Int\. Paid: ([-\d,.]+)   Int\. Saved: ([-\d,.]+))");
    if (std::regex_search(text, m, title)) summary.interestPaid = m[1], summary.interestSaved = m[2];
    return summary;
}

// Covers method 1 on five debts, method 8 with an extra payment and the minimum payment off,
// swapped user priorities, and a consolidation with method 2.
std::vector<illustration::Illustration> SeveralClients() {
    illustration::Illustration fiveByRate = MakeClient("Five", FiveDebts());
    fiveByRate.SetPriorityMethod(1);
    illustration::Illustration extra = MakeClient("Extra", ThreeDebts());
    extra.SetExtraPayment(50.00);
    extra.SetUseMinimumPayment(false);
    extra.SetPriorityMethod(8);
    illustration::Illustration userOrder = MakeClient("User", ThreeDebts());
    userOrder.SetPayoffPriority(1, 3);
    userOrder.SetPayoffPriority(3, 1);
    illustration::Illustration consolidation = Consolidation("Consolidation");
    consolidation.SetPriorityMethod(2);
    return {fiveByRate, extra, userOrder, consolidation};
}

// Every method gets exactly one outcome (10 in all). Each outcome must agree with a full report
// made under that method, only the client's own method may be marked, and outcomes must be sorted
// by interest rounded to cents.
TEST(PayoffComparisonTest, EachMethodAgreesWithTheSummaryOfItsReport) {
    // One plan is reused for every client and method.
    auto plan = std::make_unique<analysis::PayoffPlan>();
    for (const illustration::Illustration& client : SeveralClients()) {
        SCOPED_TRACE(client.ProducedFor());
        const auto outcomes = std::get<std::vector<MethodOutcome>>(ComparePayoffOrders(client, *plan));
        ASSERT_EQ(outcomes.size(), 10u);
        int marked = 0;
        for (const MethodOutcome& outcome : outcomes) {
            SCOPED_TRACE(outcome.method);
            const ReportSummary summary = SummaryOfReport(WithPriorityMethod(client, outcome.method));
            EXPECT_EQ(outcome.months, summary.months);
            // Both values are formatted as the report prints them, so agreement is checked at
            // printed precision.
            EXPECT_EQ(numbers::FormatNumber(outcome.totalInterest, 1, 2), summary.interestPaid);
            EXPECT_EQ(numbers::FormatNumber(outcome.interestSaved, 1, 2), summary.interestSaved);
            EXPECT_EQ(outcome.own, outcome.method == client.PriorityMethod());
            marked += outcome.own ? 1 : 0;
        }
        EXPECT_EQ(marked, 1);
        // Rounding to cents means outcomes that differ by under a cent count as equal and may come
        // in either order.
        EXPECT_TRUE(std::is_sorted(outcomes.begin(), outcomes.end(), [](const auto& a, const auto& b) {
            return numbers::RoundCents(a.totalInterest) < numbers::RoundCents(b.totalInterest);
        }));
    }
}

// The payoff order lists debts by the month each is paid off, not by the method's ranking.
TEST(PayoffComparisonTest, PayoffOrderFollowsThePayoffMonths) {
    auto plan = std::make_unique<analysis::PayoffPlan>();
    const auto outcomes =
        std::get<std::vector<MethodOutcome>>(ComparePayoffOrders(MakeClient("Anne", ThreeDebts()), *plan));
    for (const MethodOutcome& outcome : outcomes) {
        if (outcome.method == 2) {  // smallest debt first
            EXPECT_EQ(outcome.payoffOrder, (std::vector<std::string>{"Gold Card", "Department Store", "Furniture"}));
        }
        if (outcome.method == 3) {  // largest debt first
            EXPECT_EQ(outcome.payoffOrder.front(), "Gold Card");  // still the quickest at its own payment
        }
    }
}

class CompareCommandTest : public CliTest {};

// The comma in the name means the CSV export must quote it for `--csv` to read it back. Eleven
// records are the header plus one row per method.
TEST_F(CompareCommandTest, CsvRowsForASavedClientAndForAClientExport) {
    illustration::Illustration client = MakeClient("Anne, Jr.", FiveDebts());
    client.SetPriorityMethod(4);
    // Method 4 is saved with its priorities ranked, as a client saved from the debt entry screen
    // would be.
    illustration::RankPriorities(client);  // as the debt entry screen leaves them
    Save(client);
    const CommandRun saved = Command({"compare", "--client", "Anne, Jr.", "--format", "csv"});
    ASSERT_EQ(saved.exitCode, 0) << saved.err;
    const ParsedCsv parsed = ParseCsv(saved.out);
    ASSERT_EQ(parsed.records.size(), 11u);
    EXPECT_EQ(parsed.records[0].fields,
              (CsvRecord{"method", "priority_method", "months", "total_interest", "interest_saved", "payoff_order", "own",
                         "refused"}));
    int own = 0;
    for (std::size_t i = 1; i < parsed.records.size(); ++i) {
        const CsvRecord& row = parsed.records[i].fields;
        if (row[6] == "Y") {
            ++own;
            EXPECT_EQ(row[0], "4");
            EXPECT_EQ(row[1], "Smallest Minimum Payment First");
        }
    }
    EXPECT_EQ(own, 1);

    // The same client from its export gives the same comparison.
    WriteFile(Path("anne.csv"), Command({"clients", "--format", "csv"}).out);
    // Comparing a client from its CSV export must give output byte-equal to comparing the saved
    // client.
    const CommandRun fromCsv = Command({"compare", "--csv", Path("anne.csv").string(), "--format", "csv"});
    EXPECT_EQ(fromCsv.exitCode, 0) << fromCsv.err;
    EXPECT_EQ(fromCsv.out, saved.out);

    // In the text form the own method's line starts with "* ".
    const CommandRun text = Command({"compare", "--client", "Anne, Jr."});
    EXPECT_NE(text.out.find("* Smallest Minimum Payment First"), std::string::npos) << text.out;
}

// Priorities that clash make only the User Specified row refused. The command still exits 0, and
// the refused row, with empty figures, is the last of the eleven.
TEST_F(CompareCommandTest, ClashingTypedPrioritiesRefuseOnlyTheUsersRow) {
    illustration::Illustration client = MakeClient("Anne", FiveDebts());
    client.SetPayoffPriority(3, 1);  // rows 1 and 3 both first
    Save(client);
    const CommandRun text = Command({"compare", "--client", "Anne"});
    ASSERT_EQ(text.exitCode, 0) << text.err;
    EXPECT_NE(text.out.find("* User Specified                    refused: Debt #1 and Debt #3 both have the same "
                            "priority of 1.\n"),
              std::string::npos)
        << text.out;

    const CommandRun csv = Command({"compare", "--client", "Anne", "--format", "csv"});
    const ParsedCsv parsed = ParseCsv(csv.out);
    ASSERT_EQ(parsed.records.size(), 11u);
    EXPECT_EQ(parsed.records.back().fields,
              (CsvRecord{"10", "User Specified", "", "", "", "", "Y", "Debt #1 and Debt #3 both have the same priority of 1."}));
    // `i + 1 < size` skips the last row, the refused one; every other row must have an empty
    // refused column.
    for (std::size_t i = 1; i + 1 < parsed.records.size(); ++i) EXPECT_EQ(parsed.records[i].fields[7], "");

    // Debts that no order can pay are still refused as a whole.
    illustration::Illustration unpayable = MakeClient("Bob", ThreeDebts());
    // With the second debt's balance set to zero, the whole comparison fails with kInvalidClient
    // instead of refusing a single row.
    unpayable.SetCurrentBalance(2, 0.0);
    Save(unpayable);
    EXPECT_EQ(Command({"compare", "--client", "Bob"}).exitCode, kInvalidClient);
}

}  // namespace
}  // namespace quorvane::cli::testing
