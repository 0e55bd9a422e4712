// Printer ports of the terminal platform: each port's destination (a device,
// a file or a print command) is handled by PrinterPorts.
#include "platform/printer_ports.h"
#include "platform/terminal/terminal_platform.h"

namespace quorvane::platform {

namespace {
// The ports of the process. Owned here until the platform holds its own
// PrinterPorts member; one terminal platform exists per process.
PrinterPorts& Ports() {
    static PrinterPorts ports;
    return ports;
}
}  // namespace

bool TerminalPlatform::openPrinter(int port) { return Ports().open(port); }

PrinterStatus TerminalPlatform::printerStatus(int port) { return Ports().status(port); }

bool TerminalPlatform::writePrinter(int port, std::span<const std::uint8_t> bytes) {
    return Ports().write(port, bytes);
}

bool TerminalPlatform::closePrinter(int port) { return Ports().close(port); }

}  // namespace quorvane::platform
