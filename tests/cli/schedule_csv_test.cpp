// The schedule and summary as CSV: golden files, and every figure against
// the schedule of the report made for the same client.
#include <gtest/gtest.h>

#include <map>
#include <regex>

#include "cli/csv.h"
#include "cli_fixture.h"

namespace quorvane::cli::testing {
namespace {

class ScheduleCsvTest : public CliTest {
protected:
    std::string Csv(const illustration::Illustration& client, const std::string& format) {
        // Removing the client file first means each call saves just this client, even when a test
        // calls Csv several times.
        std::filesystem::remove(Path("QUORVANE.DAT"));
        Save(client);
        const CommandRun run = Command({"report", "--client", client.ProducedFor(), "--format", format});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return run.out;
    }
    // The report is limited to the schedule pages and uses ISO dates, so its lines can be matched
    // against the CSV's date column.
    std::string Report(const std::string& name) {
        return Command({"report", "--client", name, "--date-format", "YYYY-MM-DD", "--pages", "schedule"}).out;
    }
};

std::string Golden(const std::string& name) { return ReadFile(std::filesystem::path(QUORVANE_TEST_DATA) / name); }

// Keeps only each record's fields, dropping line numbers; a parse error is not checked here.
std::vector<CsvRecord> Records(const std::string& csv) {
    std::vector<CsvRecord> records;
    for (const ParsedRecord& record : ParseCsv(csv).records) records.push_back(record.fields);
    return records;
}

// Splits on CRLF; any text after the last CRLF is dropped.
std::vector<std::string> ReportLines(const std::string& report) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = report.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(report.substr(start, end - start));
    return lines;
}

// "1,234.56" -> "1234.56", as the CSV writes amounts.
std::string Plain(std::string figure) {
    std::erase(figure, ',');
    std::erase(figure, ' ');
    return figure;
}

// std::stod throws if the figure is not a number, which fails the test.
double Number(const std::string& text) { return std::stod(Plain(text)); }

TEST_F(ScheduleCsvTest, PayoffMatrixMatchesItsGoldenFiles) {
    const illustration::Illustration client = MakeClient("Anne", ThreeDebts());
    EXPECT_EQ(Csv(client, "csv"), Golden("payoff_three_debts_schedule.csv"));
    EXPECT_EQ(Csv(client, "summary-csv"), Golden("payoff_three_debts_summary.csv"));
}

TEST_F(ScheduleCsvTest, ConsolidationMatchesItsGoldenFiles) {
    const illustration::Illustration client = Consolidation("Bob");
    EXPECT_EQ(Csv(client, "csv"), Golden("consolidation_schedule.csv"));
    EXPECT_EQ(Csv(client, "summary-csv"), Golden("consolidation_summary.csv"));
}

// ISO dates carry the century of the two-digit year: 00..68 in the 2000s.
TEST_F(ScheduleCsvTest, DatesFromTwoDigitYearsFallInTheirCentury) {
    // Each start date must come back as the first CSV row: payment 1 on that date, with 27 and 68
    // read as 2000s and 98 as 1900s.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"01/31/27", "1,2027-01-31,"}, {"06/30/98", "1,1998-06-30,"}, {"12/15/68", "1,2068-12-15,"}};
    for (const auto& [start, firstRow] : cases) {
        SCOPED_TRACE(start);
        const std::string csv = Csv(MakeClient("Start " + start, ThreeDebts(), start), "csv");
        EXPECT_NE(csv.find("\r\n" + firstRow), std::string::npos);
    }
    // Counting months from January 31, 2027, the February 2028 row must fall on the 29th, since
    // 2028 is a leap year.
    const std::string leap = Csv(MakeClient("Leap", ThreeDebts(), "01/31/27"), "csv");
    EXPECT_NE(leap.find(",2028-02-29,"), std::string::npos);
}

TEST_F(ScheduleCsvTest, ConsolidationFiguresAgreeWithTheReportSchedule) {
    const std::string csv = Csv(Consolidation("Bob"), "csv");
    // "PMT #  date  payment  interest  principal  balance" rows of the report.
    const std::regex row(R"(^\s*(\d+)\s+(\d{4}-\d\d-\d\d)\s+([-\d,.]+)\s+([-\d,.]+)\s+([-\d,.]+)\s+([-\d,.]+)\s*$)");
    std::vector<CsvRecord> fromReport;
    for (const std::string& line : ReportLines(Report("Bob"))) {
        std::smatch m;
        if (std::regex_match(line, m, row))
            fromReport.push_back({m[1], m[2], "CONSOLIDATION", Plain(m[3]), Plain(m[4]), Plain(m[5]), Plain(m[6])});
    }
    std::vector<CsvRecord> records = Records(csv);
    ASSERT_FALSE(records.empty());
    // Drops the CSV header so that only schedule rows are compared.
    records.erase(records.begin());
    // More than twelve rows makes sure the comparison spans more than one year.
    ASSERT_GT(fromReport.size(), 12u);
    EXPECT_EQ(records, fromReport);
}

TEST_F(ScheduleCsvTest, PayoffFiguresAgreeWithTheReportMatrix) {
    const illustration::Illustration client = MakeClient("Anne", ThreeDebts());
    const std::string csv = Csv(client, "csv");
    // Month by month: the date column (date and total payment, 20
    // characters), then 19 characters per debt in payoff order: payment
    // and balance, " PAID OFF" in the payoff month, blanks afterwards.
    const std::regex dated(R"(\d{4}-\d\d-\d\d)");
    // Each (ISO date, debt name) pair maps to the payment and the balance shown in the report.
    std::map<std::pair<std::string, std::string>, std::pair<double, double>> fromReport;  // (date, debt)
    int months = 0;
    for (const std::string& line : ReportLines(Report("Anne"))) {
        std::smatch m;
        // Skips lines without an ISO date and the year-end total lines.
        if (!std::regex_search(line, m, dated) || line.find("YR END") != std::string::npos) continue;
        const std::size_t at = static_cast<std::size_t>(m.position(0));
        // Only lines whose first non-blank text is the date are month rows.
        if (line.substr(0, at).find_first_not_of(' ') != std::string::npos) continue;
        ++months;
        for (int p = 0; p < 3; ++p) {
            // For example, the second debt (p = 1) starts 39 characters after the date.
            const std::string cell = line.substr(at + 20 + 19 * static_cast<std::size_t>(p), 19);
            if (cell.find_first_not_of(' ') == std::string::npos) continue;
            const bool paidOff = cell.find("PAID OFF") != std::string::npos;
            // Matrix column p is named after ThreeDebts()[p], which assumes the three debts are
            // paid off in the order they are listed.
            fromReport[{m.str(0), ThreeDebts()[static_cast<std::size_t>(p)].name}] = {
                Number(cell.substr(0, 10)), paidOff ? 0.0 : Number(cell.substr(10))};
        }
    }
    ASSERT_GT(months, 12);

    // Running balances start from each debt's opening balance and are carried from one CSV row to
    // the next.
    std::map<std::string, double> balance;
    for (const Debt& debt : ThreeDebts()) balance[debt.name] = debt.balance;
    std::size_t compared = 0;
    const std::vector<CsvRecord> records = Records(csv);
    for (std::size_t i = 1; i < records.size(); ++i) {
        const CsvRecord& r = records[i];
        SCOPED_TRACE(r[0] + " " + r[2]);
        const auto shown = fromReport.find({r[1], r[2]});
        // Every CSV row must have a cell in the report.
        ASSERT_NE(shown, fromReport.end());
        const double payment = Number(r[3]), interest = Number(r[4]), principal = Number(r[5]), after = Number(r[6]);
        EXPECT_DOUBLE_EQ(payment, shown->second.first);
        EXPECT_DOUBLE_EQ(after, shown->second.second);
        // The interest is what carries the report's previous balance to this one.
        EXPECT_NEAR(balance[r[2]] + interest - payment, after, 0.005);
        // Principal must be the payment less the interest, to within half a cent.
        EXPECT_NEAR(principal, payment - interest, 0.005);
        balance[r[2]] = after;
        ++compared;
    }
    // Since every CSV row found its cell, equal counts also mean no report cell lacks a CSV row.
    EXPECT_EQ(compared, fromReport.size());
}

TEST(CsvTest, QuotesWhatNeedsQuotingAndReadsItBack) {
    // The comma, the quotes and the CRLF each force quoting, and embedded quotes are doubled. The
    // empty last field stays bare, and the line ends in CRLF.
    const CsvRecord fields{"plain", "with, comma", "say \"hi\"", "two\r\nlines", ""};
    const std::string line = CsvLine(fields);
    EXPECT_EQ(line, "plain,\"with, comma\",\"say \"\"hi\"\"\",\"two\r\nlines\",\r\n");
    const ParsedCsv parsed = ParseCsv(line + "next,record\n");
    ASSERT_FALSE(parsed.error);
    ASSERT_EQ(parsed.records.size(), 2u);
    EXPECT_EQ(parsed.records[0].fields, fields);
    EXPECT_EQ(parsed.records[1].line, 3);  // the quoted line end counts
}

TEST(CsvTest, RefusesWhatIsNotCsv) {
    EXPECT_EQ(ParseCsv("a,\"open\nb").error.value_or(""), "a quoted field is not closed");
    const ParsedCsv stray = ParseCsv("a,b\nc,\"x\"y\n");
    EXPECT_EQ(stray.error.value_or(""), "text after the closing quote of a field");
    // The error is reported on the line of the faulty field, not on the first line.
    EXPECT_EQ(stray.errorLine, 2);
}

TEST(CsvTest, AmountsHaveTwoDecimalsAndNoSeparators) {
    EXPECT_EQ(CsvAmount(1234567.891), "1234567.89");
    // 2.675 has no exact binary form and is stored a little below 2.675, yet it must still round
    // up to 2.68.
    EXPECT_EQ(CsvAmount(2.675), "2.68");
    // A negative amount that rounds to zero is written without a minus sign.
    EXPECT_EQ(CsvAmount(-0.001), "0.00");
    EXPECT_EQ(CsvAmount(-12.5), "-12.50");
}

}  // namespace
}  // namespace quorvane::cli::testing
