#include "platform/terminal/terminal_platform.h"

#include <curses.h>
#include <linux/kd.h>
#include <sys/ioctl.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>
#include <poll.h>

#include "platform/terminal/curses_keys.h"
#include "platform/terminal/terminal_caps.h"
#include "platform/terminal/terminal_screen.h"
#include "platform/terminal/terminal_signals.h"

namespace quorvane::platform {

namespace {
using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

// How long curses waits for the rest of an escape sequence; the decoder
// waits longer for what curses hands on unrecognised.
constexpr int kCursesEscDelayMs = 10;
// The byte Ctrl-C sends: the terminal passes it on as input (VINTR is off).
constexpr wint_t kCtrlC = 0x03;

TerminalPlatform* gOpen = nullptr;

void RestoreAtExit() {
    if (gOpen != nullptr) gOpen->restore();
}

KeyDecoder::Millis SteadyMillis() {
    return std::chrono::duration_cast<milliseconds>(Clock::now().time_since_epoch()).count();
}

bool HasString(const char* capability) {
    const char* s = tigetstr(capability);
    return s != nullptr && s != reinterpret_cast<char*>(-1);
}

// Empty when the terminal type can be used, else why not.
std::string TerminalTypeProblem(const char* term) {
    int status = 0;
    if (setupterm(term, STDOUT_FILENO, &status) != OK) {
        if (status == -1) return "The Quorvane cannot start: the terminal database (terminfo) was not found.";
        return std::string("The Quorvane cannot start: the terminal type '") + term +
               "' is not known here (check the TERM variable).";
    }
    const bool canPlaceCursor = HasString("cup");
    del_curterm(cur_term);
    if (!canPlaceCursor)
        return std::string("The Quorvane cannot start: the terminal type '") + term +
               "' cannot place the cursor.";
    return {};
}

// Bracketed paste: the terminal marks a pasted text, so that it can be
// typed into a field instead of acting as keys. Terminals without it
// ignore the mode.
constexpr const char* kPasteModeOn = "\x1b[?2004h";
constexpr const char* kPasteModeOff = "\x1b[?2004l";

void SetPasteMode(bool on) {
    std::fputs(on ? kPasteModeOn : kPasteModeOff, stdout);
    std::fflush(stdout);
}

// What a crash writes to leave the screen modes: capability strings without
// their padding ("$<5>").
std::string CrashResetText() {
    std::string text = kPasteModeOff;
    for (const char* cap : {"sgr0", "Se", "cnorm", "rmkx", "rmcup"}) {
        if (HasString(cap)) text += terminal::WithoutPadding(tigetstr(cap));
    }
    return text;
}

// True when the terminal's input has really ended: it reads as ready yet
// holds no byte, which a terminal does only at a hang-up or end of file. A
// wake-up for bytes that curses took and decoded to nothing (a stray 0xFF,
// half a UTF-8 character, an accented letter in the C locale) is not one.
bool InputAtEnd(int fd) {
    pollfd pfd{fd, POLLIN, 0};
    if (::poll(&pfd, 1, 0) <= 0) return false;
    if ((pfd.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) return true;
    int waiting = 0;
    return (pfd.revents & POLLIN) != 0 && ::ioctl(fd, FIONREAD, &waiting) == 0 && waiting == 0;
}

// True while the terminal is smaller than the screen and shows the size
// message in its place.
bool TerminalTooSmall() {
    winsize ws{};
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) != 0 || ws.ws_row == 0 || ws.ws_col == 0)
        return LINES < kScreenRows || COLS < kScreenColumns;
    return ws.ws_row < kScreenRows || ws.ws_col < kScreenColumns;
}

bool TerminalSizeChanged() {
    winsize ws{};
    return ::ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0 &&
           (ws.ws_row != LINES || ws.ws_col != COLS);
}
}  // namespace

TerminalPlatform::TerminalPlatform() = default;

TerminalPlatform::~TerminalPlatform() { restore(); }

std::unique_ptr<TerminalPlatform> TerminalPlatform::Open(std::string& error) {
    if (gOpen != nullptr) {
        error = "The Quorvane cannot start: the terminal is already in use.";
        return nullptr;
    }
    if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) {
        error = "The Quorvane must be run in a terminal: its standard input and output are not one.";
        return nullptr;
    }
    const char* term = std::getenv("TERM");
    if (term == nullptr || *term == '\0') {
        error = "The Quorvane cannot start: the TERM variable, which names the terminal type, is not set.";
        return nullptr;
    }
    if (error = TerminalTypeProblem(term); !error.empty()) return nullptr;

    // Only the character type follows the user's locale: number formatting
    // and the rest stay in the C locale.
    std::setlocale(LC_CTYPE, "");
    const bool unicode = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;

    std::unique_ptr<TerminalPlatform> platform(new TerminalPlatform());
    if (!platform->start(unicode, error)) return nullptr;
    return platform;
}

bool TerminalPlatform::start(bool unicode, std::string& error) {
    termios shellModes{};
    const bool haveModes = ::tcgetattr(STDIN_FILENO, &shellModes) == 0;
    // Before curses starts, so that it leaves these signals to us.
    signals_ = std::make_unique<terminal::SignalGuard>(haveModes ? &shellModes : nullptr);
    SCREEN* screen = newterm(nullptr, stdout, stdin);
    if (screen == nullptr) {
        signals_.reset();
        error = "The Quorvane cannot start: the terminal could not be set up.";
        return false;
    }
    screenHandle_ = screen;
    active_ = true;
    gOpen = this;
    static const bool exitHookRegistered = std::atexit(RestoreAtExit) == 0;
    (void)exitHookRegistered;

    set_escdelay(kCursesEscDelayMs);
    cbreak();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    nodelay(stdscr, TRUE);
    // Ctrl-S and Ctrl-Q are keys here, not flow control. Ctrl-C is read as
    // a key too: as a signal it would go to the whole foreground group, and
    // a make or a script that started the program would be interrupted with
    // it and end when the program does, even after the user answered N.
    termios modes{};
    if (::tcgetattr(STDIN_FILENO, &modes) == 0) {
        modes.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF);
        modes.c_cc[VINTR] = _POSIX_VDISABLE;
        ::tcsetattr(STDIN_FILENO, TCSANOW, &modes);
        def_prog_mode();
    }
    signals_->setCrashResetText(CrashResetText());
    SetPasteMode(true);

    keys_ = std::make_unique<terminal::CursesKeys>();
    keys_->learn();
    screen_ = std::make_unique<terminal::TerminalScreen>(unicode);
    screen_->repaint();

    speaker_ = ::ioctl(STDIN_FILENO, KIOCSOUND, 0) == 0;
    char flags = 0;
    consoleLocks_ = ::ioctl(STDIN_FILENO, KDGKBLED, &flags) == 0;
    return true;
}

void TerminalPlatform::restore() {
    if (!active_) return;
    active_ = false;
    if (speaker_) ::ioctl(STDIN_FILENO, KIOCSOUND, 0);
    if (screen_) screen_->leave();
    SetPasteMode(false);
    endwin();
    delscreen(static_cast<SCREEN*>(screenHandle_));
    screenHandle_ = nullptr;
    screen_.reset();
    keys_.reset();
    signals_.reset();
    if (gOpen == this) gOpen = nullptr;
}

void TerminalPlatform::present(const Frame& frame) {
    if (active_) screen_->present(frame);
}

int TerminalPlatform::pumpInput() {
    int got = 0;
    for (;;) {
        wint_t wc = 0;
        const int status = wget_wch(stdscr, &wc);
        if (status == ERR) break;
        ++got;
        const KeyDecoder::Millis now = SteadyMillis();
        if (status == KEY_CODE_YES) {
            if (wc == KEY_RESIZE) {
                checkSize_ = checkSize_ || TerminalSizeChanged();
                continue;
            }
            decoder_.feedKey(keys_->keyFor(static_cast<int>(wc)), now);
        } else if (wc == kCtrlC) {
            leaveRequested_ = true;  // as an interrupt signal from outside would
        } else {
            decoder_.feedChar(static_cast<char32_t>(wc), now);
        }
    }
    decoder_.advance(SteadyMillis());
    // Keys typed while the screen is hidden behind the size message would
    // act on a screen nobody sees (Esc and Y would end the program without
    // the question ever shown): they are thrown away.
    if (decoder_.hasKey() && TerminalTooSmall())
        while (decoder_.hasKey()) decoder_.takeKey();
    return got;
}

void TerminalPlatform::serviceSignals(bool mayThrow) {
    if (const int signo = signals_->terminationSignal(); signo != 0) {
        if (mayThrow) throw ShutdownRequested{128 + signo};
        return;
    }
    const terminal::PendingSignals pending = signals_->take();
    if (pending.interrupt) leaveRequested_ = true;
    if (pending.stop) {
        screen_->leave();
        SetPasteMode(false);
        endwin();
        signals_->stopProcess();
        SetPasteMode(true);
    } else if (pending.resume) {
        reset_prog_mode();  // stopped by other means: the shell may have changed the tty
        SetPasteMode(true);
    }
    if (pending.stop || pending.resume || pending.resize || checkSize_) {
        checkSize_ = false;
        resizeToTerminal();
    }
}

void TerminalPlatform::resizeToTerminal() {
    winsize ws{};
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0 &&
        (ws.ws_row != LINES || ws.ws_col != COLS))
        resizeterm(ws.ws_row, ws.ws_col);
    screen_->repaint();
}

bool TerminalPlatform::waitForKey(milliseconds timeout) {
    if (!active_) throw ShutdownRequested{0};
    const auto until = Clock::now() + timeout;
    for (;;) {
        serviceSignals(true);
        pumpInput();
        if (decoder_.hasKey()) return true;
        if (leaveRequested_) return false;  // the program asks before it waits on
        // The terminal is gone: the program ends as at a hang-up.
        if (inputEnded_) throw ShutdownRequested{128 + SIGHUP};
        const auto now = Clock::now();
        if (now >= until) return false;
        auto wait = std::chrono::ceil<milliseconds>(until - now);
        if (const auto deadline = decoder_.deadline())
            wait = std::min(wait, milliseconds(std::max<KeyDecoder::Millis>(*deadline - SteadyMillis(), 0)));
        const short revents = signals_->wait(STDIN_FILENO, wait);
        if (revents == 0) continue;  // time passed or a signal came
        if (pumpInput() > 0 || decoder_.hasKey()) continue;
        if ((revents & (POLLHUP | POLLERR | POLLNVAL)) != 0 || InputAtEnd(STDIN_FILENO))
            inputEnded_ = true;  // the terminal hung up or reads end of file
    }
}

bool TerminalPlatform::takeLeaveRequest() {
    const bool requested = leaveRequested_;
    leaveRequested_ = false;
    return requested;
}

bool TerminalPlatform::keyWaiting() {
    if (!active_) return false;
    if (!decoder_.hasKey()) pumpInput();
    return decoder_.hasKey();
}

KeyEvent TerminalPlatform::readKey() {
    if (!active_) return KeyEvent{};
    if (!decoder_.hasKey()) pumpInput();
    const KeyEvent k = decoder_.takeKey();
    if (k == KeyEvent{0, 82}) insert_ = !insert_;
    return k;
}

}  // namespace quorvane::platform
