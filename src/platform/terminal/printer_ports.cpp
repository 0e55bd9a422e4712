// Printer ports of the terminal platform: each port's destination (a device,
// a file or a print command) is handled by its PrinterPorts.
#include "platform/terminal/terminal_platform.h"

namespace quorvane::platform {

bool TerminalPlatform::openPrinter(int port) { return printers_.open(port); }

PrinterStatus TerminalPlatform::printerStatus(int port) { return printers_.status(port); }

bool TerminalPlatform::writePrinter(int port, std::span<const std::uint8_t> bytes) {
    return printers_.write(port, bytes);
}

bool TerminalPlatform::closePrinter(int port) { return printers_.close(port); }

}  // namespace quorvane::platform
