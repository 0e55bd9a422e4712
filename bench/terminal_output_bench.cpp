// What the program sends to a terminal, measured in a pseudo-terminal read
// by an emulated terminal: bytes per typed letter and per full-screen
// change against the bytes of the cells that changed, and the time from a
// key to the first byte of its screen change against a plain `cat` echo in
// the same kind of pseudo-terminal.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/terminal/emulated_terminal.h"

namespace {

using Clock = std::chrono::steady_clock;
using quorvane::testing::EmulatedTerminal;
using quorvane::testing::Utf8Length;

constexpr int kRows = 25;
constexpr int kColumns = 80;

struct Child {
    pid_t pid = -1;
    int master = -1;
};

Child Spawn(const std::vector<std::string>& argv, const std::string& dir, const char* term, const char* colorTerm,
            bool raw) {
    winsize ws{};
    ws.ws_row = kRows;
    ws.ws_col = kColumns;
    Child child;
    child.pid = forkpty(&child.master, nullptr, nullptr, &ws);
    if (child.pid == 0) {
        if (raw) {
            termios modes{};
            tcgetattr(STDIN_FILENO, &modes);
            cfmakeraw(&modes);
            tcsetattr(STDIN_FILENO, TCSANOW, &modes);
        }
        if (chdir(dir.c_str()) != 0) _exit(127);
        setenv("TERM", term, 1);
        if (*colorTerm != '\0')
            setenv("COLORTERM", colorTerm, 1);
        else
            unsetenv("COLORTERM");
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        _exit(127);
    }
    return child;
}

void Stop(Child& child) {
    if (child.pid > 0) {
        kill(child.pid, SIGTERM);
        waitpid(child.pid, nullptr, 0);
    }
    if (child.master >= 0) close(child.master);
}

// Reads what the child writes into the emulated terminal until it has been
// quiet for `quiet`; the number of bytes read, kept in `bytes` when given.
std::size_t Drain(int master, EmulatedTerminal& screen, std::chrono::milliseconds quiet,
                  std::string* bytes = nullptr) {
    std::size_t total = 0;
    char buffer[65536];
    for (;;) {
        pollfd pfd{master, POLLIN, 0};
        if (poll(&pfd, 1, static_cast<int>(quiet.count())) <= 0) return total;
        const ssize_t n = read(master, buffer, sizeof buffer);
        if (n <= 0) return total;
        screen.feed(std::string_view(buffer, static_cast<std::size_t>(n)));
        if (bytes != nullptr) bytes->append(buffer, static_cast<std::size_t>(n));
        total += static_cast<std::size_t>(n);
    }
}

// The logo that a start shows until a key is pressed.
constexpr const char* kLogoText = "VERSION 1.21r   08/01/93";

bool WaitFor(int master, EmulatedTerminal& screen, const std::string& text) {
    for (int i = 0; i < 100; ++i) {
        if (screen.shows(text)) return true;
        if (screen.shows(kLogoText) && write(master, " ", 1) != 1) return false;
        Drain(master, screen, std::chrono::milliseconds(50));
    }
    std::fprintf(stderr, "the screen never showed: %s; it shows:\n", text.c_str());
    for (int row = 0; row < screen.rows(); ++row) std::fprintf(stderr, "|%s|\n", screen.rowText(row).c_str());
    return false;
}

// Microseconds from the key until its first output byte.
double TimeToFirstByte(int master, const std::string& key, Clock::time_point& sent) {
    sent = Clock::now();
    if (write(master, key.data(), key.size()) != static_cast<ssize_t>(key.size())) return -1;
    pollfd pfd{master, POLLIN, 0};
    if (poll(&pfd, 1, 2000) <= 0) return -1;
    return std::chrono::duration<double, std::micro>(Clock::now() - sent).count();
}

// A cell changed when a person can see it: its character, background or
// reverse video, and for anything but a blank its foreground and bold. The
// foreground a blank holds shows nothing and depends on the writer.
bool LooksChanged(const quorvane::testing::EmulatedCell& before, const quorvane::testing::EmulatedCell& after) {
    using quorvane::testing::SameColour;
    if (before.ch != after.ch || !SameColour(before.bg, after.bg) || before.reverse != after.reverse) return true;
    return after.ch != U' ' && (!SameColour(before.fg, after.fg) || before.bold != after.bold);
}

std::size_t ChangedCellBytes(const std::vector<quorvane::testing::EmulatedCell>& before,
                             const std::vector<quorvane::testing::EmulatedCell>& after) {
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < before.size(); ++i)
        if (LooksChanged(before[i], after[i])) bytes += static_cast<std::size_t>(Utf8Length(after[i].ch));
    return bytes;
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Where the bytes of a change go.
struct Breakdown {
    std::size_t moves = 0;       // cursor addressing and relative moves, carriage return, line feed
    std::size_t attributes = 0;  // colours and attributes, character set selection
    std::size_t text = 0;        // the characters of the cells
    std::size_t other = 0;       // synchronized output, cursor shape and visibility

    Breakdown& operator+=(const Breakdown& b) {
        moves += b.moves;
        attributes += b.attributes;
        text += b.text;
        other += b.other;
        return *this;
    }
};

Breakdown Classify(const std::string& bytes) {
    Breakdown b;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n' || c == '\b') {
            ++b.moves;
            ++i;
        } else if (c == '\x0f' || c == '\x0e') {
            ++b.attributes;
            ++i;
        } else if (c == '\x1b' && i + 1 < bytes.size() && bytes[i + 1] == '[') {
            std::size_t end = i + 2;
            while (end < bytes.size() && !(bytes[end] >= 0x40 && bytes[end] <= 0x7e)) ++end;
            const std::size_t length = std::min(end + 1, bytes.size()) - i;
            const char final = end < bytes.size() ? bytes[end] : '\0';
            const bool isPrivate = i + 2 < bytes.size() && (bytes[i + 2] == '?' || bytes[i + 2] == ' ');
            if (final == 'm')
                b.attributes += length;
            else if (!isPrivate && std::string("HfGdABCDEF").find(final) != std::string::npos)
                b.moves += length;
            else
                b.other += length;
            i += length;
        } else if (c == '\x1b' && i + 1 < bytes.size()) {
            const char next = bytes[i + 1];
            const std::size_t length = next == '(' || next == ')' ? 3 : 2;
            (next == 'M' || next == 'D' || next == 'E' ? b.moves : next == '(' || next == ')' ? b.attributes : b.other) +=
                length;
            i += length;
        } else {
            ++b.text;
            ++i;
        }
    }
    return b;
}

struct Change {
    std::size_t sent = 0;
    std::size_t cells = 0;
    Breakdown breakdown;
};

// One key whose screen change is measured. The clock on the screen ticks
// on its own: a tick waiting is read before the key, and the change is
// taken as what arrives soon after the key.
Change Measure(int master, EmulatedTerminal& screen, const std::string& key, std::vector<double>* latency) {
    Drain(master, screen, std::chrono::milliseconds(5));
    const auto before = screen.snapshot();
    Clock::time_point sent;
    const double us = TimeToFirstByte(master, key, sent);
    if (latency != nullptr && us >= 0) latency->push_back(us);
    Change change;
    std::string bytes;
    change.sent = Drain(master, screen, std::chrono::milliseconds(10), &bytes);
    change.breakdown = Classify(bytes);
    change.cells = ChangedCellBytes(before, screen.snapshot());
    return change;
}

void Type(int master, EmulatedTerminal& screen, const std::string& text) {
    for (char c : text) {
        if (write(master, &c, 1) != 1) return;
        Drain(master, screen, std::chrono::milliseconds(40));
    }
}

void Report(const char* what, const std::vector<Change>& changes) {
    std::size_t sent = 0, cells = 0;
    Breakdown breakdown;
    for (const Change& c : changes) {
        sent += c.sent;
        cells += c.cells;
        breakdown += c.breakdown;
    }
    const double n = changes.empty() ? 1.0 : static_cast<double>(changes.size());
    std::printf("%-34s %3zu changes: %8.1f bytes sent, %8.1f changed-cell bytes each: %5.2f x\n", what,
                changes.size(), static_cast<double>(sent) / n, static_cast<double>(cells) / n,
                cells == 0 ? 0.0 : static_cast<double>(sent) / static_cast<double>(cells));
    std::printf("%-34s %8.1f moves, %8.1f attributes, %8.1f text, %8.1f other bytes each\n", "", 
                static_cast<double>(breakdown.moves) / n, static_cast<double>(breakdown.attributes) / n,
                static_cast<double>(breakdown.text) / n, static_cast<double>(breakdown.other) / n);
}

double CatEchoMicros(const std::string& dir) {
    Child cat = Spawn({"/bin/cat"}, dir, "xterm-256color", "", true);
    EmulatedTerminal screen(kRows, kColumns);
    Drain(cat.master, screen, std::chrono::milliseconds(200));
    std::vector<double> times;
    for (int i = 0; i < 41; ++i) {
        Clock::time_point sent;
        const double us = TimeToFirstByte(cat.master, std::string(1, static_cast<char>('a' + i % 26)), sent);
        if (us >= 0) times.push_back(us);
        Drain(cat.master, screen, std::chrono::milliseconds(10));
    }
    Stop(cat);
    return Median(times);
}

int Run(const char* term, const char* colorTerm) {
    const std::string dir = std::filesystem::temp_directory_path() / ("quorvane-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    Child program = Spawn({QUORVANE_PROGRAM}, dir, term, colorTerm, false);
    EmulatedTerminal screen(kRows, kColumns);
    int status = 1;
    if (WaitFor(program.master, screen, "The configuration file could not be found")) {
        write(program.master, " ", 1);
        if (WaitFor(program.master, screen, "Enter the title you want displayed on the report.")) {
            std::vector<Change> typing;
            std::vector<double> latency;
            const std::string title = "Debt Reduction Proposal for the Household";  // 41 letters
            // Typed quickly right after a tick of the clock, so that no tick's
            // change is taken for a letter's.
            Drain(program.master, screen, std::chrono::milliseconds(50));
            pollfd tick{program.master, POLLIN, 0};
            poll(&tick, 1, 1100);
            Drain(program.master, screen, std::chrono::milliseconds(5));
            for (char c : title) typing.push_back(Measure(program.master, screen, std::string(1, c), &latency));

            // On to the first debt row and one debt, then the full-screen changes.
            for (int i = 0; i < 8; ++i) Type(program.master, screen, "\t");
            Type(program.master, screen, "Gold Card\t25.00\t25.00\t400.00\t\t\t");
            std::vector<Change> full;
            full.push_back(Measure(program.master, screen, "\x1bOS", nullptr));  // F4: print settings
            Drain(program.master, screen, std::chrono::milliseconds(300));
            Type(program.master, screen, "1");  // destination: Screen
            full.push_back(Measure(program.master, screen, "\x1bOS", nullptr));  // F4: the report viewer
            WaitFor(program.master, screen, "Report Viewing");
            for (int i = 0; i < 4; ++i) full.push_back(Measure(program.master, screen, "\x1b[6~", nullptr));

            std::printf("terminal type %s%s%s\n", term, *colorTerm ? ", COLORTERM=" : "", colorTerm);
            Report("typing into the Title field", typing);
            Report("full-screen changes", full);
            std::printf("key to first screen byte (median of %zu): %.0f us; cat echo: %.0f us\n", latency.size(),
                        Median(latency), CatEchoMicros(dir));
            status = 0;
        }
    }
    Stop(program);
    std::filesystem::remove_all(dir);
    return status;
}

}  // namespace

int main() {
    signal(SIGPIPE, SIG_IGN);
    int status = 0;
    const std::pair<const char*, const char*> terminals[] = {
        {"xterm-256color", ""}, {"xterm-256color", "truecolor"}, {"tmux-256color", ""}, {"linux", ""}};
    for (const auto& [term, colorTerm] : terminals) status |= Run(term, colorTerm);
    return status;
}
