// The printer utility: choosing the printer that reports are printed on,
// deleting, entering and modifying printer definitions in QUORVANE.PTR, and
// the printer parameters (line spacing, margins, pause, graphics, port,
// printer check).
#pragma once

#include <filesystem>

#include "config/model/configuration.h"
#include "config/printer_file.h"
#include "platform/file_faults.h"
#include "ui/name_index.h"
#include "ui/ui.h"

namespace quorvane::config {

// What the utility keeps for the whole run; the application owns it.
struct PrinterUtilityState {
    // The names and record numbers of the file's definitions, sorted by
    // name; read again before every list and save, and built again whenever
    // the file changed since.
    ui::NameIndex index{kMaxPrinterDefinitions};
    // The file as it was read when the index was built: the bytes each
    // listed definition had, to check before a change that another program
    // has not moved, changed or deleted it since.
    PrinterRecords records;
    bool loaded = false;
    // The menu entry chosen last in this run.
    int lastEntry = 1;
    // Test hook for the printer file; the program leaves it empty.
    platform::FileFaults* faults = nullptr;
};

// The utility's menu until "Exit Menu" or Esc. A printer chosen here
// becomes the configuration's selected printer and the active printer that
// report printing uses, and the configuration file is written; the printer
// parameters are written when their form is left.
void RunPrinterUtility(ui::Ui& ui, Configuration& config, const std::filesystem::path& folder,
                       PrinterUtilityState& state);

}  // namespace quorvane::config
