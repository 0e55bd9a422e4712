#include <gtest/gtest.h>
#include <sys/stat.h>

#include "output/printed_output.h"
#include "output_fixture.h"

namespace quorvane::output {
namespace {

using namespace quorvane::output::testing;

class ReportFilesTest : public OutputTest {
protected:
    // The synthetic page with one line that must pass through untouched:
    // leading and trailing blanks and two box characters.
    analysis::ReportBuffer& KnownReport() {
        analysis::ReportBuffer& buffer = SyntheticReport(60);
        buffer.SetLine(2, "  Wide \xC4\xC4 line with trailing blanks   ");
        buffer.SetPitch(2, analysis::kPitchWide);
        buffer.MarkBold(2);
        return buffer;
    }
};

TEST_F(ReportFilesTest, AsciiFileHoldsEachLineAsStoredWithCrLf) {
    const std::string name = Path("REPORT.TXT");
    std::ofstream(name) << "an older, longer file that must be replaced entirely" << std::string(5000, 'x');
    WriteAsciiFile(ui, KnownReport(), 60, name);
    EXPECT_EQ(ReadFile(name), ReadFile(std::string(QUORVANE_TEST_DATA) + "/ascii_report.txt"));
}

TEST_F(ReportFilesTest, CodedFileHoldsExactlyWhatThePrinterReceives) {
    configuration.activePrinter.setUseFormFeed(true);
    configuration.printing.topMargin = 1;
    const std::string name = Path("CODED.PRN");
    WriteCodedFile(ui, KnownReport(), 60, configuration.activePrinter, configuration.printing, name);
    PrintReport(ui, KnownReport(), 60, configuration.activePrinter, configuration.printing);
    const std::string printed = Printed();
    // The printer gets a bare form feed; the file ends the form feed's line.
    std::string expected = printed;
    expected.insert(expected.find('\f') + 1, "\r\n");
    EXPECT_EQ(ReadFile(name), expected);
}

TEST_F(ReportFilesTest, FileErrorsShowTheirMessages) {
    struct Case {
        std::string fileName;
        bool coded;
        const char* message;
    };
    const std::vector<Case> cases = {
        {Path("no-such-folder/REPORT.TXT"), false, "Invalid Save File Name Specified."},
        {Path("no-such-folder/REPORT.PRN"), true, "Invalid Save File Name Specified."},
        {folder, false, "Invalid Save File Name Specified."},  // a folder, not a file
        // /dev/full accepts the open and fails every write as a full disk does.
        {"/dev/full", false, "WARNING:  An error occurred while attempting to"},
        {"/dev/full", true, "save this file to disk.  Your disk may be full."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileName + (c.coded ? " (coded)" : " (plain)"));
        machine.pause(std::chrono::milliseconds(1)).key(Char(' '));
        if (c.coded)
            WriteCodedFile(ui, KnownReport(), 60, configuration.activePrinter, configuration.printing, c.fileName);
        else
            WriteAsciiFile(ui, KnownReport(), 60, c.fileName);
        EXPECT_TRUE(machine.everShown(c.message));
        EXPECT_TRUE(machine.scriptFinished()) << "one window, closed by the key";
    }
    EXPECT_FALSE(std::filesystem::exists(Path("no-such-folder")));
}

// A file name that names a FIFO nobody reads: the open fails at once with
// the file name message instead of holding the program.
TEST_F(ReportFilesTest, AFifoWithoutAReaderIsRefusedAtOnce) {
    const std::string fifo = Path("REPORT.TXT");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    machine.pause(std::chrono::milliseconds(1)).key(Char(' '));
    WriteAsciiFile(ui, KnownReport(), 60, fifo);
    EXPECT_TRUE(machine.everShown("Invalid Save File Name Specified."));
}

}  // namespace
}  // namespace quorvane::output
