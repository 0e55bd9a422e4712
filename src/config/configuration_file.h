// Loading and saving the configuration file, QUORVANE.CFG.
#pragma once

#include <filesystem>

#include "config/model/configuration.h"
#include "platform/file_faults.h"
#include "ui/ui.h"

namespace quorvane::config {

inline constexpr const char* kConfigFileName = "QUORVANE.CFG";

// Reads the file in `folder` into the configuration and the toolkit's
// settings. A missing, unreadable or short file gives the defaults, the
// four-line message and a new file. Bytes beyond the first record are
// ignored.
void LoadConfiguration(ui::Ui& ui, Configuration& config, const std::filesystem::path& folder);

// Writes the toolkit's settings, the print parameters and the record as the
// file's only record, under the "Updating Configuration File" window. A file
// that cannot be written is skipped silently; the previous file is then left
// as it was. `faults` is the test hook of the record file.
void SaveConfiguration(ui::Ui& ui, Configuration& config, const std::filesystem::path& folder,
                       platform::FileFaults* faults = nullptr);

// Defaults, the message, and a new file.
void SetConfigurationDefaults(ui::Ui& ui, Configuration& config, const std::filesystem::path& folder);

}  // namespace quorvane::config
