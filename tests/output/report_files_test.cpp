#include <gtest/gtest.h>
#include <sys/stat.h>

#include "output/print_settings_screen.h"
#include "output/printed_output.h"
#include "output/report_file.h"
#include "platform/file_calls.h"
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

// A full disk part way: the name holds no partial report, only what was
// there before (or nothing), and nothing of the attempt stays beside it.
TEST_F(ReportFilesTest, AFailedReportLeavesNoPartialFile) {
    struct Case {
        platform::FileStep step;
        bool existed;
    };
    const std::string name = Path("REPORT.TXT");
    for (const Case c : {Case{platform::FileStep::Write, false}, Case{platform::FileStep::Write, true},
                         Case{platform::FileStep::Sync, false}, Case{platform::FileStep::Rename, true}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.step)) + (c.existed ? " over an older report" : " new"));
        std::filesystem::remove(name);
        if (c.existed) std::ofstream(name) << "the older report";
        platform::FileFaults faults;
        faults.failStep(c.step, 1, ENOSPC);
        ReportFile file(&faults);
        ASSERT_TRUE(file.Create(name));
        file.Write(std::string(5000, 'r'));
        EXPECT_FALSE(file.Close());
        if (c.existed)
            EXPECT_EQ(ReadFile(name), "the older report");
        else
            EXPECT_FALSE(std::filesystem::exists(name));
        EXPECT_TRUE(platform::TemporaryFilesIn(folder, {"REPORT.$TX"}).empty());
    }
}

// Through a link the report replaces the link's target and the link stays.
TEST_F(ReportFilesTest, AReportThroughALinkReplacesItsTarget) {
    std::ofstream(Path("TARGET.TXT")) << "old";
    std::filesystem::create_symlink(Path("TARGET.TXT"), Path("LINK.TXT"));
    ReportFile file;
    ASSERT_TRUE(file.Create(Path("LINK.TXT")));
    file.Write("new report");
    ASSERT_TRUE(file.Close());
    EXPECT_TRUE(std::filesystem::is_symlink(Path("LINK.TXT")));
    EXPECT_EQ(ReadFile(Path("TARGET.TXT")), "new report");
}

TEST_F(ReportFilesTest, TheProgramsOwnFilesAreRefusedAsReportNames) {
    context.folder = folder;
    std::ofstream(Path("QUORVANE.DAT")) << "the clients";
    for (const std::int16_t destination : {kToAsciiFile, kToCodedFile}) {
        for (const char* name : {"QUORVANE.DAT", "QUORVANE.CFG"}) {
            SCOPED_TRACE(name);
            illustration.SetPrintDestination(destination);
            fileName = Path(name);
            machine.pause(std::chrono::milliseconds(1)).key(Char(' '));
            ProduceOutput(context);
            EXPECT_TRUE(machine.everShown("is one of the program's own files.  The report was not"));
            EXPECT_TRUE(machine.scriptFinished());
        }
    }
    EXPECT_EQ(ReadFile(Path("QUORVANE.DAT")), "the clients");
    EXPECT_FALSE(std::filesystem::exists(Path("QUORVANE.CFG")));
}

}  // namespace
}  // namespace quorvane::output
