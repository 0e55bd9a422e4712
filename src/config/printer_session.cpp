/*
 * Holds the printer utility's shared helpers: message windows, failure wording, the printer lock,
 * and keeping state.records and the index in step with the file. LoadPrinterIndex reads under the
 * shared lock before lists and saves. A change takes the exclusive lock through LockPrinterFile,
 * reads and writes under it, and passes the records it ends with to UsePrinterRecords, which
 * rebuilds the index without a message. The loaded flag, together with the stored records, decides
 * whether a fresh read needs the index built again.
 */
#include "config/printer_session.h"

#include "ui/lock_wait_window.h"
#include "ui/windows.h"

namespace quorvane::config {

void ShowPrinterMessage(ui::Ui& ui, std::vector<std::string> lines) {
    ui::ShowMessage(ui, ui::Message{std::move(lines)}, ui.settings.attributes.error, 1);
}

// The error arrives by value, so shortening its path leaves the caller's error untouched.
std::string DescribeFailure(platform::FileError error) {
    // The file's own name: a whole path may not fit in a message window.
    error.path = error.path.filename();
    return error.describe();
}

void ReportPrinterFileFailure(ui::Ui& ui, std::string_view doing, const platform::FileError& error) {
    ShowPrinterMessage(ui, {std::string(doing), DescribeFailure(error)});
}

// Three outcomes: nothing written; everything written, with a failure only at the Sync step; or a
// failure at any other step after a change.
std::string PrinterFileState(const platform::FileError& error) {
    if (!error.changed) return "The printer definition file is as it was.";
    if (error.step == platform::FileStep::Sync) return "The file holds the change, but it may not be on disk.";
    return "The change was made only in part; check the definitions.";
}

void ShowDefinitionGone(ui::Ui& ui, const std::string& name, std::string_view outcome) {
    std::vector<std::string> lines{name, "is no longer in the printer definition file as it was listed:",
                                   "another program has deleted or changed it."};
    // An empty outcome adds no line; Replace passes one.
    if (!outcome.empty()) lines.emplace_back(outcome);
    ShowPrinterMessage(ui, std::move(lines));
}

platform::FileResult<platform::FileLock> LockPrinterFile(PrinterSession& session) {
    // Callers keep the result in a local for the whole read-and-write, as Append and ReplaceListed
    // do.
    ui::LockWaitWindow waiter(session.ui);
    return platform::FileLock::Acquire(session.folder, platform::LockedFile::Printers, platform::LockMode::Exclusive,
                                       &waiter);
}

void UsePrinterRecords(PrinterSession& session, PrinterRecords records) {
    PrinterUtilityState& state = session.state;
    state.records = std::move(records);
    // The damage result is dropped, so records adopted after a change never raise the damage
    // message.
    BuildPrinterIndex(state.records, state.index);
    state.loaded = true;
}

IndexLoad LoadPrinterIndex(PrinterSession& session) {
    ui::Ui& ui = session.ui;
    PrinterUtilityState& state = session.state;
    // Starts as an empty success; each branch below replaces it with an error or the records read.
    platform::FileResult<PrinterRecords> read = PrinterRecords{};
    {
        ui::LockWaitWindow waiter(ui);
        const auto lock = platform::FileLock::Acquire(session.folder, platform::LockedFile::Printers,
                                                      platform::LockMode::Shared, &waiter);
        // A busy lock becomes the read's error and is reported like a read failure.
        if (!lock && lock.error().problem == platform::FileProblem::LockBusy) {
            read = lock.error();
        } else {
            // The window shows only once there is a file to read.
            const auto count = session.file.Count();
            if (!count) {
                read = count.error();
            } else {
                // The window lives only for the read and closes at the end of this block.
                ui::ScopedWindow window(ui, ui::Rect{10, 15, 25, 57}, kFileWindowAttr, 1);
                ui.screen.WriteText("Loading Printer Definitions", 27, 12);
                ui.Present();
                read = session.file.ReadAll();
            }
        }
    }
    if (!read) {
        state.index.Clear();
        state.records = PrinterRecords{};
        // The index no longer shows the file: the next choice or save reads it again.
        state.loaded = false;
        if (read.error().missing()) return IndexLoad::Missing;
        ReportPrinterFileFailure(ui, "The printer definitions could not be read.", read.error());
        return IndexLoad::Failed;
    }
    // When the file reads exactly as it did last time, the index stays as it is and the damage
    // message is not repeated.
    if (state.loaded && read.value() == state.records) return IndexLoad::Loaded;
    state.records = std::move(read).value();
    const PrinterFileDamage damage = BuildPrinterIndex(state.records, state.index);
    state.loaded = true;
    // Damage is shown only when the index is built from a changed or first read.
    if (damage.any()) ShowPrinterMessage(ui, DamageMessageLines(damage));
    return IndexLoad::Loaded;
}

}  // namespace quorvane::config
