#include "config/configuration_file.h"

#include <array>
#include <fstream>
#include <system_error>

#include "platform/binary.h"
#include "ui/windows.h"

namespace quorvane::config {

namespace {
constexpr const char* kTemporaryName = "QUORVANE.$CF";

bool ReadRecord(const std::filesystem::path& file, ConfigRecord& record) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    ConfigRecord candidate;
    in.read(reinterpret_cast<char*>(candidate.bytes.data()), ConfigRecord::kSize);
    if (in.gcount() != static_cast<std::streamsize>(ConfigRecord::kSize)) return false;
    record = candidate;
    return true;
}

// Writes beside the file and renames over it, so that a failed write never
// leaves a damaged configuration behind.
bool WriteRecord(const std::filesystem::path& folder, const ConfigRecord& record) {
    const auto temporary = folder / kTemporaryName;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(reinterpret_cast<const char*>(record.bytes.data()), ConfigRecord::kSize);
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, folder / kConfigFileName, error);
    if (error) std::filesystem::remove(temporary, error);
    return !error;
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
    if (!ReadRecord(folder / kConfigFileName, config.record)) {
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
    SaveConfiguration(ui, config, folder);
}

void SaveConfiguration(ui::Ui& ui, Configuration& config, const std::filesystem::path& folder) {
    const ui::Rect window{10, 15, 24, 56};
    ui::RegionBuffer saved;
    ui::RegionBuffer work;
    ui.screen.SaveRegion(saved, window);
    ui.screen.DrawShadowWindow(work, window, ui.settings.attributes.help, "", 1);
    ui.screen.WriteText("Updating Configuration File", 26, 12);
    ui.Present();

    binary::writeCounted(config.record.bytes, 0, 4, "1.21");
    StoreToolkitSettings(config.record, ui.settings);
    config.record.setPrintParameters(config.printing);
    WriteRecord(folder, config.record);

    ui.screen.RestoreRegion(saved, window);
}

}  // namespace quorvane::config
