// quorvane report: the same bytes as the ASCII File destination of the print
// settings screen, the client's print settings and their overrides, and
// one file per client with --all.
#include <gtest/gtest.h>

#include <memory>

#include "analysis/report_generation.h"
#include "cli/command_output.h"
#include "cli/command_error.h"
#include "cli_fixture.h"
#include "config/model/configuration.h"
#include "output/output_context.h"
#include "output/print_settings_screen.h"
#include "platform/scripted_platform.h"
#include "ui/ui.h"

namespace quorvane::cli::testing {
namespace {

// The file the print settings screen writes for the client: destination
// "ASCII File", F4, on the scripted platform.
std::string ScreenAsciiFile(illustration::Illustration client, const std::filesystem::path& file,
                            const config::Configuration& configuration = {}) {
    // The screen's output path runs on a scripted platform with a fresh report workspace for each
    // call.
    platform::ScriptedPlatform machine;
    ui::Ui ui{machine};
    auto workspace = std::make_unique<analysis::ReportWorkspace>();
    bool outdated = true;
    std::string fileName = file.string();
    // The client is taken by value, so setting the destination here leaves the caller's client
    // unchanged.
    client.SetPrintDestination(3);
    output::OutputContext context{ui, client, *workspace, configuration, outdated, fileName};
    // ProduceOutput writes to fileName; the file is then read back as the bytes the screen
    // produced.
    output::ProduceOutput(context);
    return ReadFile(file);
}

// Builds three header lines, the last one empty, and 8 lines per inch. It stores them both in the
// record, whose bytes become QUORVANE.CFG, and in printing, which the screen path receives
// directly. This keeps both sides on the same settings.
config::Configuration ConfigurationWithHeader() {
    config::Configuration configuration;
    config::PrintParameters parameters = configuration.record.printParameters();
    parameters.headerLines = {"Quorvane Financial Services", "12 Harbour Road", ""};
    parameters.use8LinesPerInch = true;
    configuration.record.setPrintParameters(parameters);
    configuration.printing = parameters;
    return configuration;
}

class ReportCommandTest : public CliTest {};

struct SameBytesCase {
    const char* label;
    illustration::Illustration client;
};

// The four cases cover a payoff plan, a consolidation, a summary in dollars and a fiscal
// cumulative plan with another date format. All of them are saved before any command runs, so each
// lookup sees all four clients.
TEST_F(ReportCommandTest, WritesTheBytesOfTheScreensAsciiFile) {
    illustration::Illustration summaryOnly = MakeClient("Summary Only", ThreeDebts());
    summaryOnly.SetPagesToPrint(3);
    summaryOnly.SetDollarValues(true);
    illustration::Illustration fiscal = MakeClient("Fiscal Cumulative", FiveDebts(), "01/31/99");
    fiscal.SetYearlyBasis(2);
    fiscal.SetCumulativeValues(true);
    fiscal.SetDateFormat(17);
    const SameBytesCase cases[] = {
        {"five debts", MakeClient("Anne Jones", FiveDebts())},
        {"consolidation", Consolidation("Bob Smith")},
        {"summary only, dollars", summaryOnly},
        {"fiscal, cumulative, MMM YYYY", fiscal},
    };
    for (const SameBytesCase& c : cases) Save(c.client);
    for (const SameBytesCase& c : cases) {
        SCOPED_TRACE(c.label);
        const CommandRun run = Command({"report", "--client", c.client.ProducedFor()});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        // The command's standard output must equal the screen's ASCII file byte for byte.
        EXPECT_EQ(run.out, ScreenAsciiFile(c.client, Path("screen.txt")));
    }
}

TEST_F(ReportCommandTest, UsesTheConfigurationsHeaderLinesAndPageLength) {
    const config::Configuration configuration = ConfigurationWithHeader();
    // Writes the raw record bytes into the test folder, where the command reads them as its
    // configuration.
    WriteFile(Path("QUORVANE.CFG"),
              std::string(configuration.record.bytes.begin(), configuration.record.bytes.end()));
    const illustration::Illustration client = MakeClient("Anne Jones", FiveDebts());
    Save(client);
    const CommandRun run = Command({"report", "--client", "Anne Jones", "--output", Path("cli.txt").string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // With --output the report goes to the file, and standard output stays empty.
    EXPECT_EQ(run.out, "");
    const std::string written = ReadFile(Path("cli.txt"));
    EXPECT_NE(written.find("Quorvane Financial Services"), std::string::npos);
    EXPECT_EQ(written, ScreenAsciiFile(client, Path("screen.txt"), configuration));
}

TEST_F(ReportCommandTest, OverridesReplaceTheClientsPrintSettings) {
    const illustration::Illustration client = MakeClient("Anne Jones", FiveDebts());
    Save(client);
    illustration::Illustration overridden = client;
    overridden.SetPagesToPrint(2);
    overridden.SetDollarValues(true);
    overridden.SetCumulativeValues(true);
    overridden.SetYearlyBasis(2);
    overridden.SetDateFormat(15);
    // Each option stands for a client setting made above: --pages schedule for pages 2, --basis
    // Fiscal for yearly basis 2, and yyyy-mm-dd for date format 15.
    const CommandRun run = Command({"report", "--client", "Anne Jones", "--pages", "schedule", "--dollars", "yes",
                             "--cumulative", "y", "--basis", "Fiscal", "--date-format", "yyyy-mm-dd"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, ScreenAsciiFile(overridden, Path("screen.txt")));
    // The second run spells the basis in lowercase and gives the date format as the number 15, yet
    // it must produce the same bytes.
    const CommandRun byNumber = Command({"report", "--client", "Anne Jones", "--pages", "schedule", "--dollars", "yes",
                                  "--cumulative", "y", "--basis", "fiscal", "--date-format", "15"});
    EXPECT_EQ(byNumber.out, run.out);
}

TEST_F(ReportCommandTest, NamesMatchExactlyAsInTheClientList) {
    Save(MakeClient("anne jones", ThreeDebts()));
    Save(MakeClient("Anne Jones ", ThreeDebts()));
    // Case and trailing blanks count, so "Anne Jones" matches neither saved client and gives
    // kUnknownClient.
    EXPECT_EQ(Command({"report", "--client", "Anne Jones"}).exitCode, kUnknownClient);
    EXPECT_EQ(Command({"report", "--client", "anne jones"}).exitCode, 0);
    EXPECT_EQ(Command({"report", "--client", "Anne Jones "}).exitCode, 0);
    // An empty Produced For is a name like any other.
    Save(MakeClient("", FiveDebts()));
    const CommandRun empty = Command({"report", "--client", ""});
    EXPECT_EQ(empty.exitCode, 0) << empty.err;
}

// Four clients give four files. Blanks and slashes become underscores, and a leading dot becomes
// an underscore. The nameless consolidation becomes "client", and the second "Anne_Jones" stem
// gets the suffix -2.
TEST_F(ReportCommandTest, AllWritesOneFilePerClientNamedSafely) {
    Save(MakeClient("Anne Jones", FiveDebts()));
    Save(MakeClient("../etc/passwd", ThreeDebts()));
    Save(MakeClient("Anne/Jones", ThreeDebts()));
    Save(Consolidation(""));
    const std::filesystem::path reports = Path("reports");
    const CommandRun run = Command({"report", "--all", "--output", reports.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> names;
    // Directory iteration order is unspecified, so the names are sorted before comparing.
    for (const auto& entry : std::filesystem::directory_iterator(reports)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Anne_Jones-2.txt", "Anne_Jones.txt", "_._etc_passwd.txt",
                                               "client.txt"}));
    // The list's order decides which of two equal stems gets the suffix:
    // "Anne Jones" sorts before "Anne/Jones".
    EXPECT_EQ(ReadFile(reports / "Anne_Jones.txt"), Command({"report", "--client", "Anne Jones"}).out);
}

// One existing file stops the whole run before any report is written, so even the non-clashing
// Anne_Jones.txt is absent. --overwrite then replaces the old file with the real report.
TEST_F(ReportCommandTest, AllNeverWritesOverFilesUnlessToldTo) {
    Save(MakeClient("Anne Jones", FiveDebts()));
    Save(MakeClient("Bob", ThreeDebts()));
    const std::filesystem::path reports = Path("reports");
    std::filesystem::create_directory(reports);
    WriteFile(reports / "Bob.txt", "keep me");
    const CommandRun refused = Command({"report", "--all", "--output", reports.string()});
    EXPECT_EQ(refused.exitCode, kBadUsage);
    EXPECT_NE(refused.err.find("Bob.txt exists already"), std::string::npos) << refused.err;
    EXPECT_EQ(ReadFile(reports / "Bob.txt"), "keep me");
    EXPECT_FALSE(std::filesystem::exists(reports / "Anne_Jones.txt"));

    const CommandRun replaced = Command({"report", "--all", "--output", reports.string(), "--overwrite"});
    EXPECT_EQ(replaced.exitCode, 0) << replaced.err;
    EXPECT_EQ(ReadFile(reports / "Bob.txt"), Command({"report", "--client", "Bob"}).out);
}

TEST_F(ReportCommandTest, AllReportsTheOthersWhenOneClientFails) {
    illustration::Illustration broken = MakeClient("Broken", ThreeDebts());
    // A minimum payment of 1.00 on debt 2 makes this client unreportable: it gets no file and the
    // run exits kInvalidClient, while the other client is still written.
    broken.SetMinimumPayment(2, 1.00);
    Save(broken);
    Save(MakeClient("Fine", ThreeDebts()));
    const CommandRun run = Command({"report", "--all", "--output", Path("out").string()});
    EXPECT_EQ(run.exitCode, kInvalidClient);
    EXPECT_TRUE(std::filesystem::exists(Path("out") / "Fine.txt"));
    EXPECT_FALSE(std::filesystem::exists(Path("out") / "Broken.txt"));
}

// Harmless characters are kept, but a leading dot becomes an underscore, so ".." becomes "_.".
// Each other character becomes an underscore: \x81, the blanks and & give "M_ller___Co.". An empty
// name gives "client", and stems are cut to 60 characters.
TEST(SafeFileStemTest, KeepsOnlyHarmlessCharacters) {
    EXPECT_EQ(SafeFileStem("Anne Jones"), "Anne_Jones");
    EXPECT_EQ(SafeFileStem(".hidden"), "_hidden");
    EXPECT_EQ(SafeFileStem(".."), "_.");
    EXPECT_EQ(SafeFileStem(""), "client");
    EXPECT_EQ(SafeFileStem("M\x81ller & Co."), "M_ller___Co.");
    EXPECT_EQ(SafeFileStem(std::string(100, 'x')).size(), 60u);
}

}  // namespace
}  // namespace quorvane::cli::testing
