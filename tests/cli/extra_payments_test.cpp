// What an extra monthly payment buys, against the comparison of payoff
// orders run on a client whose Extra Payment was raised by hand.
#include <gtest/gtest.h>

#include <memory>

#include "charts/plan_charts.h"
#include "cli/extra_payments.h"
#include "cli/paper_choice.h"
#include "cli_fixture.h"

namespace quorvane::cli::testing {
namespace {

// ReadExtraAmounts takes a comma-separated list, ignores spaces around each entry and accepts at
// most two decimals. It rejects empty text, an empty entry, a minus sign, three decimals, a
// trailing dot, words, exponent notation and the seven-digit 1234567.
TEST(ReadExtraAmounts, TakesAListOfAmountsInCents) {
    const auto read = ReadExtraAmounts(" 0, 50 ,100.5,250.25");
    ASSERT_TRUE(std::holds_alternative<std::vector<double>>(read));
    EXPECT_EQ(std::get<std::vector<double>>(read), (std::vector<double>{0.0, 50.0, 100.5, 250.25}));
    // Each rejected text must give a CommandError; the streamed text names the case that failed.
    for (const char* bad : {"", "50,,100", "-5", "1.234", "100.", "ten", "1e3", "1234567"})
        EXPECT_TRUE(std::holds_alternative<CommandError>(ReadExtraAmounts(bad))) << bad;
}

// Each test starts from the five-debt client Anne and a new PayoffPlan, which both comparisons use
// through *plan.
class ExtraPaymentsTest : public CliTest {
protected:
    illustration::Illustration client = MakeClient("Anne", FiveDebts());
    std::unique_ptr<analysis::PayoffPlan> plan = std::make_unique<analysis::PayoffPlan>();
};

// Each row is checked by redoing its work by hand. The test raises the client's extra payment by
// the row's amount and runs ComparePayoffOrders. The row's cheapest must then match the first
// outcome of that list, and its own must match the outcome marked own.
TEST_F(ExtraPaymentsTest, EachAmountIsTheComparisonOfAClientWithThatMuchMoreExtraPayment) {
    const std::vector<double> amounts{0.0, 50.0, 100.0, 250.0};
    const auto found = CompareExtraPayments(client, amounts, *plan);
    ASSERT_TRUE(std::holds_alternative<ExtraPayments>(found));
    const ExtraPayments& payments = std::get<ExtraPayments>(found);
    ASSERT_EQ(payments.rows.size(), amounts.size());
    // With an extra of 0, the first row's own plan saves exactly nothing against the own plan.
    EXPECT_EQ(payments.SavedAgainstOwnPlan(payments.rows[0].own), 0.0);
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        illustration::Illustration raised = client;
        // The amount is added to the client's existing Extra Payment, so an extra of 30 with an
        // amount of 50 compares the client at 80.
        raised.SetExtraPayment(client.ExtraPayment() + amounts[i]);
        // std::get throws if the raised client fails to compare, which ends the test.
        const auto orders = std::get<std::vector<MethodOutcome>>(ComparePayoffOrders(raised, *plan));
        const ExtraOutcome& row = payments.rows[i];
        EXPECT_EQ(row.cheapest.method, orders.front().method) << amounts[i];
        EXPECT_EQ(row.cheapest.totalInterest, orders.front().totalInterest) << amounts[i];
        for (const MethodOutcome& outcome : orders) {
            if (outcome.own) {
                EXPECT_EQ(row.own.totalInterest, outcome.totalInterest) << amounts[i];
            }
        }
        // No order can cost more interest than the client's own.
        EXPECT_LE(row.cheapest.totalInterest, row.own.totalInterest);
        // Amounts rise row by row, so the own plan's interest must strictly fall and its months
        // must never grow. Row 0 has no row before it.
        if (i > 0) {
            EXPECT_LT(row.own.totalInterest, payments.rows[i - 1].own.totalInterest) << amounts[i];
            EXPECT_LE(row.own.months, payments.rows[i - 1].own.months) << amounts[i];
        }
    }
}

TEST_F(ExtraPaymentsTest, TextAndCsvGiveTheDebtFreeDateMonthsAndSavings) {
    Save(client);
    const CommandRun csv = Command({"compare", "--client", "Anne", "--extra", "0,100", "--format", "csv"});
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    // The expected figures come from the library with the same amounts, so the command's output is
    // checked against them rather than against fixed numbers.
    const auto payments = std::get<ExtraPayments>(CompareExtraPayments(client, {0.0, 100.0}, *plan));
    const MethodOutcome& own = payments.rows[1].own;
    // The own row for 100 gives the amount with two decimals, "own", the method number and its
    // text, the debt-free date and the months. The interest columns are left unchecked.
    const std::string ownRow = "100.00,own," + std::to_string(own.method) + "," +
                               std::string(illustration::PriorityMethodText(own.method)) + "," +
                               charts::PaymentDateText(client, own.months) + "," + std::to_string(own.months) + ",";
    // A result of 0 from rfind means the output starts with the header, and the header ends in
    // CRLF.
    EXPECT_EQ(csv.out.rfind("extra,plan,method,priority_method,debt_free,months,total_interest,interest_saved\r\n", 0), 0u);
    EXPECT_NE(csv.out.find(ownRow), std::string::npos) << csv.out;
    EXPECT_NE(csv.out.find("0.00,own,"), std::string::npos);
    // Five line ends: the header and four record lines for the two amounts.
    EXPECT_EQ(std::count(csv.out.begin(), csv.out.end(), '\n'), 5);

    // Without --format the output is text. Its 100 row shows the same saving as the row computed
    // next to a 0 row above, although 0 is not among this run's amounts.
    const CommandRun text = Command({"compare", "--client", "Anne", "--extra", "100"});
    ASSERT_EQ(text.exitCode, 0) << text.err;
    EXPECT_NE(text.out.find(charts::AmountText(payments.SavedAgainstOwnPlan(own))), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("cheapest: " + std::string(illustration::PriorityMethodText(payments.rows[1].cheapest.method))),
              std::string::npos)
        << text.out;
}

// A given paper wins over any locale. Without one, empty, C, C.UTF-8, POSIX, en_US and en_CA give
// Letter, while de_DE and en_GB give A4. Only the width is compared.
TEST(ChoosePaper, TheOptionThenTheLocaleThenLetter) {
    const struct {
        const char* given;
        const char* locale;
        double width;
    } cases[] = {{"a4", "en_US.UTF-8", charts::kA4.width},  {"letter", "de_DE.UTF-8", charts::kLetter.width},
                 {"", "", charts::kLetter.width},           {"", "C", charts::kLetter.width},
                 {"", "C.UTF-8", charts::kLetter.width},    {"", "POSIX", charts::kLetter.width},
                 {"", "en_US.UTF-8", charts::kLetter.width}, {"", "en_CA", charts::kLetter.width},
                 {"", "de_DE.UTF-8", charts::kA4.width},    {"", "en_GB.UTF-8", charts::kA4.width}};
    for (const auto& c : cases)
        EXPECT_EQ(ChoosePaper(c.given, c.locale).width, c.width) << "'" << c.given << "' '" << c.locale << "'";
}

}  // namespace
}  // namespace quorvane::cli::testing
