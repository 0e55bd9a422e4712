// Everything the report output works on, owned by the application and lent
// to the print settings screen for the length of one visit.
#pragma once

#include <string>

#include "analysis/report_generation.h"
#include "config/model/configuration.h"
#include "illustration/model/illustration.h"
#include "ui/ui.h"

namespace quorvane::output {

// Longest File Name To Save.
inline constexpr int kFileNameLength = 40;

struct OutputContext {
    ui::Ui& ui;
    illustration::Illustration& illustration;
    analysis::ReportWorkspace& workspace;
    const config::Configuration& configuration;
    // True when the report in the workspace no longer matches the
    // Illustration or the print settings.
    bool& reportOutdated;
    // Kept for the whole run; never saved with a client.
    std::string& fileNameToSave;
};

}  // namespace quorvane::output
