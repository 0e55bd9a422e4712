/*
 * Turns the stop, continue, resize, interrupt and termination signals into process-wide flags that
 * SignalGuard reads between waits, and gives the crash signals a last terminal reset before they
 * end the process. The constructor clears the flags, records the crash state, blocks the flag
 * signals and then installs a handler for each flag and crash signal, keeping each previous action
 * in gSaved for the destructor to put back. The flag signals get through only inside wait(), where
 * ppoll swaps in the mask saved before blocking. take() reads and clears the stop, resume, resize
 * and interrupt flags, while the termination flag stays set. stopProcess() puts the default
 * SIGTSTP action back just long enough to stop for real.
 */
#include "platform/terminal/terminal_signals.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace quorvane::platform::terminal {

namespace {

// The first termination signal number; OnTermination never replaces it with a later one, and only
// the constructor sets it back to 0.
volatile std::sig_atomic_t gTermination = 0;
volatile std::sig_atomic_t gStop = 0;
volatile std::sig_atomic_t gResume = 0;
volatile std::sig_atomic_t gResize = 0;
volatile std::sig_atomic_t gInterrupt = 0;

// Read by the crash handler; written before the handlers are installed.
termios gShellModes{};
bool gHaveShellModes = false;
char gResetText[256];
volatile std::sig_atomic_t gResetLength = 0;

constexpr int kCrashSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE};
constexpr int kFlagSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP, SIGCONT, SIGWINCH};

struct Saved {
    int signo;
    struct sigaction action;
};
// One slot per flag and crash signal, filled in the constructor's order, each holding the action
// that signal had before, which the destructor restores.
std::array<Saved, std::size(kFlagSignals) + std::size(kCrashSignals)> gSaved;
sigset_t gOldMask;
sigset_t gBlocked;

void OnTermination(int signo) {
    if (gTermination == 0) gTermination = signo;
}
void OnStop(int) { gStop = 1; }
void OnResume(int) { gResume = 1; }
void OnResize(int) { gResize = 1; }
void OnInterrupt(int) { gInterrupt = 1; }

void OnCrash(int signo) {
    const int saved = errno;
    // Only write and tcsetattr run here, both async-signal-safe; errno is saved and restored
    // around them.
    if (gResetLength > 0) {
        const ssize_t ignored = ::write(STDOUT_FILENO, gResetText, static_cast<std::size_t>(gResetLength));
        (void)ignored;
    }
    if (gHaveShellModes) ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &gShellModes);
    errno = saved;
    // SA_RESETHAND has restored the default action and SA_NODEFER lets the
    // signal through at once: the process ends as the signal would have ended it.
    ::raise(signo);
}

using Handler = void (*)(int);

Handler HandlerFor(int signo) {
    if (signo == SIGTSTP) return OnStop;
    if (signo == SIGCONT) return OnResume;
    if (signo == SIGWINCH) return OnResize;
    if (signo == SIGINT) return OnInterrupt;
    if (std::ranges::find(kCrashSignals, signo) != std::end(kCrashSignals)) return OnCrash;
    // Any other signal, which in kFlagSignals means SIGTERM, SIGHUP or SIGQUIT, sets the
    // termination flag.
    return OnTermination;
}

void Install(int signo, struct sigaction& old) {
    struct sigaction action {};
    action.sa_handler = HandlerFor(signo);
    sigemptyset(&action.sa_mask);
    action.sa_flags = HandlerFor(signo) == OnCrash ? (SA_RESETHAND | SA_NODEFER) : 0;
    ::sigaction(signo, nullptr, &old);
    // A signal the program was started with ignored (nohup, a shell
    // without job control) stays ignored.
    const bool keepIgnored = old.sa_handler == SIG_IGN && signo != SIGWINCH && signo != SIGCONT &&
                             HandlerFor(signo) != OnCrash;
    // SIGWINCH, SIGCONT and the crash signals are installed even when ignored; old is recorded
    // either way, so the destructor puts SIG_IGN back where it was kept.
    if (!keepIgnored) ::sigaction(signo, &action, nullptr);
}

}  // namespace

SignalGuard::SignalGuard(const termios* shellModes) {
    gTermination = 0;
    gStop = 0;
    gResume = 0;
    gResize = 0;
    gInterrupt = 0;
    gHaveShellModes = shellModes != nullptr;
    if (shellModes) gShellModes = *shellModes;
    gResetLength = 0;

    sigemptyset(&gBlocked);
    // Blocked before any handler is installed, so no flag handler runs before the first wait();
    // the crash signals are never blocked here.
    for (int signo : kFlagSignals) sigaddset(&gBlocked, signo);
    ::sigprocmask(SIG_BLOCK, &gBlocked, &gOldMask);

    std::size_t n = 0;
    for (int signo : kFlagSignals) gSaved[n++].signo = signo;
    for (int signo : kCrashSignals) gSaved[n++].signo = signo;
    for (Saved& s : gSaved) Install(s.signo, s.action);
}

SignalGuard::~SignalGuard() {
    // Signals still pending arrive here and only set flags; then the old
    // handlers come back.
    ::sigprocmask(SIG_SETMASK, &gOldMask, nullptr);
    for (const Saved& s : gSaved) ::sigaction(s.signo, &s.action, nullptr);
    gResetLength = 0;
    gHaveShellModes = false;
}

void SignalGuard::setCrashResetText(const std::string& text) {
    // Zeroed before the copy and set after it, so a crash during the copy writes nothing rather
    // than a mix of old and new text.
    gResetLength = 0;
    const std::size_t n = std::min(text.size(), sizeof gResetText);
    std::memcpy(gResetText, text.data(), n);
    gResetLength = static_cast<std::sig_atomic_t>(n);
}

int SignalGuard::terminationSignal() const { return gTermination; }

PendingSignals SignalGuard::take() {
    PendingSignals p;
    p.stop = gStop != 0;
    p.resume = gResume != 0;
    p.resize = gResize != 0;
    p.interrupt = gInterrupt != 0;
    // Clearing after reading loses nothing, since the flag signals are blocked outside wait().
    gInterrupt = 0;
    gStop = 0;
    gResume = 0;
    gResize = 0;
    return p;
}

short SignalGuard::wait(int fd, std::chrono::milliseconds timeout) {
    // A negative timeout becomes a single poll; 1500 ms gives the timespec {1, 500000000}.
    const auto ms = std::max<std::int64_t>(timeout.count(), 0);
    const timespec ts{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000L};
    pollfd pfd{fd, POLLIN, 0};
    // The wait runs with the signal mask from before the constructor, so a blocked signal is
    // delivered here and ends the wait; n is then -1 and 0 is returned. With fd < 0 this only
    // sleeps.
    const int n = ::ppoll(fd >= 0 ? &pfd : nullptr, fd >= 0 ? 1 : 0, &ts, &gOldMask);
    return n > 0 ? pfd.revents : 0;
}

void SignalGuard::stopProcess() {
    struct sigaction dfl {}, mine {};
    // The default action makes the raise below really stop the process; mine keeps this guard's
    // handler to put back afterwards.
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    ::sigaction(SIGTSTP, &dfl, &mine);
    sigset_t tstp;
    sigemptyset(&tstp);
    sigaddset(&tstp, SIGTSTP);
    ::sigprocmask(SIG_UNBLOCK, &tstp, nullptr);
    ::raise(SIGTSTP);  // the process stops here until it is continued
    ::sigprocmask(SIG_BLOCK, &tstp, nullptr);
    ::sigaction(SIGTSTP, &mine, nullptr);
    // The SIGCONT that woke the process is pending; the caller redraws anyway.
    sigset_t cont;
    sigemptyset(&cont);
    sigaddset(&cont, SIGCONT);
    const timespec zero{0, 0};
    // A zero timeout drains each pending SIGCONT without waiting, so the next wait() does not
    // report it as a resume; gResume is cleared as well, dropping any resume recorded before the
    // stop.
    while (::sigtimedwait(&cont, nullptr, &zero) == SIGCONT) {
    }
    gResume = 0;
}

}  // namespace quorvane::platform::terminal
