/*
 * Runs the program from start to exit. Start-up enters the shared folder, loads the configuration,
 * checks memory, allocates the report workspace, shows the logo and offers any recovered debts;
 * then the debt entry screen runs until the exit question is answered Y. The constructor binds the
 * F-key screens and the Ctrl-C handler as lambdas on this object, so every screen works on the
 * same Ui, Illustration, configuration and folder. A ShutdownRequested thrown from anywhere
 * unwinds to Run, and exitConfirmed_ decides whether that ends as a normal exit or saves typed
 * debts for recovery.
 */
#include "shell/application.h"

#include <csignal>

#include "filer/filer_menu.h"
#include "illustration/debt_entry_screen.h"
#include "manual/manual_viewer.h"
#include "numbers/numbers.h"
#include "output/print_settings_screen.h"
#include "output/printer_session.h"
#include "platform/leftover_files.h"
#include "shell/logo_screen.h"
#include "shell/recovery_file.h"
#include "ui/date_entry.h"
#include "ui/windows.h"

namespace quorvane::shell {

namespace {

// The manual prints through the printer layer of the report output.
class ManualPrinterSession : public manual::ManualPrinter {
public:
    // Builds the report output's printer session from the configured port and printer-check
    // bypass; each ManualPrinter call below is passed straight to that session.
    ManualPrinterSession(ui::Ui& ui, const config::PrintParameters& parameters)
        : session_(ui, parameters.printerPort, parameters.bypassPrinterCheck) {}
    bool Open() override { return session_.Open(); }
    void WriteText(std::string_view text) override { session_.WriteText(text); }
    void WriteLine(std::string_view text) override { session_.WriteLine(text); }
    bool aborted() const override { return session_.aborted(); }
    void Close() override { session_.Close(); }

private:
    output::PrinterSession session_;
};

}  // namespace

// Members are built in header order, so recovery_ and clients_ read folder_ after the path has
// been moved into it. The lambdas capture this, so they always call back into this same object.
Application::Application(platform::Platform& machine, std::filesystem::path folder)
    : machine_(machine), folder_(std::move(folder)), recovery_(folder_), ui_(machine), clients_(folder_) {
    debtEntryActions_.printSettings = [this] { OpenPrintSettings(); };
    debtEntryActions_.manual = [this] { OpenManual(); };
    debtEntryActions_.filer = [this] { OpenFiler(); };
    debtEntryActions_.configuration = [this] { OpenConfiguration(); };
    configurationMenu_.printerUtility = [this] {
        config::RunPrinterUtility(ui_, config_, folder_, printers_);
    };
    ui_.onLeaveRequest = [this] { AnswerLeaveRequest(); };
    // The store keeps a pointer to lockWait_, a member of this same object, to show the wait
    // window while another program holds a shared file's lock.
    clients_.SetLockWaiter(&lockWait_);
}

int Application::Run() {
    try {
        // A short-memory start returns before Finish, so saidFarewell stays false and only the
        // blink bit is restored.
        if (!StartUp()) {
            ui_.screen.SetBlink(true);
            return 1;
        }
        // The context is rebuilt on each pass, and the debt entry screen runs again whenever the
        // exit question gets an N.
        do {
            illustration::DebtEntryContext context{ui_, illustration_, reportOutdated_, calculator_,
                                                   debtEntryActions_};
            illustration::RunDebtEntryScreen(context);
        } while (!ConfirmExit());
        exitConfirmed_ = true;
    } catch (const platform::ShutdownRequested& shutdown) {
        // A Y to the Ctrl-C question throws with exitConfirmed_ set, so it ends like a normal
        // exit: the own recovery file is removed, and SaveForRecovery returns at once.
        if (exitConfirmed_) recovery_.RemoveOwn();
        SaveForRecovery(shutdown.exitCode);
        Finish();
        return shutdown.exitCode;
    }
    // Also removes a file OfferRecovery kept after a restore, which stays only until an exit like
    // this one.
    recovery_.RemoveOwn();
    Finish();
    return 0;
}

bool Application::StartUp() {
    ui_.screen.Clear();
    ui::InitToolkit(ui_);
    EnterFolder();
    config::LoadConfiguration(ui_, config_, folder_);
    // The workspace is allocated only after this check, so the check measures free memory before
    // the report store takes its share.
    if (!EnoughMemory()) return false;
    workspace_ = std::make_unique<analysis::ReportWorkspace>();
    // The configuration must already be loaded, because a new Illustration takes its 11 raw
    // report-default bytes together with today's date.
    illustration_.SetDefaults(ui::TodayText(ui_), config_.record.reportDefaultBytes());
    ui_.screen.SetBlink(false);
    if (!config_.record.switchOn(config::ProgramSwitch::BypassLogo)) RunLogoScreen(ui_);
    ClearInScreenAttribute();
    DrawBanner();
    // Runs last, so its questions and messages appear over the finished main screen.
    OfferRecovery();
    return true;
}

void Application::EnterFolder() {
    auto lock = platform::EnterSharedFolder(
        folder_, [this](const std::filesystem::path& temporary) { return recovery_.RescueTemporary(temporary); });
    // Without a lock (a folder nobody may lock) the program still runs; it
    // just cannot tell others it is at work.
    if (lock) folderInUse_ = std::move(lock).value();
}

void Application::OfferRecovery() {
    const std::vector<std::filesystem::path> files = recovery_.LeftBehind();
    // Files are tried in order, and the loop stops at the first one restored. Example: with three
    // files where the first is damaged and the second gets a Y, the first is reported and kept
    // aside, the second is restored, and because 1 + 1 < 3 the third is announced as kept.
    for (std::size_t i = 0; i < files.size(); ++i) {
        // Gone: a program that started at the same moment took it.
        if (!recovery_.Claim(files[i])) continue;
        illustration::IllustrationBlock block{};
        if (recovery_.ReadOwn(block) != RecoveryFile::Found) {
            // An empty path means the damaged file could not be moved aside; the message then
            // names it under its own name.
            const std::filesystem::path kept = recovery_.KeepOwnAsideAsDamaged();
            const ui::Message damaged{
                {"The debts saved when the program was last cut off",
                 "cannot be restored: the recovery file is damaged.",
                 !kept.empty() ? "It has been kept as " + kept.filename().string() + "."
                               : "It has been left as " + recovery_.own().filename().string() + "."}};
            ui::ShowMessage(ui_, damaged, ui_.settings.attributes.error, 1);
            continue;
        }
        if (!ui::AskYesNo(ui_, "Restore the debts saved when the program was last cut off? (Y/N)")) {
            recovery_.RemoveOwn();
            continue;
        }
        // The file stays until this program ends as it should.
        illustration_.CopyBlockIn(block);
        if (i + 1 < files.size()) {
            const ui::Message more{{"Debts saved by another program that was cut off",
                                    "are kept; they will be offered at the next start."}};
            ui::ShowMessage(ui_, more, ui_.settings.attributes.error, 1);
        }
        return;
    }
}

void Application::SaveForRecovery(int exitCode) {
    // Saves only when the exit is not confirmed and the code is 128 plus SIGHUP or SIGTERM, the
    // usual shell code for a process ended by those signals; every other code returns here.
    if (exitConfirmed_ || (exitCode != 128 + SIGHUP && exitCode != 128 + SIGTERM)) return;
    bool holdsDebts = false;
    // Scans rows 1 to kMaxDebts. Once a filled row is found, the || skips IsEmpty for the rows
    // after it.
    for (int row = 1; row <= illustration::kMaxDebts; ++row) holdsDebts = holdsDebts || !illustration_.IsEmpty(row);
    if (!holdsDebts) return;
    const platform::FileStatus written = recovery_.Write(illustration_.CopyBlockOut());
    // The text is kept for the caller to print after the screen is gone; a successful write leaves
    // it empty.
    if (!written) recoveryFailure_ = "The debts typed could not be saved for recovery: " + written.error().describe();
}

bool Application::EnoughMemory() {
    const std::size_t largest = machine_.largestFreeBlock();
    // The block must be strictly larger, so exactly kRequiredMemory fails too. Past this line
    // largest is at most kRequiredMemory, so the subtraction cannot wrap: a largest block of
    // 200,000 reports 39,100 bytes short.
    if (largest > kRequiredMemory) return true;
    const double shortBy = static_cast<double>(kRequiredMemory - largest);
    const ui::Message message{{"Not enough memory to run The Quorvane",
                               "You are " + numbers::FormatNumber(shortBy, 1, 0) + " bytes short."}};
    ui::ShowMessage(ui_, message, ui_.settings.attributes.error, 1);
    return false;
}

void Application::OpenPrintSettings() {
    // Dereferences workspace_, which StartUp allocated before the main loop began.
    output::OutputContext context{ui_, illustration_, *workspace_, config_, reportOutdated_,
                                  fileNameToSave_, folder_};
    output::RunPrintSettingsScreen(context);
}

void Application::OpenManual() {
    // The viewer gets callbacks to free the report workspace and to allocate a new one, and a
    // factory that builds a printer session from the print settings current at each call.
    const manual::ManualContext context{
        ui_,
        folder_,
        reportOutdated_,
        [this] { workspace_.reset(); },
        [this] { workspace_ = std::make_unique<analysis::ReportWorkspace>(); },
        [this] { return std::make_unique<ManualPrinterSession>(ui_, config_.printing); },
    };
    manual::ManualViewer(context);
}

// A retrieved client replaces the Illustration; the debt entry screen
// redraws itself when the filer returns.
void Application::OpenFiler() {
    filer::FilerContext context{ui_, illustration_, clients_};
    // Marks the report outdated only when the filer menu reports a change.
    if (filer::RunFilerMenu(context)) reportOutdated_ = true;
}

void Application::OpenConfiguration() {
    config::ConfigurationContext context{ui_, config_, folder_};
    config::RunSystemConfigurationMenu(context, configurationMenu_);
}

void Application::ClearInScreenAttribute() {
    // Fills each of the kRows rows with kColumns spaces in the screen attribute, so no leftover
    // logo colours remain.
    for (int row = 1; row <= ui::kRows; ++row)
        ui_.screen.WriteTextAttr(std::string(ui::kColumns, ' '), 1, row, ui_.settings.attributes.screen);
}

void Application::DrawBanner() {
    ui_.screen.CentreTextAttr(kBanner, 1, ui_.settings.attributes.status);
    ui_.screen.WriteText(ui::TodayText(ui_), 1, 1);
}

bool Application::ConfirmExit() {
    return ui::AskYesNo(ui_, "Are you sure you want to exit the program? (Y/N)");
}

void Application::AnswerLeaveRequest() {
    // The question opens inside another window's or editor's wait: what
    // that one is using is put back as it was after an N.
    const ui::KeyCode lastKey = ui_.lastKey;
    // The last key and the cursor's position and shape are read before ConfirmExit draws its
    // question, which can change them.
    const int cursorColumn = ui_.screen.CursorColumn();
    const int cursorRow = ui_.screen.CursorRow();
    const platform::CursorShape cursorShape = ui_.screen.cursorShape();
    if (ConfirmExit()) {
        exitConfirmed_ = true;
        // Unwinds past the waiting window or editor to Run's catch, where exit code 0 and the set
        // flag give a normal exit.
        throw platform::ShutdownRequested{0};
    }
    ui_.lastKey = lastKey;
    ui_.screen.MoveCursor(cursorColumn, cursorRow);
    ui_.screen.SetCursorShape(cursorShape);
}

void Application::Finish() {
    // Blink is turned back on, the farewell is centred on row 1, and the cursor is parked at
    // column 1, row 24 before the screen is presented.
    ui_.screen.SetBlink(true);
    ui_.screen.Clear();
    ui_.screen.CentreText(kFarewell, 1);
    ui_.screen.MoveCursor(1, 24);
    ui_.Present();
    saidFarewell_ = true;
}

}  // namespace quorvane::shell
