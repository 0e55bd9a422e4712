#include "shell/application.h"

#include "illustration/debt_entry_screen.h"
#include <csignal>

#include "output/print_settings_screen.h"
#include "shell/recovery_file.h"
#include "ui/date_entry.h"
#include "ui/numbers.h"
#include "ui/windows.h"

namespace quorvane::shell {

Application::Application(platform::Platform& machine, std::filesystem::path folder)
    : machine_(machine), folder_(std::move(folder)), ui_(machine) {
    debtEntryActions_.printSettings = [this] { OpenPrintSettings(); };
    ui_.onLeaveRequest = [this] { AnswerLeaveRequest(); };
}

int Application::Run() {
    try {
        if (!StartUp()) {
            ui_.screen.SetBlink(true);
            return 1;
        }
        do {
            illustration::DebtEntryContext context{ui_, illustration_, reportOutdated_, calculator_,
                                                   debtEntryActions_};
            illustration::RunDebtEntryScreen(context);
        } while (!ConfirmExit());
        exitConfirmed_ = true;
    } catch (const platform::ShutdownRequested& shutdown) {
        if (exitConfirmed_) RemoveRecoveryFile(folder_);
        SaveForRecovery(shutdown.exitCode);
        Finish();
        return shutdown.exitCode;
    }
    RemoveRecoveryFile(folder_);
    Finish();
    return 0;
}

bool Application::StartUp() {
    ui_.screen.Clear();
    ui::InitToolkit(ui_);
    config::LoadConfiguration(ui_, config_, folder_);
    if (!EnoughMemory()) return false;
    workspace_ = std::make_unique<analysis::ReportWorkspace>();
    illustration_.SetDefaults(ui::TodayText(ui_), config_.record.reportDefaultBytes());
    ui_.screen.SetBlink(false);
    DrawBanner();
    OfferRecovery();
    return true;
}

void Application::OfferRecovery() {
    illustration::IllustrationBlock block{};
    switch (ReadRecoveryFile(folder_, block)) {
        case RecoveryFile::None:
            return;
        case RecoveryFile::Damaged: {
            const bool kept = KeepDamagedRecoveryFileAside(folder_);
            ui_.messageTitle = " Error ";
            ui_.messageLines[0] = "The debts saved when the program was last cut off";
            ui_.messageLines[1] = "cannot be restored: the recovery file is damaged.";
            ui_.messageLines[2] = kept ? std::string("It has been kept as ") + kDamagedRecoveryFileName + "."
                                       : std::string("It has been left as ") + kRecoveryFileName + ".";
            ui::ShowMessage(ui_, ui_.settings.attributes.error, 1);
            return;
        }
        case RecoveryFile::Found:
            if (ui::AskYesNo(ui_, "Restore the debts saved when the program was last cut off? (Y/N)"))
                illustration_.CopyBlockIn(block);
            else
                RemoveRecoveryFile(folder_);
            return;
    }
}

void Application::SaveForRecovery(int exitCode) {
    if (exitConfirmed_ || (exitCode != 128 + SIGHUP && exitCode != 128 + SIGTERM)) return;
    bool holdsDebts = false;
    for (int row = 1; row <= illustration::kMaxDebts; ++row) holdsDebts = holdsDebts || !illustration_.IsEmpty(row);
    if (holdsDebts) WriteRecoveryFile(folder_, illustration_.CopyBlockOut());
}

bool Application::EnoughMemory() {
    const std::size_t largest = machine_.largestFreeBlock();
    if (largest > kRequiredMemory) return true;
    const double shortBy = static_cast<double>(kRequiredMemory - largest);
    ui_.messageTitle = " Error ";
    ui_.messageLines[0] = "Not enough memory to run The Quorvane";
    ui_.messageLines[1] = "You are " + ui::FormatNumber(shortBy, 1, 0) + " bytes short.";
    ui::ShowMessage(ui_, ui_.settings.attributes.error, 1);
    return false;
}

void Application::OpenPrintSettings() {
    output::OutputContext context{ui_, illustration_, *workspace_, config_, reportOutdated_,
                                  fileNameToSave_};
    output::RunPrintSettingsScreen(context);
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
    const auto messageLines = ui_.messageLines;
    const std::string messageTitle = ui_.messageTitle;
    const ui::KeySet messageKeys = ui_.messageKeys;
    const ui::KeyCode lastKey = ui_.lastKey;
    const int cursorColumn = ui_.screen.CursorColumn();
    const int cursorRow = ui_.screen.CursorRow();
    const platform::CursorShape cursorShape = ui_.screen.cursorShape();
    if (ConfirmExit()) {
        exitConfirmed_ = true;
        throw platform::ShutdownRequested{0};
    }
    ui_.messageLines = messageLines;
    ui_.messageTitle = messageTitle;
    ui_.messageKeys = messageKeys;
    ui_.lastKey = lastKey;
    ui_.screen.MoveCursor(cursorColumn, cursorRow);
    ui_.screen.SetCursorShape(cursorShape);
}

void Application::Finish() {
    ui_.screen.SetBlink(true);
    ui_.screen.Clear();
    ui_.screen.CentreText(kFarewell, 1);
    ui_.screen.MoveCursor(1, 24);
    ui_.Present();
    saidFarewell_ = true;
}

}  // namespace quorvane::shell
