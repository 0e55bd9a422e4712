#include "config/configuration_file.h"

#include <algorithm>
#include <array>

#include "platform/binary.h"
#include "platform/record_file.h"
#include "ui/scoped_window.h"
#include "ui/windows.h"

namespace quorvane::config {

namespace {

platform::RecordFile ConfigurationFile(const std::filesystem::path& folder, platform::FileFaults* faults) {
    return platform::RecordFile(folder, kConfigFileName, ConfigRecord::kSize, faults);
}

// Something other than a regular file under the configuration's name (a
// FIFO, a device, a folder): writing a new file would replace what someone
// put there.
bool IsOtherThanAFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    return !error && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);
}

// The first record; false when the file is missing, unreadable or short.
bool ReadRecord(const std::filesystem::path& folder, ConfigRecord& record) {
    const auto read = ConfigurationFile(folder, nullptr).Read(1);
    if (!read) return false;
    std::copy(read.value().begin(), read.value().end(), record.bytes.begin());
    return true;
}

// The toolkit's attributes in record order.
constexpr std::array<std::uint8_t ui::AttributeSet::*, kAttributeCount> kAttributeOrder{
    &ui::AttributeSet::help,          &ui::AttributeSet::status, &ui::AttributeSet::screen,
    &ui::AttributeSet::menuNormal,    &ui::AttributeSet::menuHighlight,
    &ui::AttributeSet::error,         &ui::AttributeSet::edit,   &ui::AttributeSet::fkey,
    &ui::AttributeSet::field,
};

ui::ToolkitSettings ToolkitSettingsOf(const ConfigRecord& record) {
    ui::ToolkitSettings settings;
    const AttributeBytes attributes = record.attributes();
    for (std::size_t i = 0; i < kAttributeCount; ++i)
        settings.attributes.*kAttributeOrder[i] = attributes[i];
    settings.soundOn = !record.switchOn(ProgramSwitch::TurnSoundOff);
    settings.eraseNumericFields = record.switchOn(ProgramSwitch::EraseNumericFields);
    settings.eraseAlphaFields = record.switchOn(ProgramSwitch::EraseAlphaFields);
    return settings;
}

void StoreToolkitSettings(ConfigRecord& record, const ui::ToolkitSettings& settings) {
    AttributeBytes attributes{};
    for (std::size_t i = 0; i < kAttributeCount; ++i)
        attributes[i] = settings.attributes.*kAttributeOrder[i];
    record.setAttributes(attributes);
    record.setSwitch(ProgramSwitch::TurnSoundOff, !settings.soundOn);
    record.setSwitch(ProgramSwitch::EraseNumericFields, settings.eraseNumericFields);
    record.setSwitch(ProgramSwitch::EraseAlphaFields, settings.eraseAlphaFields);
}

void ApplyLoadedRecord(ui::Ui& ui, Configuration& config) {
    ui.settings = ToolkitSettingsOf(config.record);
    config.printing = config.record.printParameters();
    config.activePrinter = config.record.selectedPrinter();
}
}  // namespace

void LoadConfiguration(ui::Ui& ui, Configuration& config, const std::filesystem::path& folder) {
    if (!ReadRecord(folder, config.record)) {
        SetConfigurationDefaults(ui, config, folder);
        return;
    }
    ApplyLoadedRecord(ui, config);
}

void SetConfigurationDefaults(ui::Ui& ui, Configuration& config, const std::filesystem::path& folder) {
    config.record = ConfigRecord::Defaults();
    ApplyLoadedRecord(ui, config);
    const ui::Message message{{"The configuration file could not be found or had",
                               "become corrupted.  A new configuration file will",
                               "be created with default values.  You will need to",
                               "re-enter your configuration options."}};
    ui::ShowMessage(ui, message, ui.settings.attributes.error, 1);
    // What is not a file is left in place; the defaults hold for this run.
    if (!IsOtherThanAFile(folder / kConfigFileName)) SaveConfiguration(ui, config, folder);
}

void SaveConfiguration(ui::Ui& ui, Configuration& config, const std::filesystem::path& folder,
                       platform::FileFaults* faults) {
    const ui::StatusWindow window(ui, ui::Rect{10, 15, 24, 56}, ui.settings.attributes.help,
                                  "Updating Configuration File", 26, 12);

    binary::writeCounted(config.record.bytes, 0, 4, "1.21");
    StoreToolkitSettings(config.record, ui.settings);
    config.record.setPrintParameters(config.printing);
    // Written aside and renamed over the file, so a failed save leaves the
    // old file whole; it is then skipped without a word.
    static_cast<void>(ConfigurationFile(folder, faults).Replace(config.record.bytes));
}

}  // namespace quorvane::config
