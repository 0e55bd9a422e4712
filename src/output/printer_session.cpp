#include "output/printer_session.h"

#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "ui/keyboard.h"
#include "ui/windows.h"

namespace quorvane::output {

const std::string_view kPrinterNotOnLine = "          Printer is not On-Line.";
const std::string_view kPrinterOutOfPaper = "Printer is either not on or is out of Paper.";

namespace {
constexpr std::array<std::string_view, 5> kCheckWindowTail = {
    "           Please check printer.",
    " ",
    "     Press any key when printer is ready.   ",
    "                    or",
    "        Press <ESC> to abort printing.",
};

// A print command gets this long to finish before the waiting window opens.
constexpr std::chrono::milliseconds kCommandPatience{3000};
constexpr std::chrono::milliseconds kCommandPoll{250};
}  // namespace

PrinterSession::PrinterSession(ui::Ui& ui, int port, bool bypassCheck)
    : ui_(ui), port_(port), bypassCheck_(bypassCheck) {}

PrinterSession::~PrinterSession() {
    if (open_) ui_.machine.closePrinter(port_);
}

void PrinterSession::ShowCheckWindow(std::string_view problem) {
    ui::Message window{{std::string(problem)}, " Error ", ui::KeySet::Range(32, 127).add(ui::key::kEsc)};
    window.lines.insert(window.lines.end(), kCheckWindowTail.begin(), kCheckWindowTail.end());
    if (ui::ShowMessage(ui_, window, ui_.settings.attributes.error, 1) == ui::key::kEsc) {
        aborted_ = true;
        ui_.lastKey = 0;  // no screen may act on the Esc
    }
}

void PrinterSession::ShowStatusWindow() {
    const platform::PrinterStatus status = ui_.machine.printerStatus(port_);
    ShowCheckWindow(status.selected && status.outOfPaper ? kPrinterOutOfPaper : kPrinterNotOnLine);
}

bool PrinterSession::Open() {
    // The caller's frame is shown before the port is tried: opening a
    // destination, and a bypassed check's retries, can take seconds.
    ui_.Present();
    while (!bypassCheck_ && !aborted_) {
        const platform::PrinterStatus status = ui_.machine.printerStatus(port_);
        if (!status.selected)
            ShowCheckWindow(kPrinterNotOnLine);
        else if (status.outOfPaper)
            ShowCheckWindow(kPrinterOutOfPaper);
        else
            break;
    }
    int attempts = 0;
    while (!aborted_ && !(open_ = ui_.machine.openPrinter(port_))) {
        if (bypassCheck_ && ++attempts < kBypassRetries) {
            ui_.machine.sleepFor(std::chrono::milliseconds(kBypassRetryDelayMs));
            continue;
        }
        attempts = 0;
        ShowCheckWindow(kPrinterNotOnLine);
    }
    return !aborted_;
}

void PrinterSession::WriteByte(std::uint8_t byte) {
    // One byte at a time, so that a failed write took nothing and the retry
    // neither loses nor repeats a byte.
    int attempts = 0;
    while (!aborted_ && !ui_.machine.writePrinter(port_, std::span<const std::uint8_t>(&byte, 1))) {
        if (bypassCheck_ && ++attempts < kBypassRetries) {
            ui_.machine.sleepFor(std::chrono::milliseconds(kBypassRetryDelayMs));
            continue;
        }
        attempts = 0;
        ShowStatusWindow();
    }
}

void PrinterSession::WriteText(std::string_view bytes) {
    for (char c : bytes) {
        if (aborted_) return;
        WriteByte(static_cast<std::uint8_t>(c));
    }
}

void PrinterSession::WriteLine(std::string_view text) {
    WriteText(text);
    WriteText("\r\n");
}

void PrinterSession::WriteFormFeed() { WriteText("\f"); }

void PrinterSession::EndPage(bool pause, bool formFeed, int fill, std::uint8_t attr) {
    if (aborted_) return;
    if (formFeed)
        WriteFormFeed();
    else
        for (int i = 0; i < fill && !aborted_; ++i) WriteLine("");
    if (!pause || aborted_) return;
    const ui::Message pauseWindow{
        {"Insert New Piece of Paper and", "   press any key when ready."}, "PRINTER PAUSE"};
    ui::ShowMessage(ui_, pauseWindow, attr, 1);
    ui_.screen.SetCursorShape(platform::CursorShape::Hidden);
}

// A print command that does not end (it waits for something, or never
// reads its input to the end) must not hold the program: after a few
// seconds a window says what is awaited, and Esc stops the command.
platform::PrinterEnd PrinterSession::WaitForPrintCommand() {
    const std::vector<std::string> lines{"  Waiting for the print command to finish.  ",
                                         "      Press <ESC> to stop the command."};
    const ui::Rect r = ui::MessageRect(ui_, lines);
    ui::RegionBuffer saved;
    ui::RegionBuffer work;
    ui_.screen.SaveRegion(saved, r);
    ui_.screen.DrawShadowWindow(work, r, ui_.settings.attributes.help, "", 1);
    for (std::size_t i = 0; i < lines.size(); ++i)
        ui_.screen.WriteText(lines[i], r.left + 2, r.top + 1 + static_cast<int>(i));
    platform::PrinterEnd end = platform::PrinterEnd::Running;
    while (end == platform::PrinterEnd::Running) {
        ui::IdleStep(ui_);
        ui_.Present();
        bool stop = false;
        while (ui_.machine.keyWaiting()) stop = stop || ui::ReadKey(ui_) == ui::key::kEsc;
        if (stop) {
            ui_.machine.stopPrinter(port_);
            aborted_ = true;
            end = platform::PrinterEnd::Failed;
            break;
        }
        end = ui_.machine.endPrinter(port_, kCommandPoll);
    }
    ui_.screen.RestoreRegion(saved, r);
    return end;
}

void PrinterSession::Close() {
    if (!open_) return;
    open_ = false;
    platform::PrinterEnd end = ui_.machine.endPrinter(port_, kCommandPatience);
    if (end == platform::PrinterEnd::Running) end = WaitForPrintCommand();
    if (end == platform::PrinterEnd::Done || aborted_) return;
    // The job did not reach the printer (a print command reported an error):
    // say so rather than let the output pass as printed.
    const ui::Message failure{{std::string(kPrinterNotOnLine), std::string(kCheckWindowTail[0])}};
    ui::ShowMessage(ui_, failure, ui_.settings.attributes.error, 1);
}

}  // namespace quorvane::output
