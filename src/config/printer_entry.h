// The two forms of the printer utility: Printer Entry, over one printer
// definition, and Printer Parameters Entry, over how reports are laid out
// on paper and which port they go to. Both are left with Esc and both keep
// what was typed.
#pragma once

#include <filesystem>

#include "config/model/configuration.h"
#include "config/model/printer_definition.h"
#include "ui/ui.h"

namespace quorvane::config {

// The 13 items of the definition, from the name, until Esc. The codes are
// stored as typed; saving the definition is the caller's next step.
void EditPrinterDefinition(ui::Ui& ui, PrinterDefinition& printer);

// The 7 printer parameters, from line spacing, until Esc; then the
// configuration file is written, changed or not.
void EditPrinterParameters(ui::Ui& ui, Configuration& config, const std::filesystem::path& folder);

}  // namespace quorvane::config
