// The printer ports LPT1 to LPT3 on a POSIX system. Each port names a
// destination: a device or file path, or a print command that the program
// starts itself and feeds on its standard input.
//
// The environment variables QUORVANE_LPT1 .. QUORVANE_LPT3 choose the
// destination: "|command args" runs a command (the words are split on blanks
// and executed directly, no shell is involved), anything else is a path.
// Unset, LPT1 prints through the system spooler as raw bytes ("lp -o raw",
// when lp is installed) and LPT2 and LPT3 use /dev/lp1 and /dev/lp2.
//
// One output is one job: the port is opened at its start and closed at its
// end. Bytes pass unchanged, control codes included.
#pragma once

#include <sys/types.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace quorvane::platform {

inline constexpr int kPrinterPortCount = 3;

// Where one port's bytes go.
struct PrinterDestination {
    enum class Kind { Path, Command };
    Kind kind = Kind::Path;
    std::string path;               // Kind::Path
    std::vector<std::string> argv;  // Kind::Command, argv[0] is looked up in PATH
    bool operator==(const PrinterDestination&) const = default;
};

// Reads one environment variable; nullopt when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const std::string&)>;

// The process environment.
EnvironmentLookup ProcessEnvironment();

// True when `program` names an executable file, directly (with a slash) or
// through the directories of PATH.
bool ProgramExists(const std::string& program);

// The destination of port 1..3 from the environment.
PrinterDestination ResolvePrinterDestination(int port, const EnvironmentLookup& environment);

// Splits "|command args" after the bar into words separated by blanks.
std::vector<std::string> SplitCommandWords(const std::string& text);

class PrinterPorts {
public:
    explicit PrinterPorts(EnvironmentLookup environment = ProcessEnvironment());
    ~PrinterPorts();
    PrinterPorts(const PrinterPorts&) = delete;
    PrinterPorts& operator=(const PrinterPorts&) = delete;

    // Opens (a path: created anew) or starts (a command) the port's
    // destination. False when it cannot be opened or started. A port that
    // is already open is closed first.
    bool open(int port);

    // Closed port: whether the destination could be opened now (a device is
    // asked for its line status). Open port: the state after the last write.
    PrinterStatus status(int port);

    // Writes every byte or reports failure; a failure leaves the port open so
    // that the caller may retry the bytes not yet accepted. Never raises
    // SIGPIPE.
    bool write(int port, std::span<const std::uint8_t> bytes);

    // Closes the destination; for a command, waits for it to end. False when
    // the port was not open, the close failed or the command failed.
    bool close(int port);

    // Closes the destination without waiting: the result as close() gives
    // it, or nothing while a print command is still running (ask again).
    std::optional<bool> finish(int port);
    // Ends a print command that is still running after finish(); false.
    bool stop(int port);

private:
    struct OpenPort {
        int fd = -1;
        pid_t child = -1;        // the print command, when there is one
        bool isDevice = false;   // a character device that reports its status
        PrinterStatus lastStatus{true, false};
        bool closeFailed = false;  // the close of fd, once finish() did it
    };

    static bool ValidPort(int port) { return port >= 1 && port <= kPrinterPortCount; }
    OpenPort& slot(int port) { return ports_[static_cast<std::size_t>(port - 1)]; }
    bool openPath(OpenPort& p, const std::string& path);
    bool startCommand(OpenPort& p, const std::vector<std::string>& argv);

    EnvironmentLookup environment_;
    std::array<OpenPort, kPrinterPortCount> ports_{};
};

}  // namespace quorvane::platform
