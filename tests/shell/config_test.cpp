/*
 * Checks reading and writing of the 841-byte configuration record and of printer definitions
 * through LoadConfiguration and SaveConfiguration in a temporary folder. Each fixture test binds a
 * Ui to a ScriptedPlatform, writes or damages the file with WriteAll, and loads it. It then
 * inspects the live Ui settings, the Configuration, and the bytes read back with ReadAll. A
 * missing, short or unreadable file shows a message that needs a key and is replaced with
 * defaults, while a longer file is taken as one record. The free tests decode printer code strings
 * and place PrinterDefinition fields at fixed offsets.
 */
#include "shell/config/configuration.h"

#include <gtest/gtest.h>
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

// Returns the whole file as bytes, or an empty vector if it cannot be opened.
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
    // ui draws on machine, so messages opened during a load appear in machine's shown text.
    ui::Ui ui{machine};
    Configuration config;

    std::filesystem::path File() const { return folder.path() / kConfigFileName; }

    // Loads with a key ready for the message window, if one opens.
    void LoadAnsweringTheMessage() {
        // The space is queued before the load; when no message opens, it simply stays unread.
        machine.pause(std::chrono::milliseconds(1)).key(Char(' '));
        LoadConfiguration(ui, config, folder.path());
    }
};

// A configuration "file" that is a FIFO: read as damaged, with its
// message, without waiting for a writer, and left in place.
TEST_F(ConfigurationTest, AFifoInPlaceOfTheFileIsDamagedAndLeftThere) {
    // Opening a FIFO for reading can wait for a writer. The load must instead treat it as damaged,
    // show the message and keep defaults.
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
    // Byte 0 holds the length 4, and bytes 1 to 4 hold the text 1.21.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 5),
              (std::vector<std::uint8_t>{4, '1', '.', '2', '1'}));
    EXPECT_EQ(bytes[5], 112);   // Help attribute
    EXPECT_EQ(bytes[7], 15);    // Status
    EXPECT_EQ(bytes[21], 7);    // Field
    // The printer definition starts at byte 23, so its form-feed flag at definition offset 477 is
    // byte 500.
    EXPECT_EQ(bytes[23 + 477], 'Y');  // the empty printer uses form feeds
    for (std::size_t i = 23; i < 23 + 477; ++i) ASSERT_EQ(bytes[i], 0) << i;
    EXPECT_EQ(bytes[501], 'N');
    EXPECT_EQ(bytes[725], 1);
    EXPECT_EQ(bytes[730], 1);
    EXPECT_EQ(bytes[739], 1);
    EXPECT_EQ(bytes[740], 0);
    EXPECT_EQ(ui.settings, ui::LiveSettings{});
    EXPECT_TRUE(ui.soundOn);
    EXPECT_TRUE(DecodePrinterCode(config.activePrinter.code(PrinterCode::Initialization)).empty());
    EXPECT_TRUE(config.activePrinter.useFormFeed());
}

// At 840 bytes, one short of a record, the 0x1E screen attribute is not taken. Defaults apply, and
// the file is rewritten at 841 bytes.
TEST_F(ConfigurationTest, ShortFileIsDamagedAndReplaced) {
    auto record = ConfigRecord::Defaults();
    record.bytes[9] = 0x1E;
    WriteAll(File(), std::vector<std::uint8_t>(record.bytes.begin(), record.bytes.begin() + 840));
    LoadAnsweringTheMessage();
    EXPECT_EQ(ui.settings.attributes.screen, 7);
    EXPECT_EQ(ReadAll(File()).size(), 841u);
}

// At 900 bytes, the first 841 are read as the record, and the 59 extra 0x55 bytes are dropped when
// it is saved again.
TEST_F(ConfigurationTest, LongFileIsAcceptedAndRewrittenAsOneRecord) {
    auto record = ConfigRecord::Defaults();
    record.bytes[9] = 0x1E;    // Screen attribute
    record.bytes[721] = 'Y';   // Turn Sound Off
    record.bytes[800] = 0xAB;  // reserved, carried
    std::vector<std::uint8_t> bytes(record.bytes.begin(), record.bytes.end());
    bytes.resize(900, 0x55);
    WriteAll(File(), bytes);

    LoadConfiguration(ui, config, folder.path());  // no message, so no key needed
    EXPECT_EQ(ui.settings.attributes.screen, 0x1E);
    EXPECT_FALSE(ui.soundOn);

    SaveConfiguration(ui, config, folder.path());
    const auto saved = ReadAll(File());
    ASSERT_EQ(saved.size(), 841u);
    EXPECT_EQ(saved, std::vector<std::uint8_t>(record.bytes.begin(), record.bytes.end()));
}

TEST_F(ConfigurationTest, SaveCopiesLiveSettingsAndKeepsHeaderTails) {
    auto record = ConfigRecord::Defaults();
    // Counted string at 508 with room for 70 characters.
    quorvane::binary::writeCounted(record.bytes, 508, 70, "A long first header line");
    WriteAll(File(), std::vector<std::uint8_t>(record.bytes.begin(), record.bytes.end()));
    LoadConfiguration(ui, config, folder.path());

    // Over "A long first header line", the five characters of "Short" replace "A lon" and the
    // length byte becomes 5.
    ui.settings.headerLines[0] = "Short";
    // -3 is saved as a 16-bit little-endian value: 0xFD then 0xFF at 504.
    ui.settings.leftMargin = -3;
    ui.settings.printerPort = 2;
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

// The window drawn during the save is removed afterwards, leaving ui.screen exactly as before,
// although the machine's row 12 still shows its text. The missing folder is not created.
TEST_F(ConfigurationTest, SaveWindowIsRemovedAndAnUnwritableFolderIsSkippedSilently) {
    ui.screen.WriteTextAttr("underneath", 26, 12, 0x1F);
    const auto before = ui.screen.cells();
    SaveConfiguration(ui, config, folder.path() / "no-such-folder");
    EXPECT_EQ(ui.screen.cells(), before);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "no-such-folder"));
    EXPECT_NE(machine.rowText(12).find("Updating Configuration File"), std::string::npos);
}

struct DecodeCase {
    std::string text;
    std::vector<std::uint8_t> bytes;
};

// Characters are read in pairs, and a trailing odd one is dropped, so 1B4 gives 27. Lowercase b
// reads as 0, so 1b gives 16 and 0c gives 0. Forty F characters give only 15 bytes of 0xFF.
TEST(PrinterCodes, DecodeHexPairs) {
    const std::vector<DecodeCase> cases = {
        {"1B4", {27}},
        {"1b45", {16, 69}},
        {"1b", {16}},
        {"", {}},
        {"1B46", {27, 70}},
        {std::string(40, 'F'), std::vector<std::uint8_t>(15, 0xFF)},
        {"0A0D0c", {10, 13, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DecodePrinterCode(c.text), c.bytes);
    }
}

// The name's length sits at 0 (5 for Laser) and the condensed code is counted at 184 (length 4,
// then '1'). The condensed cpi is a six-byte real at 225, the termination code's length 2 sits at
// 436, and the form-feed flag sits at 477.
TEST(PrinterDefinitionRecord, FieldsLieAtTheirOffsets) {
    auto p = PrinterDefinition::Empty();
    p.setName("Laser");
    p.setCode(PrinterCode::CondensedPrint, "1B0F");
    p.setCondensedCpi(17.1);
    p.setCode(PrinterCode::Termination, "0C");
    p.setUseFormFeed(false);
    EXPECT_EQ(p.bytes[0], 5);
    EXPECT_EQ(p.bytes[184], 4);
    EXPECT_EQ(p.bytes[185], '1');
    EXPECT_NEAR(quorvane::binary::readReal48(p.bytes, 225), 17.1, 1e-10);
    EXPECT_EQ(p.bytes[436], 2);
    EXPECT_EQ(p.bytes[477], 'N');
    EXPECT_EQ(p.code(PrinterCode::CondensedPrint), "1B0F");
}

}  // namespace
}  // namespace quorvane::config
