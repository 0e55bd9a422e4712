// Every way a command can end, with its exit code and the first line of its
// message on standard error.
#include <gtest/gtest.h>

#include "cli/command_error.h"
#include "cli_fixture.h"
#include "illustration/model/validation.h"

namespace quorvane::cli::testing {
namespace {

// Each value names a state of the test folder that Prepare builds before the command runs.
enum class Prepared { Nothing, GoodClient, TwoOfOneName, InvalidClient, HugeClient, DamagedClientFile,
                      LegacyClientFile, DamagedConfiguration };

struct ExitCase {
    const char* label;
    Prepared setup;
    std::vector<std::string> arguments;
    int exitCode;
    std::string message;  // the start of standard error; empty: nothing written there
};

class ExitCodeTest : public CliTest, public ::testing::WithParamInterface<ExitCase> {
protected:
    // Prepare writes into the fixture's folder, which every case then passes with --folder.
    void Prepare(Prepared setup) {
        switch (setup) {
            case Prepared::Nothing: break;
            case Prepared::GoodClient: Save(MakeClient("Anne", ThreeDebts())); break;
            case Prepared::TwoOfOneName:
                Save(MakeClient("Anne", ThreeDebts()));
                Save(MakeClient("Bob", ThreeDebts()));
                // A second "Anne" with another start date, saved after "Bob", becomes record 3. So
                // shared_name lists records 1 and 3, and record 2 is "Bob".
                Save(MakeClient("Anne", FiveDebts(), "01/31/93"));
                break;
            case Prepared::InvalidClient: {
                illustration::Illustration client = MakeClient("Anne", ThreeDebts());
                client.SetCurrentPayment(2, 10.00);  // below its minimum payment
                Save(client);
                break;
            }
            case Prepared::HugeClient: {
                std::vector<Debt> debts;
                for (int i = 1; i <= 20; ++i) {
                    const double balance = 40000.0 + 1000.0 * i;
                    // Twenty debts with balances from 41000 to 60000; the report of this client
                    // does not fit, giving exit code 5.
                    debts.push_back({"Mortgage " + std::to_string(i), balance * 0.0079, balance * 0.0079, balance, 9.0});
                }
                Save(MakeClient("Anne", debts));
                break;
            }
            case Prepared::DamagedClientFile:
                Save(MakeClient("Anne", ThreeDebts()));
                // Three extra bytes leave a part of a record after the last whole one.
                // DamagedFilesAreNamedAndLeftAlone expects this exact count in its message.
                WriteFile(Path("QUORVANE.DAT"), ReadFile(Path("QUORVANE.DAT")) + "xyz");
                break;
            // Two records' worth of zero bytes. Listing the clients ends with exit code 6.
            case Prepared::LegacyClientFile: WriteFile(Path("QUORVANE.DAT"), std::string(2 * 1069, '\0')); break;
            case Prepared::DamagedConfiguration:
                Save(MakeClient("Anne", ThreeDebts()));
                // A configuration file too short to read ends with exit code 6 and names the
                // configuration as damaged.
                WriteFile(Path("QUORVANE.CFG"), "short");
                break;
        }
    }
};

TEST_P(ExitCodeTest, EndsWithItsCodeAndMessage) {
    const ExitCase& c = GetParam();
    Prepare(c.setup);
    std::vector<std::string> words{"quorvane", "--folder", folder().string()};
    words.insert(words.end(), c.arguments.begin(), c.arguments.end());
    const CommandRun run = CommandWithoutFolder(words);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    // An empty expected message requires standard error to be empty. Otherwise only its beginning
    // is compared, so a case may give one line or all of them.
    if (c.message.empty())
        EXPECT_EQ(run.err, "");
    else
        EXPECT_EQ(run.err.substr(0, c.message.size()), c.message) << run.err;
}

// The validation message for a current payment below the minimum, set up by
// Prepared::InvalidClient. Every kind of output must print the same lines.
const std::string kInvalidLines =
    "quorvane: the client \"Anne\" cannot be reported:\n"
    "        >>> Invalid Current Payment <<<\n"
    " \n"
    "The current payment as specified for Department Store\n"
    "cannot be less than the minimum payment.  You MUST\n"
    "correct it before proceeding.\n";

const std::string kTryReport = "Try 'quorvane report --help' for more information.\n";

// The cases group the codes as follows: 0 done, 2 usage, 3 unknown or ambiguous client, 4 invalid
// client, 5 capacity exceeded, 6 file problem.
const ExitCase kCases[] = {
    {"report_done", Prepared::GoodClient, {"report", "--client", "Anne"}, 0, ""},
    {"report_by_record", Prepared::TwoOfOneName, {"report", "--record", "3"}, 0, ""},
    {"report_by_name_and_record", Prepared::TwoOfOneName, {"report", "--client", "Anne", "--record", "3"}, 0, ""},
    {"clients_without_file", Prepared::Nothing, {"clients"}, 0, ""},
    // Usage errors name the command and point to its own help.
    {"unknown_option", Prepared::GoodClient, {"report", "--colour"}, 2,
     "quorvane: report: The following argument was not expected: --colour\n" + kTryReport},
    {"unknown_command", Prepared::GoodClient, {"print"}, 2,
     "quorvane: The following argument was not expected: print\nTry 'quorvane --help' for more information.\n"},
    {"client_and_all", Prepared::GoodClient, {"report", "--client", "Anne", "--all"}, 2,
     "quorvane: report: give either --client NAME (or --record N) or --all\n" + kTryReport},
    {"neither_client_nor_all", Prepared::GoodClient, {"report"}, 2, "quorvane: report: give either --client NAME"},
    {"all_without_output", Prepared::GoodClient, {"report", "--all"}, 2, "quorvane: report: --all needs --output FOLDER"},
    {"all_to_standard_output", Prepared::GoodClient, {"report", "--all", "-o", "-"}, 2, "quorvane: report: --all needs --output FOLDER"},
    {"bad_format", Prepared::GoodClient, {"report", "--client", "Anne", "--format", "docx"}, 2,
     "quorvane: report: --format: docx not in {text,csv,summary-csv"},
    {"bad_pages", Prepared::GoodClient, {"report", "--client", "Anne", "--pages", "all"}, 2,
     "quorvane: report: --pages: \"all\" is not both, schedule or summary\n" + kTryReport},
    {"bad_date_format", Prepared::GoodClient, {"report", "--client", "Anne", "--date-format", "19"}, 2, "quorvane: report: --date-format: \"19\" is not 1 to 18"},
    {"bad_dollars", Prepared::GoodClient, {"report", "--client", "Anne", "--dollars", "maybe"}, 2, "quorvane: report: --dollars: \"maybe\" is not yes or no"},
    {"record_zero", Prepared::GoodClient, {"report", "--record", "0"}, 2, "quorvane: report: --record: "},
    {"compare_without_client", Prepared::GoodClient, {"compare"}, 2, "quorvane: compare: give either --client NAME (or --record N) or --csv FILE"},
    {"import_without_file", Prepared::GoodClient, {"import"}, 2, "quorvane: import: FILE is required"},
    {"version_then_more", Prepared::Nothing, {"--version", "report"}, 2,
     "quorvane: --version takes no arguments after it\nTry 'quorvane --help' for more information.\n"},
    // Options that would change nothing are refused rather than ignored.
    {"overwrite_without_all", Prepared::GoodClient, {"report", "--client", "Anne", "--overwrite"}, 2,
     "quorvane: report: --overwrite works only with --all\n" + kTryReport},
    {"record_with_all", Prepared::GoodClient, {"report", "--all", "--record", "1", "-o", "out"}, 2,
     "quorvane: report: --record cannot be given with --all\n"},
    {"pages_with_csv", Prepared::GoodClient, {"report", "--client", "Anne", "--format", "csv", "--pages", "summary"}, 2,
     "quorvane: report: --pages sets a print setting, which the CSV formats do not use\n"},
    {"date_format_with_summary_csv", Prepared::GoodClient, {"report", "--client", "Anne", "--format", "summary-csv", "--date-format", "2"}, 2,
     "quorvane: report: --date-format sets a print setting"},
    {"record_with_csv_file", Prepared::GoodClient, {"compare", "--csv", "x.csv", "--record", "1"}, 2,
     "quorvane: compare: --record chooses a saved client and cannot be given with --csv\n"},
    // Unknown and ambiguous clients.
    {"unknown_client", Prepared::GoodClient, {"report", "--client", "Bob"}, 3, "quorvane: no client named \"Bob\" is saved\n"},
    {"unknown_client_compare", Prepared::GoodClient, {"compare", "--client", "Bob"}, 3, "quorvane: no client named \"Bob\" is saved\n"},
    {"near_name", Prepared::TwoOfOneName, {"report", "--client", "anne"}, 3,
     "quorvane: no client named \"anne\" is saved; did you mean \"Anne\"?\n"},
    {"near_part_of_a_name", Prepared::TwoOfOneName, {"report", "--client", "Ann"}, 3,
     "quorvane: no client named \"Ann\" is saved; did you mean \"Anne\"?\n"},
    {"near_nothing", Prepared::TwoOfOneName, {"report", "--client", "Christopher"}, 3,
     "quorvane: no client named \"Christopher\" is saved\n"},
    {"shared_name", Prepared::TwoOfOneName, {"report", "--client", "Anne"}, 3,
     "quorvane: 2 saved clients are named \"Anne\"; choose one with --record:\n"
     "  --record 1  \"Anne\", 3 debts, starting 10/23/92, by \"An Adviser\"\n"
     "  --record 3  \"Anne\", 5 debts, starting 01/31/93, by \"An Adviser\"\n"},
    {"shared_name_compare", Prepared::TwoOfOneName, {"compare", "--client", "Anne"}, 3, "quorvane: 2 saved clients are named \"Anne\""},
    {"record_beyond_file", Prepared::TwoOfOneName, {"report", "--record", "4"}, 3,
     "quorvane: there is no client record 4 (the client file holds 3)\n"},
    {"record_of_another_name", Prepared::TwoOfOneName, {"compare", "--client", "Anne", "--record", "2"}, 3,
     "quorvane: client record 2 is \"Bob\", not \"Anne\"\n"},
    // The drawn formats.
    {"bad_paper", Prepared::GoodClient, {"report", "--client", "Anne", "--format", "pdf", "--paper", "a5"}, 2, "quorvane: report: --paper: a5 not in {a4,letter}"},
    {"svg_without_chart", Prepared::GoodClient, {"report", "--client", "Anne", "--format", "svg", "--no-charts"}, 2, "quorvane: report: --format svg draws the chart alone"},
    {"bad_extra", Prepared::GoodClient, {"compare", "--client", "Anne", "--extra", "50,ten"}, 2, "quorvane: --extra takes amounts such as 0,50,100.50 (\"ten\" is not one)"},
    {"too_many_extras", Prepared::GoodClient, {"compare", "--client", "Anne", "--extra", "1,2,3,4,5,6,7,8,9,10,11,12,13"}, 2, "quorvane: --extra takes at most 12 amounts"},
    {"invalid_client", Prepared::InvalidClient, {"report", "--client", "Anne"}, 4, kInvalidLines},
    {"invalid_client_csv", Prepared::InvalidClient, {"report", "--client", "Anne", "--format", "csv"}, 4, kInvalidLines},
    {"invalid_client_compare", Prepared::InvalidClient, {"compare", "--client", "Anne"}, 4, kInvalidLines},
    {"invalid_client_pdf", Prepared::InvalidClient, {"report", "--client", "Anne", "--format", "pdf"}, 4, kInvalidLines},
    {"invalid_client_extra", Prepared::InvalidClient, {"compare", "--client", "Anne", "--extra", "100"}, 4, kInvalidLines},
    {"beyond_capacity", Prepared::HugeClient, {"report", "--client", "Anne"}, 5,
     "quorvane: the report of the client \"Anne\" does not fit:\n                >>> Report Capacity Exceeded <<<\n"},
    {"beyond_capacity_pdf", Prepared::HugeClient, {"report", "--client", "Anne", "--format", "pdf"}, 5,
     "quorvane: the report of the client \"Anne\" does not fit:\n                >>> Report Capacity Exceeded <<<\n"},
    // A failed file operation gives the system's reason.
    {"no_client_file", Prepared::Nothing, {"report", "--client", "Anne"}, 6, "quorvane: there is no client file"},
    {"damaged_client_file", Prepared::DamagedClientFile, {"report", "--client", "Anne"}, 6, "quorvane: "},
    {"legacy_client_file", Prepared::LegacyClientFile, {"clients"}, 6, "quorvane: "},
    {"damaged_configuration", Prepared::DamagedConfiguration, {"report", "--client", "Anne"}, 6,
     "quorvane: the configuration file is damaged or unreadable"},
    {"import_missing_file", Prepared::Nothing, {"import", "/nonexistent/clients.csv"}, 6,
     "quorvane: cannot open /nonexistent/clients.csv: No such file or directory\n"},
    {"import_a_folder", Prepared::Nothing, {"import", "/"}, 6, "quorvane: cannot read /: Is a directory\n"},
    {"output_in_missing_folder", Prepared::GoodClient, {"report", "--client", "Anne", "--output", "/nonexistent/r.txt"}, 6,
     "quorvane: cannot create /nonexistent/r.txt: No such file or directory\n"},
    {"output_is_a_folder", Prepared::GoodClient, {"clients", "-o", "/"}, 6, "quorvane: cannot create /: Is a directory\n"},
    {"all_into_a_file", Prepared::GoodClient, {"report", "--all", "-o", "/dev/null"}, 6,
     "quorvane: cannot make the folder /dev/null: "},
};

// Each case's label becomes its test name.
INSTANTIATE_TEST_SUITE_P(Commands, ExitCodeTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(CliTest, DamagedFilesAreNamedAndLeftAlone) {
    Save(MakeClient("Anne", ThreeDebts()));
    const std::string damaged = ReadFile(Path("QUORVANE.DAT")) + "xyz";
    WriteFile(Path("QUORVANE.DAT"), damaged);
    // Import fails with a file problem because the client file is damaged, even though none.csv
    // was never created.
    const CommandRun run = Command({"import", Path("none.csv").string()});
    EXPECT_EQ(run.exitCode, kFileProblem);
    const CommandRun listing = Command({"clients"});
    // Listing the clients names the damage with the exact count of extra bytes, and the damaged
    // file must stay byte for byte as it was.
    EXPECT_NE(listing.err.find("QUORVANE.DAT is damaged: 3 bytes after the last whole client record"),
              std::string::npos) << listing.err;
    EXPECT_EQ(ReadFile(Path("QUORVANE.DAT")), damaged);

    // Only a file whose records read as records of the earlier layout is
    // sent to the program for conversion.
    std::string legacy(1069, '\0');
    // One record-sized buffer gets these bytes at offsets 143 and 152. Only then does it read as a
    // record of the earlier layout.
    legacy.replace(143, 9, "\x08" "07/15/93");
    legacy[152] = 1;
    WriteFile(Path("QUORVANE.DAT"), legacy);
    EXPECT_NE(Command({"clients"}).err.find("has the record layout of an earlier release"), std::string::npos);
    // A file of the same size that is all zeros is reported as damaged, not as an earlier release.
    // So the file's contents decide conversion, not its length.
    WriteFile(Path("QUORVANE.DAT"), std::string(1069, '\0'));
    const std::string zeros = Command({"clients"}).err;
    EXPECT_EQ(zeros.find("earlier release"), std::string::npos) << zeros;
    EXPECT_NE(zeros.find("is damaged"), std::string::npos) << zeros;
}

TEST_F(CliTest, HelpAndVersionEndWithZero) {
    const CommandRun help = Command({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("report"), std::string::npos);
    EXPECT_NE(help.out.find("Exit codes"), std::string::npos);
    const CommandRun reportHelp = Command({"report", "--help"});
    EXPECT_NE(reportHelp.out.find("--date-format"), std::string::npos);
    const CommandRun version = Command({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "The Quorvane 1.21r\n");
    // lastOutcome keeps what the last run decided. Help and version must not go on to start the
    // interactive program.
    EXPECT_FALSE(lastOutcome.runInteractive);
}

TEST_F(CliTest, WithoutACommandTheProgramRunsInTheChosenFolder) {
    const CommandRun plain = CommandWithoutFolder({"quorvane"});
    // With no command, the run asks for the interactive program. Without QUORVANE_HOME its folder
    // is ".".
    EXPECT_TRUE(lastOutcome.runInteractive);
    EXPECT_EQ(lastOutcome.folder, ".");
    EXPECT_EQ(plain.err, "");

    // The second argument is the QUORVANE_HOME value for this run, and it chooses the folder when
    // no --folder is given.
    CommandWithoutFolder({"quorvane"}, folder().c_str());
    EXPECT_TRUE(lastOutcome.runInteractive);
    EXPECT_EQ(lastOutcome.folder, folder());

    // --folder wins over QUORVANE_HOME.
    std::filesystem::create_directory(Path("other"));
    CommandWithoutFolder({"quorvane", "--folder", Path("other").string()}, folder().c_str());
    EXPECT_EQ(lastOutcome.folder, Path("other"));

    // A QUORVANE_HOME that names no folder is a usage error, and the interactive program does not
    // start.
    const CommandRun missing = CommandWithoutFolder({"quorvane"}, "/nonexistent/quorvane");
    EXPECT_FALSE(lastOutcome.runInteractive);
    EXPECT_EQ(missing.exitCode, kBadUsage);
    EXPECT_EQ(missing.err, "quorvane: QUORVANE_HOME names no folder: /nonexistent/quorvane\n");
    const CommandRun named = CommandWithoutFolder({"quorvane", "--folder", "/nonexistent/q", "clients"});
    EXPECT_EQ(named.exitCode, kBadUsage);
    EXPECT_EQ(named.err, "quorvane: --folder names no folder: /nonexistent/q\n"
                         "Try 'quorvane --help' for more information.\n");
}

TEST_F(CliTest, CommandsReadTheFolderOfQuorvaneHome) {
    Save(MakeClient("Anne", ThreeDebts()));
    // Here the folder comes from QUORVANE_HOME alone, and clients prints one saved name per line.
    const CommandRun run = CommandWithoutFolder({"quorvane", "clients"}, folder().c_str());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "Anne\n");
    // A command writes no configuration file of its own.
    EXPECT_FALSE(std::filesystem::exists(Path("QUORVANE.CFG")));
}

}  // namespace
}  // namespace quorvane::cli::testing
