#include "shell/config/configuration.h"

#include <fstream>
#include <system_error>

#include "platform/binary.h"
#include "ui/windows.h"

namespace quorvane::config {

namespace {
constexpr const char* kTemporaryName = "QUORVANE.$CF";

// Something other than a regular file under the configuration's name (a
// FIFO, a device, a folder): reading it could wait for ever, and writing a
// new file would replace what someone put there.
bool IsOtherThanAFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    return !error && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);
}

bool ReadRecord(const std::filesystem::path& file, ConfigRecord& record) {
    if (IsOtherThanAFile(file)) return false;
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

void ApplyLoadedRecord(ui::Ui& ui, Configuration& config) {
    config.record.readLiveSettings(ui.settings);
    config.activePrinter = config.record.selectedPrinter();
    ui.soundOn = !ui.settings.turnSoundOff;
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
    ui.messageTitle = " Error ";
    ui.messageLines[0] = "The configuration file could not be found or had";
    ui.messageLines[1] = "become corrupted.  A new configuration file will";
    ui.messageLines[2] = "be created with default values.  You will need to";
    ui.messageLines[3] = "re-enter your configuration options.";
    ui::ShowMessage(ui, ui.settings.attributes.error, 1);
    // What is not a file is left in place; the defaults hold for this run.
    if (!IsOtherThanAFile(folder / kConfigFileName)) SaveConfiguration(ui, config, folder);
    ui.soundOn = !ui.settings.turnSoundOff;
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
    config.record.writeLiveSettings(ui.settings);
    WriteRecord(folder, config.record);

    ui.screen.RestoreRegion(saved, window);
}

}  // namespace quorvane::config
