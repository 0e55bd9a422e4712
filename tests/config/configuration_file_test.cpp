#include "config/configuration_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/binary.h"
#include "platform/scripted_platform.h"
#include "temp_folder.h"

namespace quorvane::config {
namespace {

using platform::Char;

std::vector<std::uint8_t> ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class ConfigurationTest : public ::testing::Test {
protected:
    testing::TempFolder folder;
    platform::ScriptedPlatform machine;
    ui::Ui ui{machine};
    Configuration config;

    std::filesystem::path File() const { return folder.path() / kConfigFileName; }

    // Loads with a key ready for the message window, if one opens.
    void LoadAnsweringTheMessage() {
        machine.pause(std::chrono::milliseconds(1)).key(Char(' '));
        LoadConfiguration(ui, config, folder.path());
    }
};

// A configuration "file" that is a FIFO: read as damaged, with its
// message, without waiting for a writer, and left in place.
TEST_F(ConfigurationTest, AFifoInPlaceOfTheFileIsDamagedAndLeftThere) {
    ASSERT_EQ(::mkfifo(File().c_str(), 0600), 0);
    LoadAnsweringTheMessage();
    EXPECT_TRUE(machine.everShown("The configuration file could not be found or had"));
    EXPECT_EQ(config.record, ConfigRecord::Defaults());
    EXPECT_TRUE(std::filesystem::is_fifo(File()));
}

TEST_F(ConfigurationTest, MissingFileShowsTheMessageAndWritesDefaults) {
    LoadAnsweringTheMessage();
    EXPECT_TRUE(machine.everShown("The configuration file could not be found or had"));
    EXPECT_TRUE(machine.everShown("re-enter your configuration options."));
    EXPECT_TRUE(machine.scriptFinished());

    const auto bytes = ReadAll(File());
    ASSERT_EQ(bytes.size(), 841u);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 5),
              (std::vector<std::uint8_t>{4, '1', '.', '2', '1'}));
    EXPECT_EQ(bytes[5], 112);   // Help attribute
    EXPECT_EQ(bytes[7], 15);    // Status
    EXPECT_EQ(bytes[21], 7);    // Field
    EXPECT_EQ(bytes[23 + 477], 'Y');  // the empty printer uses form feeds
    for (std::size_t i = 23; i < 23 + 477; ++i) ASSERT_EQ(bytes[i], 0) << i;
    EXPECT_EQ(bytes[501], 'N');
    EXPECT_EQ(bytes[725], 1);
    EXPECT_EQ(bytes[730], 1);
    EXPECT_EQ(bytes[739], 1);
    EXPECT_EQ(bytes[740], 0);
    EXPECT_EQ(ui.settings, ui::ToolkitSettings{});
    EXPECT_EQ(config.printing, PrintParameters{});
    EXPECT_TRUE(ui.settings.soundOn);
    EXPECT_TRUE(DecodePrinterCode(config.activePrinter.code(PrinterCode::Initialization)).empty());
    EXPECT_TRUE(config.activePrinter.useFormFeed());
}

TEST_F(ConfigurationTest, ShortFileIsDamagedAndReplaced) {
    auto record = ConfigRecord::Defaults();
    record.bytes[9] = 0x1E;
    WriteAll(File(), std::vector<std::uint8_t>(record.bytes.begin(), record.bytes.begin() + 840));
    LoadAnsweringTheMessage();
    EXPECT_EQ(ui.settings.attributes.screen, 7);
    EXPECT_EQ(ReadAll(File()).size(), 841u);
}

TEST_F(ConfigurationTest, LongFileIsAcceptedAndRewrittenAsOneRecord) {
    auto record = ConfigRecord::Defaults();
    record.bytes[9] = 0x1E;    // Screen attribute
    record.bytes[721] = 'Y';   // Turn Sound Off
    record.bytes[800] = 0xAB;  // reserved, carried
    std::vector<std::uint8_t> bytes(900, 0x55);  // the record, then 59 more bytes
    std::copy(record.bytes.begin(), record.bytes.end(), bytes.begin());
    WriteAll(File(), bytes);

    LoadConfiguration(ui, config, folder.path());  // no message, so no key needed
    EXPECT_EQ(ui.settings.attributes.screen, 0x1E);
    EXPECT_FALSE(ui.settings.soundOn);

    SaveConfiguration(ui, config, folder.path());
    const auto saved = ReadAll(File());
    ASSERT_EQ(saved.size(), 841u);
    EXPECT_EQ(saved, std::vector<std::uint8_t>(record.bytes.begin(), record.bytes.end()));
}

TEST_F(ConfigurationTest, SaveCopiesTheSettingsAndKeepsHeaderTails) {
    auto record = ConfigRecord::Defaults();
    quorvane::binary::writeCounted(record.bytes, 508, 70, "A long first header line");
    WriteAll(File(), std::vector<std::uint8_t>(record.bytes.begin(), record.bytes.end()));
    LoadConfiguration(ui, config, folder.path());

    config.printing.headerLines[0] = "Short";
    config.printing.leftMargin = -3;
    config.printing.printerPort = 2;
    ui.settings.attributes.edit = 0x4F;
    SaveConfiguration(ui, config, folder.path());

    const auto saved = ReadAll(File());
    EXPECT_EQ(saved[508], 5);
    // The new text, then what lay behind it in the old one.
    EXPECT_EQ(std::string(saved.begin() + 509, saved.begin() + 509 + 24), "Shortg first header line");
    EXPECT_EQ(saved[504], 0xFD);
    EXPECT_EQ(saved[505], 0xFF);
    EXPECT_EQ(saved[725], 2);
    EXPECT_EQ(saved[17], 0x4F);
    EXPECT_EQ(saved[18], 0);
}

TEST_F(ConfigurationTest, SaveWindowIsRemovedAndAnUnwritableFolderIsSkippedSilently) {
    ui.screen.WriteTextAttr("underneath", 26, 12, 0x1F);
    const auto before = ui.screen.cells();
    SaveConfiguration(ui, config, folder.path() / "no-such-folder");
    EXPECT_EQ(ui.screen.cells(), before);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "no-such-folder"));
    EXPECT_NE(machine.rowText(12).find("Updating Configuration File"), std::string::npos);
}

// The save writes aside and renames: a failure at any step before the
// rename leaves the old file whole, and nothing of the attempt behind.
TEST_F(ConfigurationTest, ASaveThatFailsHalfwayLeavesTheOldFileWhole) {
    auto record = ConfigRecord::Defaults();
    record.bytes[9] = 0x1E;
    const std::vector<std::uint8_t> old(record.bytes.begin(), record.bytes.end());
    for (platform::FileStep step : {platform::FileStep::Write, platform::FileStep::Sync,
                                    platform::FileStep::Rename}) {
        SCOPED_TRACE(static_cast<int>(step));
        WriteAll(File(), old);
        LoadConfiguration(ui, config, folder.path());
        ui.settings.attributes.screen = 0x07;
        const auto before = ui.screen.cells();
        platform::FileFaults faults;
        faults.failStep(step, 1);
        SaveConfiguration(ui, config, folder.path(), &faults);
        EXPECT_EQ(ReadAll(File()), old);
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "QUORVANE.$CF"));
        EXPECT_EQ(ui.screen.cells(), before);
    }
}

}  // namespace
}  // namespace quorvane::config
