/*
 * Tests loading and saving the fixed-size configuration record against real files in a fresh
 * temporary folder. A scripted platform supplies the keys and records what is shown. Each test
 * seeds the folder with nothing, a FIFO, a short, long or damaged file, or a valid record, then
 * calls LoadConfiguration and/or SaveConfiguration. It then checks the messages shown, the
 * settings in memory and the bytes left on disk. FileFaults fails one chosen file step, and a held
 * FileLock stands in for a second program, which covers the write-aside-and-rename save, per-form
 * merging and waiting for the lock.
 */
#include "config/configuration_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/binary.h"
#include "platform/file_calls.h"
#include "platform/file_lock.h"
#include "platform/scripted_platform.h"
#include "temp_folder.h"

namespace quorvane::config {
namespace {

using platform::Char;

// Reads the whole file as raw bytes; if the file cannot be opened the stream is in a failed state
// and the result is an empty vector.
std::vector<std::uint8_t> ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Creates or truncates the file and writes the bytes in binary mode, so tests can plant records of
// any length.
void WriteAll(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The default record as a byte vector, for comparing whole files against it.
std::vector<std::uint8_t> DefaultBytes() {
    const ConfigRecord defaults = ConfigRecord::Defaults();
    return {defaults.bytes.begin(), defaults.bytes.end()};
}

// Each test gets its own empty folder, a scripted machine, a Ui drawn on that machine and a
// default Configuration; ui is declared after machine because it is built from it.
class ConfigurationTest : public ::testing::Test {
protected:
    testing::TempFolder folder;
    platform::ScriptedPlatform machine;
    ui::Ui ui{machine};
    Configuration config;

    std::filesystem::path File() const { return folder.path() / kConfigFileName; }

    // Loads with a key ready for the message window, if one opens.
    void LoadAnsweringTheMessage() {
        // If no window opens the space stays queued, which a later scriptFinished check would
        // catch.
        machine.pause(std::chrono::milliseconds(1)).key(Char(' '));
        LoadConfiguration(ui, config, folder.path());
    }
};

// A configuration "file" that is a FIFO: read as damaged, with its
// message, without waiting for a writer, and left in place.
TEST_F(ConfigurationTest, AFifoInPlaceOfTheFileIsDamagedAndLeftThere) {
    // The pipe is created with owner read/write; the test cannot go on unless mkfifo succeeds.
    ASSERT_EQ(::mkfifo(File().c_str(), 0600), 0);
    LoadAnsweringTheMessage();
    EXPECT_TRUE(machine.everShown("The configuration file could not be found or had"));
    // The record in memory falls back to defaults, while the pipe itself is not replaced by a
    // written file.
    EXPECT_EQ(config.record, ConfigRecord::Defaults());
    EXPECT_TRUE(std::filesystem::is_fifo(File()));
}

TEST_F(ConfigurationTest, MissingFileShowsTheMessageAndWritesDefaults) {
    LoadAnsweringTheMessage();
    EXPECT_TRUE(machine.everShown("The configuration file could not be found or had"));
    EXPECT_TRUE(machine.everShown("re-enter your configuration options."));
    // The single queued space was used up by the message window.
    EXPECT_TRUE(machine.scriptFinished());

    const auto bytes = ReadAll(File());
    // A new file is exactly one 841-byte record; its first five bytes are a counted string, length
    // 4 and then the version text.
    ASSERT_EQ(bytes.size(), 841u);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 5),
              (std::vector<std::uint8_t>{4, '1', '.', '2', '1'}));
    EXPECT_EQ(bytes[5], 112);   // Help attribute
    EXPECT_EQ(bytes[7], 15);    // Status
    EXPECT_EQ(bytes[21], 7);    // Field
    EXPECT_EQ(bytes[23 + 477], 'Y');  // the empty printer uses form feeds
    // All 477 bytes of the empty printer definition before its form-feed flag are zero.
    for (std::size_t i = 23; i < 23 + 477; ++i) ASSERT_EQ(bytes[i], 0) << i;
    EXPECT_EQ(bytes[501], 'N');
    EXPECT_EQ(bytes[725], 1);
    EXPECT_EQ(bytes[730], 1);
    EXPECT_EQ(bytes[739], 1);
    EXPECT_EQ(bytes[740], 0);
    // A missing file leaves the toolkit settings, print parameters and printer at their defaults,
    // with sound on.
    EXPECT_EQ(ui.settings, ui::ToolkitSettings{});
    EXPECT_EQ(config.printing, PrintParameters{});
    EXPECT_TRUE(ui.settings.soundOn);
    EXPECT_TRUE(DecodePrinterCode(config.activePrinter.code(PrinterCode::Initialization)).empty());
    EXPECT_TRUE(config.activePrinter.useFormFeed());
}

TEST_F(ConfigurationTest, ShortFileIsDamagedAndReplaced) {
    auto record = ConfigRecord::Defaults();
    // 0x1E at byte 9 would show if the short record had been read; the expected screen attribute
    // of 7 shows it was discarded.
    record.bytes[9] = 0x1E;
    // 840 bytes is one short of the 841-byte record.
    WriteAll(File(), std::vector<std::uint8_t>(record.bytes.begin(), record.bytes.begin() + 840));
    LoadAnsweringTheMessage();
    EXPECT_EQ(ui.settings.attributes.screen, 7);
    // The replacement is a full record again.
    EXPECT_EQ(ReadAll(File()).size(), 841u);
}

TEST_F(ConfigurationTest, LongFileIsAcceptedAndRewrittenAsOneRecord) {
    auto record = ConfigRecord::Defaults();
    record.bytes[9] = 0x1E;    // Screen attribute
    record.bytes[721] = 'Y';   // Turn Sound Off
    record.bytes[800] = 0xAB;  // reserved, carried
    // The bytes past the 841st are filled with 0x55 and must not reach the saved file.
    std::vector<std::uint8_t> bytes(900, 0x55);  // the record, then 59 more bytes
    std::copy(record.bytes.begin(), record.bytes.end(), bytes.begin());
    WriteAll(File(), bytes);

    LoadConfiguration(ui, config, folder.path());  // no message, so no key needed
    EXPECT_EQ(ui.settings.attributes.screen, 0x1E);
    EXPECT_FALSE(ui.settings.soundOn);

    // The save writes back only the first 841 bytes, with reserved byte 800 as it was read.
    SaveConfiguration(ui, config, folder.path());
    const auto saved = ReadAll(File());
    ASSERT_EQ(saved.size(), 841u);
    EXPECT_EQ(saved, std::vector<std::uint8_t>(record.bytes.begin(), record.bytes.end()));
}

TEST_F(ConfigurationTest, SaveCopiesTheSettingsAndKeepsHeaderTails) {
    auto record = ConfigRecord::Defaults();
    // Stores a 24-character header line as a length byte at 508 followed by its text from 509, in
    // a field of 70.
    quorvane::binary::writeCounted(record.bytes, 508, 70, "A long first header line");
    WriteAll(File(), std::vector<std::uint8_t>(record.bytes.begin(), record.bytes.end()));
    LoadConfiguration(ui, config, folder.path());

    config.printing.headerLines[0] = "Short";
    // -3 is stored as the little-endian 16-bit two's complement 0xFFFD, so byte 504 becomes 0xFD
    // and byte 505 becomes 0xFF.
    config.printing.leftMargin = -3;
    config.printing.printerPort = 2;
    ui.settings.attributes.edit = 0x4F;
    SaveConfiguration(ui, config, folder.path());

    const auto saved = ReadAll(File());
    // The count drops to 5 for "Short", but only the first five text bytes are overwritten, so of
    // "A long first header line" the 19 bytes from "g" onward remain.
    EXPECT_EQ(saved[508], 5);
    // The new text, then what lay behind it in the old one.
    EXPECT_EQ(std::string(saved.begin() + 509, saved.begin() + 509 + 24), "Shortg first header line");
    EXPECT_EQ(saved[504], 0xFD);
    EXPECT_EQ(saved[505], 0xFF);
    EXPECT_EQ(saved[725], 2);
    // The edit attribute lands at byte 17, and the byte after it stays zero.
    EXPECT_EQ(saved[17], 0x4F);
    EXPECT_EQ(saved[18], 0);
}

TEST_F(ConfigurationTest, SaveWindowIsRemovedAndAFailedSaveSaysSo) {
    // Text is drawn before the save so the test can check that the save's windows restore the
    // cells under them.
    ui.screen.WriteTextAttr("underneath", 26, 12, 0x1F);
    const auto before = ui.screen.cells();
    // One space dismisses the failure message.
    machine.pause(std::chrono::milliseconds(1)).key(Char(' '));
    // A folder that does not exist makes the save fail, and the save must not create it.
    SaveConfiguration(ui, config, folder.path() / "no-such-folder");
    // Row 1 holds the clock, which went on while the message waited.
    EXPECT_TRUE(std::equal(before.begin() + 80, before.end(), ui.screen.cells().begin() + 80));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "no-such-folder"));
    EXPECT_TRUE(machine.everShown("The configuration could not be saved."));
    EXPECT_TRUE(machine.everShown("No such file or directory"));
}

// The save writes aside and renames: each failure is reported with what
// it left in the file, and nothing of the attempt stays behind.
TEST_F(ConfigurationTest, EachFailedSaveTellsWhatBecameOfTheFile) {
    // One injected failure: which file step, which occurrence of that step, whether the file
    // should end up holding the new record, and text the message must include.
    struct Case {
        platform::FileStep step;
        int nth;
        bool fileChanged;
        const char* reason;
    };
    const Case cases[] = {
        {platform::FileStep::Read, 1, false, "QUORVANE.CFG: read failed"},     // reading it again
        {platform::FileStep::Write, 1, false, "QUORVANE.$CF."},                // the file aside
        {platform::FileStep::Sync, 1, false, "flush to disk failed"},         // the file aside
        {platform::FileStep::Rename, 1, false, "QUORVANE.CFG: rename failed"},
        {platform::FileStep::Sync, 3, true, "flush to disk failed"},          // the folder, after the rename
    };
    // The file is seeded with screen attribute 0x1E and each save changes it to 0x07, so byte 9
    // shows whether the new record reached the file.
    auto record = ConfigRecord::Defaults();
    record.bytes[9] = 0x1E;
    const std::vector<std::uint8_t> old(record.bytes.begin(), record.bytes.end());
    for (const Case& c : cases) {
        // Labels each failure with the step's enum value and its occurrence.
        SCOPED_TRACE(std::to_string(static_cast<int>(c.step)) + "/" + std::to_string(c.nth));
        // Every case starts from the same old file and reloads it, so no case depends on what an
        // earlier one left.
        WriteAll(File(), old);
        LoadConfiguration(ui, config, folder.path());
        ui.settings.attributes.screen = 0x07;
        platform::FileFaults faults;
        // The nth run of the step returns ENOSPC; the other steps proceed normally.
        faults.failStep(c.step, c.nth, ENOSPC);
        machine.pause(std::chrono::milliseconds(1)).key(Char(' '));
        // Saves only the screen attribute form, with the fault plan passed in.
        SaveConfiguration(ui, config, folder.path(), ConfigForm::ScreenAttributes, &faults);
        EXPECT_TRUE(machine.everShown("The configuration could not be saved."));
        EXPECT_TRUE(machine.everShown(c.reason));
        const auto now = ReadAll(File());
        // Only the failure after the rename leaves the new bytes in place; every earlier failure
        // must leave the file byte for byte as it was.
        if (c.fileChanged) {
            EXPECT_EQ(now[9], 0x07);
            EXPECT_TRUE(machine.everShown("QUORVANE.CFG holds the new settings, but they may not be on disk."));
        } else {
            EXPECT_EQ(now, old);
            EXPECT_TRUE(machine.everShown("QUORVANE.CFG is as it was; the settings hold for this run."));
        }
        // No aside file may remain, whichever step failed.
        EXPECT_TRUE(platform::TemporaryFilesIn(folder.path(), {"QUORVANE.$CF"}).empty());
        // The one queued space went to the failure message, and nothing else waited for a key.
        EXPECT_TRUE(machine.scriptFinished());
    }
}

// One read error at start loses nothing: the defaults hold for the run and
// the file, header lines and printer included, is left alone.
TEST_F(ConfigurationTest, AReadErrorAtStartUsesDefaultsAndKeepsTheFile) {
    auto record = ConfigRecord::Defaults();
    // A non-default header line makes any rewrite of the file with defaults detectable.
    quorvane::binary::writeCounted(record.bytes, 508, 70, "Smith & Co. Debt Advice");
    const std::vector<std::uint8_t> old(record.bytes.begin(), record.bytes.end());
    WriteAll(File(), old);
    platform::FileFaults faults;
    // EIO on the first read makes the load fail, and its error text is shown.
    faults.failStep(platform::FileStep::Read, 1, EIO);
    machine.pause(std::chrono::milliseconds(1)).key(Char(' '));
    LoadConfiguration(ui, config, folder.path(), &faults);
    EXPECT_TRUE(machine.everShown("The configuration file could not be read."));
    EXPECT_TRUE(machine.everShown("Input/output error"));
    EXPECT_TRUE(machine.everShown("Default values are used for this run; the file is left as it is."));
    // Defaults hold in memory, but nothing is written: the old bytes stay and no damaged copy is
    // made, unlike the damaged-file case.
    EXPECT_EQ(config.record, ConfigRecord::Defaults());
    EXPECT_EQ(ReadAll(File()), old);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / kDamagedConfigFileName));
}

TEST_F(ConfigurationTest, ADamagedFileIsKeptAsACopyBeforeItIsReplaced) {
    // 500 bytes of one value are too short to be a record.
    const std::vector<std::uint8_t> damaged(500, 0x41);
    WriteAll(File(), damaged);
    LoadAnsweringTheMessage();
    EXPECT_TRUE(machine.everShown("The configuration file could not be found or had"));
    EXPECT_TRUE(machine.everShown("The damaged file has been kept as QUORVANE.CFX."));
    // The copy holds the damaged bytes unchanged, and the main file is rewritten with defaults.
    EXPECT_EQ(ReadAll(folder.path() / kDamagedConfigFileName), damaged);
    const auto now = ReadAll(File());
    EXPECT_EQ(now, DefaultBytes());
}

// Two programs on one folder, each saving a different form: neither loses
// what the other saved.
TEST_F(ConfigurationTest, EachFormSavesOnlyItsOwnPartOfTheFile) {
    WriteAll(File(), DefaultBytes());
    // A second Ui on its own scripted machine stands for another program using the same folder.
    platform::ScriptedPlatform otherMachine;
    ui::Ui other{otherMachine};
    Configuration otherConfig;
    LoadConfiguration(ui, config, folder.path());
    LoadConfiguration(other, otherConfig, folder.path());

    otherConfig.printing.headerLines[0] = "Smith & Co. Debt Advice";
    // The report defaults change in memory, but as the reload shows, the Miscellaneous form does
    // not write them.
    otherConfig.record.setReportDefaults(ReportDefaults{true, true, 2, 3, 2, 2, true});
    SaveConfiguration(other, otherConfig, folder.path(), ConfigForm::Miscellaneous);
    ui.settings.attributes.screen = 0x1E;
    config.printing.topMargin = 4;  // edited, but not in the form saved
    // This save starts from the file as the other program left it, so that header line survives;
    // topMargin, though edited, stays 0 in the file because it is not part of this form.
    SaveConfiguration(ui, config, folder.path(), ConfigForm::ScreenAttributes);

    Configuration reloaded;
    LoadConfiguration(ui, reloaded, folder.path());
    EXPECT_EQ(reloaded.printing.headerLines[0], "Smith & Co. Debt Advice");
    EXPECT_EQ(reloaded.record.attributes()[2], 0x1E);
    EXPECT_EQ(reloaded.printing.topMargin, 0);
    EXPECT_EQ(reloaded.record.reportDefaults(), ReportDefaults{});
    // The saving program now holds the other's header line too.
    EXPECT_EQ(config.printing.headerLines[0], "Smith & Co. Debt Advice");
}

// Another program holds the lock: the window names the file and Esc gives
// up with nothing written.
TEST_F(ConfigurationTest, ASaveWaitsForTheLockAndEscGivesUpWithNothingWritten) {
    const std::vector<std::uint8_t> old = DefaultBytes();
    WriteAll(File(), old);
    LoadConfiguration(ui, config, folder.path());
    // Holding the exclusive configuration lock from the test stands in for another program in the
    // middle of a save.
    const auto held = platform::FileLock::Acquire(folder.path(), platform::LockedFile::Configuration,
                                                  platform::LockMode::Exclusive);
    // The test cannot go on unless the lock was actually taken.
    ASSERT_TRUE(held);
    ui.settings.attributes.screen = 0x1E;
    // The 2-second pause keeps the waiting window up before Esc (0x1B) gives up the save; the
    // space then dismisses the message that follows.
    machine.pause(std::chrono::seconds(2)).key(platform::Char(0x1B)).pause(std::chrono::milliseconds(1)).key(Char(' '));
    SaveConfiguration(ui, config, folder.path(), ConfigForm::ScreenAttributes);
    EXPECT_TRUE(machine.everShown("Another program is saving to the configuration file - waiting"));
    EXPECT_TRUE(machine.everShown("QUORVANE.CFG is as it was; the settings hold for this run."));
    // The file is byte for byte the one written before the attempt.
    EXPECT_EQ(ReadAll(File()), old);
    EXPECT_TRUE(machine.scriptFinished());
}

}  // namespace
}  // namespace quorvane::config
