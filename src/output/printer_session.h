// Sending one output to the printer port chosen in the settings: the port
// is checked before it is opened, every byte is retried until the printer
// takes it or the user gives up, and pages end with a form feed or empty
// lines and an optional pause for a new sheet.
//
// Once the user pressed Esc in a printer window the session is aborted:
// every later operation does nothing, and callers stop their output.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/ui.h"

namespace quorvane::output {

// "          Printer is not On-Line."
extern const std::string_view kPrinterNotOnLine;
// "Printer is either not on or is out of Paper."
extern const std::string_view kPrinterOutOfPaper;

// With Bypass Printer Check a failing open or byte is tried this many times,
// kBypassRetryDelay apart, before the check window lets the user decide.
inline constexpr int kBypassRetries = 20;
inline constexpr int kBypassRetryDelayMs = 250;

class PrinterSession {
public:
    // `port` is 1..3; with bypassCheck the status is not asked before opening.
    PrinterSession(ui::Ui& ui, int port, bool bypassCheck);
    ~PrinterSession();
    PrinterSession(const PrinterSession&) = delete;
    PrinterSession& operator=(const PrinterSession&) = delete;

    // Checks the status (unless bypassed) and opens the port. False when the
    // user aborted; nothing is open then.
    bool Open();
    void WriteText(std::string_view bytes);
    void WriteLine(std::string_view text);  // text, then CR LF
    void WriteFormFeed();
    // Ends a printed page: `fill` empty lines or a form feed, then the
    // pause window in `attr` when asked for.
    void EndPage(bool pause, bool formFeed, int fill, std::uint8_t attr);
    // Closes the port. A destination that reports a failure at the end (a
    // print command that failed) is shown in an error window.
    void Close();

    bool aborted() const { return aborted_; }

private:
    // The check window: any printable key retries, Esc aborts.
    void ShowCheckWindow(std::string_view problem);
    // The window for the status the port reports now.
    void ShowStatusWindow();
    void WriteByte(std::uint8_t byte);
    platform::PrinterEnd WaitForPrintCommand();

    ui::Ui& ui_;
    int port_;
    bool bypassCheck_;
    bool open_ = false;
    bool aborted_ = false;
};

}  // namespace quorvane::output
