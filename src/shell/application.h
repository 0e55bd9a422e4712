// The program: owns every piece of state that lives for the whole run and
// runs start-up, the main loop and the exit.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "analysis/report_generation.h"
#include "config/configuration_file.h"
#include "config/printer_utility.h"
#include "config/system_configuration_menu.h"
#include "filer/client_store.h"
#include "illustration/debt_entry_context.h"
#include "illustration/model/illustration.h"
#include "platform/file_lock.h"
#include "platform/platform.h"
#include "shell/recovery_file.h"
#include "ui/lock_wait_window.h"
#include "ui/ui.h"

namespace quorvane::shell {

inline constexpr std::size_t kRequiredMemory = 239100;  // the report store and month tables
inline constexpr const char* kFarewell = "Thank You for using The Quorvane.";
// Centred on row 1 clear of the date (columns 1-8) and the clock (73-80).
inline constexpr const char* kBanner = "The Quorvane v1.21r - Debt Analysis by Quorvane Software";

class Application {
public:
    // `folder` holds the program's files (the configuration, clients, printers).
    Application(platform::Platform& machine, std::filesystem::path folder);

    // Start-up, the main loop until a confirmed exit, and the exit. Returns the
    // exit code: 0 after a confirmed exit, 1 when memory is short. A
    // ShutdownRequested from the platform leaves through the same exit.
    int Run();

    // True once the farewell line has been shown (every exit but short memory).
    bool saidFarewell() const { return saidFarewell_; }
    // Why the debts of a hang-up could not be saved for recovery; empty when
    // they were, or when there was nothing to save. Said on the terminal
    // once the program's screen is gone.
    const std::string& recoveryFailure() const { return recoveryFailure_; }

    ui::Ui& toolkit() { return ui_; }
    const config::Configuration& configuration() const { return config_; }
    const illustration::Illustration& currentIllustration() const { return illustration_; }

private:
    bool StartUp();  // false when memory is short
    // Holds the folder-in-use lock for the run, first clearing what killed
    // programs left when no other program is at work.
    void EnterFolder();
    // The debts hang-ups or termination signals left in recovery files of
    // programs no longer running, in turn: Y restores them (and leaves any
    // others for the next start), N removes the file; a damaged file is
    // reported and kept aside.
    void OfferRecovery();
    // Ended from outside with debts typed: they go to the recovery file.
    void SaveForRecovery(int exitCode);
    bool EnoughMemory();
    void ClearInScreenAttribute();
    void DrawBanner();
    bool ConfirmExit();
    // Ctrl-C: the exit question over whatever screen is open; Y ends the
    // program as a confirmed exit, N goes on where it was.
    void AnswerLeaveRequest();
    void Finish();
    void OpenPrintSettings();
    void OpenManual();
    void OpenFiler();
    void OpenConfiguration();

    platform::Platform& machine_;
    std::filesystem::path folder_;
    // This program's own recovery file, and its byte of the lock file.
    RecoveryFiles recovery_;
    platform::FileLock folderInUse_;
    std::string recoveryFailure_;
    ui::Ui ui_;
    // How the screens wait while another program holds a shared file's lock.
    ui::LockWaitWindow lockWait_{ui_};
    config::Configuration config_;
    illustration::Illustration illustration_;
    bool reportOutdated_ = true;
    illustration::CalculatorInputs calculator_;
    // The report store and the engines' month tables, allocated once the
    // memory check has passed.
    std::unique_ptr<analysis::ReportWorkspace> workspace_;
    std::string fileNameToSave_;
    // The saved clients: their index, deletion marks and loaded flag.
    filer::ClientStore clients_;
    // Remembers its last entry for the run.
    config::SystemConfigurationMenu configurationMenu_;
    // The printer definitions' index and the utility's remembered entry.
    config::PrinterUtilityState printers_;
    // The screens behind F4, F6, F7 and F8.
    illustration::DebtEntryActions debtEntryActions_;
    bool saidFarewell_ = false;
    bool exitConfirmed_ = false;
};

}  // namespace quorvane::shell
