// quorvane clients and quorvane import: the export round-trips exactly, and
// an import with any refused record writes nothing.
#include <gtest/gtest.h>

#include "cli/client_columns.h"
#include "cli/client_export.h"
#include "cli/command_error.h"
#include "cli/csv.h"
#include "cli_fixture.h"
#include "quorvane_test_clients.h"

namespace quorvane::cli::testing {
namespace {

// Adds a helper that saves the shared varied clients into the test folder.
class ExportImportTest : public CliTest {
protected:
    // Saves in the order VariedClients gives. The import test below expects five of them ("Added 5
    // clients").
    void SaveVariedClients() {
        for (const illustration::Illustration& client : VariedClients()) Save(client);
    }
};

// The clients are saved as bob, Bob, an empty name and M\x81ller. The listing is empty, Bob,
// Müller, bob, so it follows the client list's order and not save order. The code-page byte comes
// out as its UTF-8 bytes C3h BCh.
TEST_F(ExportImportTest, ListsNamesInTheClientListsOrder) {
    Save(MakeClient("bob", ThreeDebts()));
    Save(MakeClient("Bob", ThreeDebts()));
    Save(MakeClient("", ThreeDebts()));
    Save(MakeClient("M\x81ller", ThreeDebts()));  // u-umlaut in the code page
    EXPECT_EQ(Command({"clients"}).out, "\nBob\nM\xC3\xBCller\nbob\n");
}

// Exports to CSV, imports into a second, empty folder, and then requires the copy's JSON listing,
// its CSV listing and its data file size all to equal the original's.
TEST_F(ExportImportTest, CsvExportImportsIntoTheSameClients) {
    SaveVariedClients();
    const CommandRun json = Command({"clients", "--format", "json"});
    const CommandRun csv = Command({"clients", "--format", "csv", "--output", Path("clients.csv").string()});
    ASSERT_EQ(csv.exitCode, 0) << csv.err;

    quorvane::testing::TempFolder other;
    const std::vector<std::string> base{"quorvane", "--folder", other.path().string()};
    // `in` runs a command against the second folder. `Command` keeps running against the first, so
    // each pair of calls compares original and copy.
    auto in = [&](std::vector<std::string> words) {
        words.insert(words.begin(), base.begin(), base.end());
        return CommandWithoutFolder(words);
    };
    const CommandRun imported = in({"import", Path("clients.csv").string()});
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    EXPECT_EQ(imported.out, "Added 5 clients to " + (other.path() / "QUORVANE.DAT").string() + "\n");
    EXPECT_EQ(in({"clients", "--format", "json"}).out, json.out);
    EXPECT_EQ(in({"clients", "--format", "csv"}).out, ReadFile(Path("clients.csv")));

    // Records have a fixed size, so equal file sizes mean the same number of records was appended.
    EXPECT_EQ(ReadFile(other.path() / "QUORVANE.DAT").size(), ReadFile(Path("QUORVANE.DAT")).size());
    // The same report from the copy (the nameless client is the valid one).
    const CommandRun report = Command({"report", "--client", ""});
    ASSERT_EQ(report.exitCode, 0) << report.err;
    EXPECT_EQ(in({"report", "--client", ""}).out, report.out);
}

TEST_F(ExportImportTest, JsonHoldsEveryClientWhole) {
    Save(VariedClients().front());
    const std::string json = Command({"clients", "--format", "json"}).out;
    EXPECT_EQ(json, Golden("anne.json"));
}

// Amounts are written as the shortest text of the stored real: 18.0 gives "18" and 0.0 gives "0",
// never "18.00". 19.5618 keeps all four decimals.
TEST_F(ExportImportTest, AmountsAreTheShortestTextOfTheStoredReal) {
    EXPECT_EQ(RealText(12.34), "12.34");
    EXPECT_EQ(RealText(19.5618), "19.5618");
    EXPECT_EQ(RealText(18.0), "18");
    EXPECT_EQ(RealText(0.0), "0");
    EXPECT_EQ(RealText(999999.99), "999999.99");
}

struct Refusal {
    const char* label;
    std::string column;  // the column to change
    int line;            // in the record on this line: 2 and 3 are the first client's
    std::string value;
    std::string reason;  // expected after "line <line>: "
};

class ImportRefusalTest : public ExportImportTest, public ::testing::WithParamInterface<Refusal> {};

// Builds the file to import from a real export, so only the one changed field is wrong. Every case
// must give kInvalidClient, the record's line and reason after "no client was added", and a data
// file byte-for-byte as before.
TEST_P(ImportRefusalTest, OneBadRecordAddsNothing) {
    const Refusal& r = GetParam();
    Save(MakeClient("Already Saved", ThreeDebts()));
    // Captured before the import so that any appended record, even one from a valid client, shows
    // up as a difference.
    const std::string before = ReadFile(Path("QUORVANE.DAT"));

    // Two new clients, the first with two debts; the second record is spoilt.
    quorvane::testing::TempFolder source;
    {
        const platform::RecordFile file(source.path(), "QUORVANE.DAT", illustration::kIllustrationSize);
        for (const auto& client : {MakeClient("New One", {ThreeDebts()[0], ThreeDebts()[1]}),
                                   MakeClient("New Two", ThreeDebts())})
            ASSERT_TRUE(file.Append(client.CopyBlockOut()).ok());
    }
    const std::string exported =
        CommandWithoutFolder({"quorvane", "--folder", source.path().string(), "clients", "--format", "csv"}).out;
    ParsedCsv parsed = ParseCsv(exported);
    const CsvRecord header = parsed.records[0].fields;
    // std::find returns end() when the column name is absent, which makes `column` equal
    // header.size(). The ASSERT_LT then stops the test, naming the column.
    const auto column = std::find(header.begin(), header.end(), r.column) - header.begin();
    ASSERT_LT(static_cast<std::size_t>(column), header.size()) << r.column;
    parsed.records[static_cast<std::size_t>(r.line - 1)].fields[static_cast<std::size_t>(column)] = r.value;
    std::string spoilt;
    // Re-serialised with CsvLine so that every other field keeps the export's own quoting.
    for (const ParsedRecord& record : parsed.records) spoilt += CsvLine(record.fields);
    WriteFile(Path("import.csv"), spoilt);

    const CommandRun run = Command({"import", Path("import.csv").string()});
    EXPECT_EQ(run.exitCode, kInvalidClient);
    EXPECT_NE(run.err.find("no client was added:\nline " + std::to_string(r.line) + ": " + r.reason), std::string::npos)
        << run.err;
    EXPECT_EQ(ReadFile(Path("QUORVANE.DAT")), before);
}

const Refusal kRefusals[] = {
    {"letters_in_an_amount", "current_balance", 3, "12a", "current_balance: \"12a\" is not a number of the form 123.45"},
    {"not_a_number", "minimum_payment", 3, "12e", "minimum_payment: \"12e\" is not a number of the form 123.45"},
    {"negative_amount", "current_payment", 3, "-5.00", "current_payment: \"-5.00\" is not a number of the form 123.45"},
    {"beyond_the_real", "current_balance", 3, "1e39", "current_balance: \"1e39\" is larger than the record can hold"},
    {"name_beyond_the_record", "debt_name", 3, "A Debt Name Of 26 Letters!",
     "debt_name: is longer than the 25 characters the record holds"},
    {"client_name_beyond_the_record", "produced_for", 2, std::string(41, 'x'),
     "produced_for: is longer than the 40 characters the record holds"},
    {"empty_debt_name", "debt_name", 3, "", "debt_name: is empty"},
    {"row_out_of_range", "debt_row", 3, "21", "debt_row: \"21\" is not a row from 1 to 20"},
    {"row_twice", "debt_row", 3, "1", "debt_row: row 1 of this client is given twice"},
    {"priority_too_large", "payoff_priority", 3, "100", "payoff_priority: \"100\" is not a whole number from 0 to 99"},
    {"client_fields_differ", "title", 3, "Other", "title: differs from the client's first record on line 2"},
    {"bad_date", "start_date", 2, "13/01/93", "start_date: \"13/01/93\" is not a date: Month value out of range"},
    {"no_yes_no", "dollar_values", 2, "X", "dollar_values: \"X\" is not Y or N"},
};

// The label becomes the test name, so a failure names the refused case, such as
// Records/ImportRefusalTest.row_twice.
INSTANTIATE_TEST_SUITE_P(Records, ImportRefusalTest, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.label); });

// A name that is already saved is a client problem (kInvalidClient). A header that is not the
// export's is a file problem (kFileProblem). After both refusals the listing still holds only
// Anne.
TEST_F(ExportImportTest, RefusesASavedNameAndTextThatIsNotTheLayout) {
    Save(MakeClient("Anne", ThreeDebts()));
    WriteFile(Path("same.csv"), Command({"clients", "--format", "csv"}).out);
    const CommandRun again = Command({"import", Path("same.csv").string()});
    EXPECT_EQ(again.exitCode, kInvalidClient);
    EXPECT_NE(again.err.find("line 2: produced_for: a client named \"Anne\" is already saved"), std::string::npos)
        << again.err;

    WriteFile(Path("other.csv"), "name,balance\r\nVisa,100\r\n");
    const CommandRun other = Command({"import", Path("other.csv").string()});
    EXPECT_EQ(other.exitCode, kFileProblem);
    EXPECT_NE(other.err.find("line 1: the header is not the one the client export writes"), std::string::npos);
    EXPECT_EQ(Command({"clients"}).out, "Anne\n");
}

}  // namespace
}  // namespace quorvane::cli::testing
