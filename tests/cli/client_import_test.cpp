// quorvane import beyond the CSV layout: JSON by content, standard input,
// a byte-order mark, text that is not UTF-8 or holds characters the program
// cannot show, --dry-run, values longer or finer than the screens' fields,
// and the priorities ranked as the debt entry screen ranks them.
#include <gtest/gtest.h>

#include "cli/command_error.h"
#include "cli/csv.h"
#include "cli_fixture.h"
#include "illustration/priority_ranking.h"
#include "quorvane_test_clients.h"

namespace quorvane::cli::testing {
namespace {

// Import tests that build their files from real exports and then edit them as text.
class ImportTest : public CliTest {
protected:
    // The export of `clients` from a folder of their own.
    std::string ExportOf(const std::vector<illustration::Illustration>& clients, const std::string& format) {
        // A separate folder, so the export never includes clients the test has already saved in
        // its own folder.
        quorvane::testing::TempFolder source;
        const platform::RecordFile file(source.path(), "QUORVANE.DAT", illustration::kIllustrationSize);
        // EXPECT rather than ASSERT, because this helper returns a value; a failed append is
        // reported and the export still runs.
        for (const auto& client : clients) EXPECT_TRUE(file.Append(client.CopyBlockOut()).ok());
        return CommandWithoutFolder({"quorvane", "--folder", source.path().string(), "clients", "--format", format}).out;
    }

    // The default name ends in .txt, so the import must tell JSON from CSV by the content alone.
    CommandRun Import(const std::string& text, const std::string& name = "import.txt") {
        WriteFile(Path(name), text);
        return Command({"import", Path(name).string()});
    }
};

// Every text at the record's full length, amounts beyond the screens'
// fields, rates with many decimals: what the program can store.
illustration::Illustration LongAndFine() {
    // Each text is at its record limit: the 40-character name matches the produced_for limit in
    // the refusals, and the debt name below is exactly 25 characters. The produced-by text ends in
    // one byte above 7Fh, so a non-ASCII character must survive at the last position.
    illustration::Illustration client = MakeClient(std::string(40, 'N'), ThreeDebts());
    client.SetTitle(std::string(60, 'T'));
    client.SetProducedBy(std::string(39, 'B') + "\x82");
    client.SetRecordTag("v1.2");
    client.SetDebtName(1, "Twenty-five letters long!");
    // Many decimals and amounts too large for the screens check that import stores the exported
    // real exactly, not a rounded value.
    client.SetEffectiveInterestRate(1, 19.56181714614);
    client.SetCurrentBalance(2, 1234567.891);
    client.SetMinimumPayment(3, 123456.5);
    client.SetCurrentPayment(3, 123456.5);
    client.SetExtraPayment(0.001);
    client.SetPriorityMethod(illustration::kPriorityUserSpecified);
    return client;
}

// The same clients go round once as CSV and once as JSON. LongAndFine is appended last, so it is
// the last record read back below.
TEST_F(ImportTest, WhatTheExportWroteComesBackByteForByte) {
    std::vector<illustration::Illustration> clients = VariedClients();
    clients.push_back(LongAndFine());
    for (const std::string format : {"csv", "json"}) {
        SCOPED_TRACE(format);
        // Without this the second format's import would be refused, because its names are already
        // saved from the first round.
        std::filesystem::remove(Path("QUORVANE.DAT"));
        const std::string exported = ExportOf(clients, format);
        const CommandRun run = Import(exported, "clients." + format);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        // The re-export must equal the imported text byte for byte.
        EXPECT_EQ(Command({"clients", "--format", format}).out, exported);
        // The stored reals are the written ones, not the texts' nearest neighbours.
        const platform::RecordFile file(folder(), "QUORVANE.DAT", illustration::kIllustrationSize);
        const auto records = file.ReadAll();
        ASSERT_TRUE(records.ok());
        illustration::IllustrationBlock block{};
        // Only the first block.size() bytes of the record form the illustration block that
        // CopyBlockIn reads.
        std::copy_n(records.value().back().begin(), block.size(), block.begin());
        illustration::Illustration back;
        back.CopyBlockIn(block);
        // Compared with == on the doubles, so any rounding through the text would fail here.
        EXPECT_EQ(back.EffectiveInterestRate(1), LongAndFine().EffectiveInterestRate(1));
        EXPECT_EQ(back.ProducedFor(), LongAndFine().ProducedFor());
        EXPECT_EQ(back.Title(), LongAndFine().Title());
    }
}

// "-" reads standard input, here a JSON export with a byte-order mark in front. For one client the
// message says "client", not "clients".
TEST_F(ImportTest, ReadsStandardInputAndTellsJsonFromCsvByContent) {
    input = "\xEF\xBB\xBF" + ExportOf({MakeClient("Anne", ThreeDebts())}, "json");  // with a byte-order mark
    const CommandRun run = Command({"import", "-"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "Added 1 client to " + Path("QUORVANE.DAT").string() + "\n");

    // A CSV named .json is still CSV.
    const CommandRun csv = Import("\xEF\xBB\xBF" + ExportOf({MakeClient("Bob", ThreeDebts())}, "csv"), "bob.json");
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    EXPECT_EQ(Command({"clients"}).out, "Anne\nBob\n");
}

TEST_F(ImportTest, DryRunChecksAndWritesNothing) {
    const std::string exported = ExportOf({MakeClient("Anne", ThreeDebts()), MakeClient("Bob", ThreeDebts())}, "csv");
    WriteFile(Path("import.txt"), exported);
    // The dry run prints what it would add and how many clients, and it leaves the data file
    // alone.
    const CommandRun checked = Command({"import", "--dry-run", Path("import.txt").string()});
    EXPECT_EQ(checked.exitCode, 0) << checked.err;
    EXPECT_EQ(checked.out, Path("import.txt").string() + " can be imported: 2 clients would be added to " +
                               Path("QUORVANE.DAT").string() + " (nothing written)\n");
    std::filesystem::remove(Path("QUORVANE.DAT"));
    // With no data file, the dry run still succeeds and does not create one.
    EXPECT_EQ(Command({"import", "--dry-run", Path("import.txt").string()}).exitCode, 0);
    EXPECT_FALSE(std::filesystem::exists(Path("QUORVANE.DAT")));

    // A refused file is refused the same way.
    Save(MakeClient("Anne", ThreeDebts()));
    // Checks are the same as a real import: once Anne is saved, the dry run is refused with
    // kInvalidClient.
    const CommandRun refused = Command({"import", "--dry-run", Path("import.txt").string()});
    EXPECT_EQ(refused.exitCode, kInvalidClient);
    EXPECT_NE(refused.err.find("a client named \"Anne\" is already saved"), std::string::npos) << refused.err;
}

TEST_F(ImportTest, TextThatIsNotUtf8IsRefusedAsSuch) {
    // The find shows that the export writes the saved byte as C3h A9h. Replacing those five bytes
    // ("Caf" plus two) with "Caf\xE9" leaves a lone E9h byte.
    std::string latin1 = ExportOf({MakeClient("Caf\x82", ThreeDebts())}, "csv");
    const std::size_t at = latin1.find("Caf\xC3\xA9");
    latin1.replace(at, 5, "Caf\xE9");  // é as Latin-1 writes it
    const CommandRun run = Import(latin1);
    // Invalid UTF-8 is a file problem (kFileProblem). The message gives the line and column of the
    // first bad byte, and no data file is created.
    EXPECT_EQ(run.exitCode, kFileProblem);
    EXPECT_EQ(run.err, "quorvane: " + Path("import.txt").string() +
                           " is not UTF-8 text: line 2, column 31 holds the byte E9h (save the file as UTF-8)\n");
    EXPECT_FALSE(std::filesystem::exists(Path("QUORVANE.DAT")));
}

TEST_F(ImportTest, NamesACharacterTheProgramCannotShowOnce) {
    std::string csv = ExportOf({MakeClient("Anne", ThreeDebts())}, "csv");
    csv.replace(csv.find("Department Store"), 16, "Department \xE2\x82\xAC");  // the euro sign
    const CommandRun run = Import(csv);
    // The text is valid UTF-8, so this is a client problem (kInvalidClient), and the message names
    // the character once, with its code point.
    EXPECT_EQ(run.exitCode, kInvalidClient);
    EXPECT_EQ(run.err, "quorvane: " + Path("import.txt").string() + " is refused; no client was added:\n" +
                           "line 3, column 101: debt_name: the character \"\xE2\x82\xAC\" (U+20AC) has no form in "
                           "code page 437, the character set of the program's screen and files\n");

    std::string json = ExportOf({MakeClient("Anne", ThreeDebts())}, "json");
    // Six bytes is the length of "\"Anne\"". The JSON escape is decoded before the character
    // check, so an escaped control character is refused like a raw one.
    json.replace(json.find("\"Anne\""), 6, "\"Anne \\u0001\"");  // an escaped control character
    const CommandRun escaped = Import(json);
    EXPECT_NE(escaped.err.find("line 5, column 22: produced_for: the control character (U+0001) has no form"),
              std::string::npos)
        << escaped.err;
}

struct JsonShape {
    const char* label;
    // `to` is the replacement text, or the whole file when `from` is empty.
    std::string from, to;  // replaced in the export of one client; no `from`: `to` is the file
    std::string message;   // after "quorvane: <file> is refused; no client was added:\n"
};

class JsonShapeTest : public ImportTest, public ::testing::WithParamInterface<JsonShape> {};

// Every case is a file problem (kFileProblem), and the whole of standard error is compared,
// including the line and column.
TEST_P(JsonShapeTest, IsRefusedWithItsLine) {
    const JsonShape& c = GetParam();
    std::string json = ExportOf({MakeClient("Anne", ThreeDebts())}, "json");
    if (c.from.empty()) json = c.to;
    // When `from` is empty, find("") returns 0, so this assertion passes and the file is just
    // `to`.
    ASSERT_NE(json.find(c.from), std::string::npos);
    if (!c.from.empty()) json.replace(json.find(c.from), c.from.size(), c.to);
    const CommandRun run = Import(json);
    EXPECT_EQ(run.exitCode, kFileProblem);
    EXPECT_EQ(run.err, "quorvane: " + Path("import.txt").string() + " is refused; no client was added:\n" + c.message);
}

const JsonShape kShapes[] = {
    {"not_json", "\"title\": ", "\"title\" ", "line 4: a colon was expected after the name (column 13)\n"},
    {"unknown_name", "\"title\"", "\"heading\"", "line 4: \"heading\" is not a name of the client export (column 17)\n"},
    {"missing_name", "    \"title\": \"Debt Reduction Proposal\",\n", "", "line 2: a client has no \"title\" (column 3)\n"},
    {"number_as_text", "\"priority_method\": 10", "\"priority_method\": \"10\"",
     "line 15: \"priority_method\" is a string, not a number (column 25)\n"},
    {"debt_without_row", "{\"debt_row\": 1, ", "{", "line 24: a debt has no \"debt_row\" (column 7)\n"},
    {"not_an_array", "", "{\"clients\": []}\n", "line 1: the JSON is not an array of clients (column 1)\n"},
    {"cut_short", "", "[\n  {\"tag\": \"", "line 2: a string is not closed (column 12)\n"},
};

// As with the refusals, each label names its test.
INSTANTIATE_TEST_SUITE_P(Json, JsonShapeTest, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.label); });

// byRate uses method 1; typed swaps the priorities of rows 1 and 5; consolidation uses method 2
// with row 1 at priority 9. After import, the listing must equal an export in which only byRate's
// priorities are ranked by RankPriorities.
TEST_F(ImportTest, RanksThePrioritiesOfMethodsOneToNine) {
    // Highest rate first, with the priorities of the rows as typed.
    illustration::Illustration byRate = MakeClient("By Rate", FiveDebts());
    byRate.SetPriorityMethod(1);
    illustration::Illustration typed = MakeClient("Typed", FiveDebts());
    typed.SetPayoffPriority(1, 5);
    typed.SetPayoffPriority(5, 1);
    illustration::Illustration consolidation = Consolidation("Consolidation");
    consolidation.SetPriorityMethod(2);
    consolidation.SetPayoffPriority(1, 9);
    ASSERT_EQ(Import(ExportOf({byRate, typed, consolidation}, "csv")).exitCode, 0);

    illustration::Illustration ranked = byRate;
    ASSERT_TRUE(illustration::RankPriorities(ranked));  // the export's priorities were not ranked
    const std::string want = ExportOf({ranked, typed, consolidation}, "json");
    EXPECT_EQ(Command({"clients", "--format", "json"}).out, want);

    // The comparison's marked row is the report's plan.
    const CommandRun compare = Command({"compare", "--client", "By Rate", "--format", "csv"});
    const CommandRun summary = Command({"report", "--client", "By Rate", "--format", "summary-csv"});
    ASSERT_EQ(compare.exitCode, 0) << compare.err;
    ASSERT_EQ(summary.exitCode, 0) << summary.err;
    std::string own, planned;
    for (const ParsedRecord& row : ParseCsv(compare.out).records)
        if (row.fields[6] == "Y") own = row.fields[3];  // total_interest
    for (const ParsedRecord& row : ParseCsv(summary.out).records)
        if (row.fields[0] == "TOTAL") planned = row.fields[7];  // plan_interest
    // Checks that a row marked Y was found, so the equality below does not pass on two empty
    // strings.
    EXPECT_FALSE(own.empty());
    EXPECT_EQ(own, planned);
}

}  // namespace
}  // namespace quorvane::cli::testing
