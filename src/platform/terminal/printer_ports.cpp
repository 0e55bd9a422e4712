// Printer ports of the terminal platform: each port's destination (a device,
// a file or a print command) is handled by its PrinterPorts.
#include "platform/terminal/terminal_platform.h"

#include <unistd.h>

#include <algorithm>

#include "platform/terminal/terminal_signals.h"

namespace quorvane::platform {

bool TerminalPlatform::openPrinter(int port) { return printers_.open(port); }

PrinterStatus TerminalPlatform::printerStatus(int port) { return printers_.status(port); }

bool TerminalPlatform::writePrinter(int port, std::span<const std::uint8_t> bytes) {
    return printers_.write(port, bytes);
}

namespace {
// How long a close waits for a print command when nobody can be asked.
constexpr std::chrono::milliseconds kCommandPatience{5000};
constexpr std::chrono::milliseconds kCommandPoll{50};
}  // namespace

bool TerminalPlatform::closePrinter(int port) {
    const PrinterEnd end = endPrinter(port, kCommandPatience);
    if (end == PrinterEnd::Running) stopPrinter(port);
    return end == PrinterEnd::Done;
}

// Waits in steps, so that a termination signal is acted on at once: the
// command is stopped and the program ends.
PrinterEnd TerminalPlatform::endPrinter(int port, std::chrono::milliseconds timeout) {
    using Clock = std::chrono::steady_clock;
    const auto until = Clock::now() + timeout;
    for (;;) {
        if (const auto ok = printers_.finish(port)) return *ok ? PrinterEnd::Done : PrinterEnd::Failed;
        if (active_ && signals_->terminationSignal() != 0) {
            printers_.stop(port);
            serviceSignals(true);
        }
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
        if (left.count() <= 0) return PrinterEnd::Running;
        if (active_)
            signals_->wait(-1, std::min(left, kCommandPoll));
        else
            ::usleep(static_cast<useconds_t>(std::min(left, kCommandPoll).count()) * 1000);
    }
}

void TerminalPlatform::stopPrinter(int port) { printers_.stop(port); }

}  // namespace quorvane::platform
