// What the report defaults and miscellaneous forms do when Esc leaves them.
#pragma once

#include "config/configuration_file.h"
#include "config/configuration_screens.h"
#include "ui/windows.h"

namespace quorvane::config {

// Empties the frame, writes the form's part of the configuration file and
// clears the function-key line.
inline void LeaveConfigurationForm(ConfigurationContext& context, ConfigForm form) {
    ui::DrawMainFrame(context.ui, "");
    SaveConfiguration(context.ui, context.configuration, context.folder, form);
    context.ui.screen.ClearBottomRow();
}

}  // namespace quorvane::config
