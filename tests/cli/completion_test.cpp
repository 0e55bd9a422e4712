// quorvane __complete: what the shell completion scripts offer, read from
// the option table of the command line itself.
#include <gtest/gtest.h>

#include "cli_fixture.h"

namespace quorvane::cli::testing {
namespace {

struct CompletionCase {
    const char* label;
    std::vector<std::string> words;  // after "quorvane __complete"; "DIR" is the test folder
    std::string offered;             // the lines printed
};

class CompletionTest : public CliTest, public ::testing::WithParamInterface<CompletionCase> {};

TEST_P(CompletionTest, OffersTheWordsThatFit) {
    // Three clients are saved and two of them share the name "Anne Jones", so the client-name
    // cases check that a name is offered only once however many records carry it.
    Save(MakeClient("Anne Jones", ThreeDebts()));
    Save(MakeClient("Anne Jones", FiveDebts()));
    Save(MakeClient("Bob", ThreeDebts()));
    std::vector<std::string> words{"quorvane", "__complete"};
    // "DIR" becomes the fixture's folder here, so only the cases that give "--folder DIR" see the
    // three clients saved above; the other cases name no folder.
    for (const std::string& word : GetParam().words) words.push_back(word == "DIR" ? folder().string() : word);
    const CommandRun run = CommandWithoutFolder(words);
    EXPECT_EQ(run.exitCode, 0);
    // The whole standard output is compared, so each offered word, its order and the final newline
    // must match. An empty expected string means nothing is printed, even when the run succeeds.
    EXPECT_EQ(run.out, GetParam().offered);
    EXPECT_EQ(run.err, "");
}

// Options that take a path print the marker ":file" or ":folder" rather than names. A record
// number offers nothing, and a folder that does not exist offers no client names but still ends
// with code 0.
const CompletionCase kCases[] = {
    {"commands", {""}, "report\ncompare\nclients\nimport\n"},
    {"a_command_begun", {"c"}, "compare\nclients\n"},
    {"program_options", {"--"}, "--help\n--version\n--folder\n--wait\n"},
    {"command_options", {"compare", "--"}, "--help\n--client\n--record\n--csv\n--format\n--extra\n--paper\n--output\n"},
    {"options_after_a_value", {"compare", "--format", "csv", ""}, "--help\n--client\n--record\n--csv\n--format\n--extra\n--paper\n--output\n"},
    {"choices", {"report", "--format", ""}, "text\ncsv\nsummary-csv\npdf\nsvg\n"},
    {"choices_begun", {"report", "--format", "s"}, "summary-csv\nsvg\n"},
    {"choices_of_yes_no", {"report", "--client", "Bob", "--dollars", ""}, "yes\nno\n"},
    {"client_names_once_each", {"--folder", "DIR", "report", "--client", ""}, "Anne Jones\nBob\n"},
    {"client_names_begun", {"--folder", "DIR", "compare", "--client", "An"}, "Anne Jones\n"},
    {"client_names_of_a_missing_folder", {"--folder", "/nonexistent", "report", "--client", ""}, ""},
    {"a_file", {"report", "-o", ""}, ":file\n"},
    {"the_import_file", {"import", ""}, ":file\n"},
    {"after_the_import_file", {"import", "x.csv", "--"}, "--help\n--dry-run\n"},
    {"a_folder", {"--folder", ""}, ":folder\n"},
    {"a_record_number", {"report", "--record", ""}, ""},
};

// Each case's label becomes its test name, so a failure names the case that failed.
INSTANTIATE_TEST_SUITE_P(Words, CompletionTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace quorvane::cli::testing
