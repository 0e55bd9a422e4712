// Loading and saving the configuration file, QUORVANE.CFG. Other programs
// may share the file: reading it holds the shared configuration lock, and
// every save holds the exclusive one, reads the file again under it and
// changes only the part of the record that the saving form edits.
#pragma once

#include <filesystem>

#include "config/model/configuration.h"
#include "platform/file_faults.h"
#include "ui/ui.h"

namespace quorvane::config {

inline constexpr const char* kConfigFileName = "QUORVANE.CFG";
// Where a damaged configuration file is kept before a new one replaces it.
inline constexpr const char* kDamagedConfigFileName = "QUORVANE.CFX";

// Reads the file in `folder` into the configuration and the toolkit's
// settings. A missing file, or one shorter than a record, gives the
// defaults, the four-line message and a new file; a short file is first
// kept as QUORVANE.CFX. A file that cannot be read (or whose lock the user
// stopped waiting for) gives the defaults for this run only and is left as
// it is. Bytes beyond the first record are ignored. `faults` is the test
// hook of the record file.
void LoadConfiguration(ui::Ui& ui, Configuration& config, const std::filesystem::path& folder,
                       platform::FileFaults* faults = nullptr);

// Writes the toolkit's settings, the print parameters and the record into
// the part of the file that `form` edits, under the "Updating
// Configuration File" window; the rest of the file stays as another program
// may have saved it, and the configuration takes it over. A save that fails
// says so, why, and what became of the file.
void SaveConfiguration(ui::Ui& ui, Configuration& config, const std::filesystem::path& folder,
                       ConfigForm form = ConfigForm::All, platform::FileFaults* faults = nullptr);

}  // namespace quorvane::config
