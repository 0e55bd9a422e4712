// Signals while the program owns the terminal.
//
// Termination (SIGTERM, SIGHUP, SIGQUIT), interrupt (SIGINT: Ctrl-C, a
// request to leave that the program confirms), stop (SIGTSTP), continue
// (SIGCONT) and window-size (SIGWINCH) signals are blocked except inside
// wait(); their handlers only set flags, which the platform reads after
// each wait, so no terminal work ever runs inside a handler. Crash signals
// (SIGSEGV, SIGABRT, SIGBUS, SIGFPE) put the terminal back as far as a
// handler safely can (the shell's tty modes, the text that leaves the
// screen modes) and then end the process with the signal's own action.
//
// The flags and the crash state are process-wide, as signal dispositions
// are; one SignalGuard at a time may exist.
#pragma once

#include <chrono>
#include <string>

struct termios;

namespace quorvane::platform::terminal {

struct PendingSignals {
    bool stop = false;
    bool resume = false;
    bool resize = false;
    bool interrupt = false;
};

class SignalGuard {
public:
    // Installs the handlers and blocks the flag signals. shellModes are the
    // tty modes a crash restores (nullptr: leave the tty modes alone).
    explicit SignalGuard(const termios* shellModes);
    // Restores the previous handlers and signal mask.
    ~SignalGuard();
    SignalGuard(const SignalGuard&) = delete;
    SignalGuard& operator=(const SignalGuard&) = delete;

    // Terminal text a crash writes before ending (leave the alternate
    // screen, show the cursor, reset attributes). Cut at 255 bytes.
    void setCrashResetText(const std::string& text);

    // The first termination signal that arrived, or 0. Stays set.
    int terminationSignal() const;
    // Stop, continue, resize and interrupt signals that arrived since the last take().
    PendingSignals take();

    // Waits until fd is readable or the timeout passes (fd < 0: only the
    // time), letting the blocked signals through meanwhile; returns the
    // poll revents of fd, 0 on timeout or signal.
    short wait(int fd, std::chrono::milliseconds timeout);

    // Stops the process as SIGTSTP would; returns once it is continued.
    // The caller has put the terminal back before.
    void stopProcess();
};

}  // namespace quorvane::platform::terminal
