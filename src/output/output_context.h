// Everything the report output works on, owned by the application and lent
// to the print settings screen for the length of one visit.
#pragma once

#include <filesystem>
#include <string>

#include "analysis/report_generation.h"
#include "config/model/configuration.h"
#include "config/model/print_settings_texts.h"
#include "illustration/model/illustration.h"
#include "ui/ui.h"

namespace quorvane::output {

// The print settings' value texts and destination codes belong to the
// configuration, whose report printing defaults use them as well.
using config::kBasisTexts;
using config::kDateFormatTexts;
using config::kDestinationTexts;
using config::kPagesTexts;
using config::kToAsciiFile;
using config::kToCodedFile;
using config::kToPrinter;
using config::kToScreen;
using config::ValueText;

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
    // The folder of the program's own files, which a report never replaces.
    std::filesystem::path folder = ".";
};

}  // namespace quorvane::output
