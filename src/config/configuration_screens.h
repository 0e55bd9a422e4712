// The screens of the System Configuration menu that edit the configuration
// the program runs with. Each writes the configuration file when it is left,
// whether or not anything changed.
#pragma once

#include <filesystem>

#include "config/model/configuration.h"
#include "ui/ui.h"

namespace quorvane::config {

// What the configuration screens work on, owned by the application.
struct ConfigurationContext {
    ui::Ui& ui;
    Configuration& configuration;
    // Where the configuration file lives.
    const std::filesystem::path& folder;
};

// The seven report print settings a new Illustration starts with. They are
// edited in the record and take effect at the next start.
void RunReportPrintingDefaults(ConfigurationContext& context);

// The three permanent header lines and the sound, logo and erase switches.
// The sound switch takes effect at once, the erase switches at the next
// field edited, the logo switch at the next start.
void RunMiscellaneousItems(ConfigurationContext& context);

// The nine colour attributes, edited in a copy. Esc applies the copy, writes
// the file and repaints every screen cell in the new Screen attribute, with
// the characters left as they are, ready for the caller to redraw.
void RunScreenAttributeSelection(ConfigurationContext& context);

}  // namespace quorvane::config
