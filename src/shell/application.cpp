#include "shell/application.h"

#include "illustration/debt_entry_screen.h"
#include "numbers/numbers.h"
#include "output/print_settings_screen.h"
#include "shell/logo_screen.h"
#include "ui/date_entry.h"
#include "ui/windows.h"

namespace quorvane::shell {

Application::Application(platform::Platform& machine, std::filesystem::path folder)
    : machine_(machine), folder_(std::move(folder)), ui_(machine) {
    debtEntryActions_.printSettings = [this] { OpenPrintSettings(); };
    debtEntryActions_.configuration = [this] { OpenConfiguration(); };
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
    } catch (const platform::ShutdownRequested& shutdown) {
        Finish();
        return shutdown.exitCode;
    }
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
    if (!config_.record.switchOn(config::ProgramSwitch::BypassLogo)) RunLogoScreen(ui_);
    ClearInScreenAttribute();
    DrawBanner();
    return true;
}

bool Application::EnoughMemory() {
    const std::size_t largest = machine_.largestFreeBlock();
    if (largest > kRequiredMemory) return true;
    const double shortBy = static_cast<double>(kRequiredMemory - largest);
    const ui::Message message{{"Not enough memory to run The Quorvane",
                               "You are " + numbers::FormatNumber(shortBy, 1, 0) + " bytes short."}};
    ui::ShowMessage(ui_, message, ui_.settings.attributes.error, 1);
    return false;
}

void Application::OpenPrintSettings() {
    output::OutputContext context{ui_, illustration_, *workspace_, config_, reportOutdated_,
                                  fileNameToSave_};
    output::RunPrintSettingsScreen(context);
}

void Application::OpenConfiguration() {
    config::ConfigurationContext context{ui_, config_, folder_};
    config::RunSystemConfigurationMenu(context, configurationMenu_);
}

void Application::ClearInScreenAttribute() {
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

void Application::Finish() {
    ui_.screen.SetBlink(true);
    ui_.screen.Clear();
    ui_.screen.CentreText(kFarewell, 1);
    ui_.screen.MoveCursor(1, 24);
    ui_.Present();
    saidFarewell_ = true;
}

}  // namespace quorvane::shell
