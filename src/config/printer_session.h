// What the printer utility's operations share while the utility runs: the
// toolkit, the configuration, the file, the index kept for the run and the
// edit buffer through which every definition read or written passes.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/model/configuration.h"
#include "config/printer_file.h"
#include "config/printer_utility.h"
#include "platform/file_lock.h"
#include "ui/screen.h"
#include "ui/scoped_window.h"
#include "ui/ui.h"

namespace quorvane::config {

struct PrinterSession {
    PrinterSession(ui::Ui& u, Configuration& c, const std::filesystem::path& f, PrinterUtilityState& s)
        : ui(u), config(c), folder(f), state(s), file(f, s.faults) {}

    ui::Ui& ui;
    Configuration& config;
    const std::filesystem::path& folder;
    PrinterUtilityState& state;
    PrinterFile file;
    PrinterDefinition buffer = PrinterDefinition::Empty();
};

// The fixed colours of the file windows: bright white on cyan.
inline constexpr std::uint8_t kFileWindowAttr = 63;

enum class IndexLoad { Loaded, Missing, Failed };

// Reads the file under the shared printer lock and the "Loading Printer
// Definitions" window, and builds the index again when the file is not as
// it was last read (the first time, or after another program changed it).
// A damaged file is reported when the index is built and what could be read
// is used; a failure other than a missing file is reported and leaves the
// index empty. Sets the loaded flag to whether the index shows the file.
IndexLoad LoadPrinterIndex(PrinterSession& session);

// The exclusive printer lock for a change, waiting through the lock window
// while another program holds it.
platform::FileResult<platform::FileLock> LockPrinterFile(PrinterSession& session);
// Takes `records` (read under the lock after a change) as the file's
// contents: the index is built from them without a word.
void UsePrinterRecords(PrinterSession& session, PrinterRecords records);
// The last line of a message after a failed change: what the file now holds.
std::string PrinterFileState(const platform::FileError& error);
// Tells that the definition listed as `name` is no longer in the file as
// it was listed.
void ShowDefinitionGone(ui::Ui& ui, const std::string& name, std::string_view outcome);

// The Error-attribute message window with the given lines.
void ShowPrinterMessage(ui::Ui& ui, std::vector<std::string> lines);
// Why a file operation failed, naming the file without its folder.
std::string DescribeFailure(platform::FileError error);
// A file operation that failed: what was being done, and why.
void ReportPrinterFileFailure(ui::Ui& ui, std::string_view doing, const platform::FileError& error);

// The printer list titled as given: reads the chosen definition into the
// edit buffer and makes it the selected and the active printer. None when
// there is nothing to choose from or nothing was chosen.
std::optional<int> ChoosePrinter(PrinterSession& session, std::string_view title);

// The delete loop, until Esc in the list or no definition is left.
void DeletePrinterDefinitions(PrinterSession& session);

// Writes the edit buffer: appended, or after " PRINTER MATCH " in place of
// the definition of the same name, as a second one, or not at all.
void SavePrinterDefinition(PrinterSession& session);

}  // namespace quorvane::config
