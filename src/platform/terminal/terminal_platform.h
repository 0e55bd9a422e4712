// The platform on a real terminal, through ncursesw: the screen, the
// keyboard (decoded into PC keys), the Linux console's lock lights and
// speaker where they can be reached, the system clock and memory.
//
// One TerminalPlatform at a time: it takes over the terminal and the
// process's termination, stop, continue and window-size signals until
// restore(). Termination signals and the end of input end the program
// through ShutdownRequested from waitForKey() and sleepFor().
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "platform/key_decoder.h"
#include "platform/platform.h"
#include "platform/printer_ports.h"

namespace quorvane::platform {

namespace terminal {
class CursesKeys;
class SignalGuard;
class TerminalScreen;
}  // namespace terminal

class TerminalPlatform : public Platform {
public:
    // Takes over the terminal on standard input and output. Returns nullptr
    // with a message in `error` when it cannot be used (not a terminal,
    // TERM unset or unknown, a terminal that cannot place the cursor).
    static std::unique_ptr<TerminalPlatform> Open(std::string& error);
    ~TerminalPlatform() override;
    TerminalPlatform(const TerminalPlatform&) = delete;
    TerminalPlatform& operator=(const TerminalPlatform&) = delete;

    // Ends curses and puts the terminal and the signal handlers back as they
    // were. Idempotent; the destructor and exit() call it too. Afterwards
    // the screen and keyboard calls do nothing.
    void restore();

    void present(const Frame& frame) override;
    bool waitForKey(std::chrono::milliseconds timeout) override;
    bool keyWaiting() override;
    KeyEvent readKey() override;
    bool takeLeaveRequest() override;
    std::uint8_t lockState() override;
    void playTones(std::span<const Tone> tones, bool always) override;
    DateTime now() override;
    void sleepFor(std::chrono::milliseconds duration) override;
    std::size_t largestFreeBlock() override;
    bool openPrinter(int port) override;
    PrinterStatus printerStatus(int port) override;
    bool writePrinter(int port, std::span<const std::uint8_t> bytes) override;
    bool closePrinter(int port) override;
    PrinterEnd endPrinter(int port, std::chrono::milliseconds timeout) override;
    void stopPrinter(int port) override;

private:
    TerminalPlatform();
    bool start(bool unicode, std::string& error);

    // Reads every character and key curses has, without waiting, into the
    // decoder; the number read.
    int pumpInput();
    // Acts on the signals that arrived: stop, continue and resize redraw,
    // an interrupt becomes a request to leave;
    // a termination signal throws ShutdownRequested when mayThrow.
    void serviceSignals(bool mayThrow);
    void resizeToTerminal();
    // Sleeps, servicing signals; false when a termination signal cut it short.
    bool pause(std::chrono::milliseconds duration, bool mayThrow);

    bool active_ = false;
    void* screenHandle_ = nullptr;  // the curses SCREEN
    std::unique_ptr<terminal::SignalGuard> signals_;
    std::unique_ptr<terminal::CursesKeys> keys_;
    std::unique_ptr<terminal::TerminalScreen> screen_;
    KeyDecoder decoder_;
    PrinterPorts printers_;
    bool inputEnded_ = false;
    bool checkSize_ = false;
    bool leaveRequested_ = false;  // Ctrl-C came and is not yet taken
    bool insert_ = false;
    bool speaker_ = false;        // KIOCSOUND works on this tty
    bool consoleLocks_ = false;   // KDGKBLED works on this tty
};

}  // namespace quorvane::platform
