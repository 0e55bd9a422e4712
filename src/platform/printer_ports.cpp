/*
 * Keeps one OpenPort slot per printer port and drives it through a job: open() resolves the
 * destination from the environment and either opens a path or spawns a command fed through a pipe,
 * write() pushes every byte and records what a failure met in lastStatus, and close(), finish() or
 * stop() end the job and reset the slot. finish() polls without waiting and returns nothing while
 * the command runs, so the caller asks again or calls stop(). open() and the destructor end any
 * job still in a slot first. status() reports the last write for an open port and probes the
 * destination for a closed one.
 */
#include "platform/printer_ports.h"

#include <fcntl.h>
#include <linux/lp.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <sstream>

// Passed to posix_spawnp so the print command inherits the program's environment.
extern char** environ;

namespace quorvane::platform {

namespace {

// Port 1 defaults to a command in ResolvePrinterDestination, so its entry is never read.
constexpr const char* kDefaultDevices[kPrinterPortCount] = {nullptr, "/dev/lp1", "/dev/lp2"};

bool IsCharacterDevice(int fd) {
    struct stat st {};
    return fstat(fd, &st) == 0 && S_ISCHR(st.st_mode);
}

// The line status of a parallel printer device; devices that do not answer
// the query count as selected with paper.
PrinterStatus DeviceStatus(int fd) {
    int bits = 0;
    if (ioctl(fd, LPGETSTATUS, &bits) != 0) return PrinterStatus{true, false};
    // The two line-status bits of linux/lp.h map straight onto selected and out of paper.
    return PrinterStatus{(bits & LP_PSELECD) != 0, (bits & LP_POUTPA) != 0};
}

// Whether a path could be opened for writing now, without creating it.
PrinterStatus PathStatus(const std::string& path) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) {
        // Any stat failure other than a missing path counts as not selected.
        if (errno != ENOENT) return PrinterStatus{false, false};
        std::filesystem::path dir = std::filesystem::path(path).parent_path();
        // A bare name such as "out.prn" has no parent, so the current directory is checked for the
        // right to create an entry in it.
        if (dir.empty()) dir = ".";
        return PrinterStatus{access(dir.c_str(), W_OK | X_OK) == 0, false};
    }
    // A regular file or other non-device entry has no paper state; only write permission counts.
    if (!S_ISCHR(st.st_mode)) return PrinterStatus{access(path.c_str(), W_OK) == 0, false};
    // Opened without waiting so an unready printer cannot block the probe; the descriptor lives
    // only for the query.
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return PrinterStatus{false, false};
    const PrinterStatus status = DeviceStatus(fd);
    ::close(fd);
    return status;
}

// write() with SIGPIPE held back: a reader that went away gives EPIPE
// instead of ending the program. A SIGPIPE raised by this write is consumed.
ssize_t WriteWithoutSigpipe(int fd, const std::uint8_t* data, std::size_t size) {
    sigset_t pipeOnly, previous, pending;
    sigemptyset(&pipeOnly);
    sigaddset(&pipeOnly, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeOnly, &previous);
    sigpending(&pending);
    // A SIGPIPE already pending before this write belongs to someone else and is left to be
    // delivered.
    const bool alreadyPending = sigismember(&pending, SIGPIPE) == 1;
    ssize_t written;
    do {
        written = ::write(fd, data, size);
    } while (written < 0 && errno == EINTR);
    const int savedErrno = errno;
    if (written < 0 && savedErrno == EPIPE && !alreadyPending) {
        const timespec zero{0, 0};
        // The SIGPIPE this write raised is pending while blocked; a zero-timeout wait consumes it
        // so restoring the mask does not deliver it.
        sigtimedwait(&pipeOnly, nullptr, &zero);
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    // errno is restored because the signal calls above may change it.
    errno = savedErrno;
    return written;
}

}  // namespace

EnvironmentLookup ProcessEnvironment() {
    return [](const std::string& name) -> std::optional<std::string> {
        const char* value = std::getenv(name.c_str());
        if (value == nullptr) return std::nullopt;
        return std::string(value);
    };
}

bool ProgramExists(const std::string& program) {
    if (program.empty()) return false;
    if (program.find('/') != std::string::npos) return access(program.c_str(), X_OK) == 0;
    const char* pathVariable = std::getenv("PATH");
    std::stringstream dirs(pathVariable ? pathVariable : "/usr/bin:/bin");
    std::string dir;
    // An empty PATH entry means the current directory: "/usr/bin::/bin" also tries "./lp".
    while (std::getline(dirs, dir, ':')) {
        const std::string candidate = (dir.empty() ? std::string(".") : dir) + "/" + program;
        struct stat st {};
        if (stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
            access(candidate.c_str(), X_OK) == 0)
            return true;
    }
    return false;
}

// No quoting: "lp  -d\tq1 " gives {"lp", "-d", "q1"}, and no word can hold a blank.
std::vector<std::string> SplitCommandWords(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (c == ' ' || c == '\t') {
            if (!word.empty()) words.push_back(std::move(word));
            word.clear();
        } else {
            word.push_back(c);
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

PrinterDestination ResolvePrinterDestination(int port, const EnvironmentLookup& environment) {
    // An out-of-range port gets a Path kind with an empty path, which nothing can open.
    if (port < 1 || port > kPrinterPortCount) return PrinterDestination{};
    const auto value = environment("QUORVANE_LPT" + std::to_string(port));
    // A set but empty variable counts as unset. A lone "|" gives an empty argv, which startCommand
    // refuses.
    if (value && !value->empty()) {
        if ((*value)[0] == '|')
            return PrinterDestination{PrinterDestination::Kind::Command, "",
                                      SplitCommandWords(value->substr(1))};
        return PrinterDestination{PrinterDestination::Kind::Path, *value, {}};
    }
    if (port == 1)
        return PrinterDestination{PrinterDestination::Kind::Command, "", {"lp", "-o", "raw"}};
    return PrinterDestination{PrinterDestination::Kind::Path,
                              kDefaultDevices[port - 1], {}};
}

PrinterPorts::PrinterPorts(EnvironmentLookup environment) : environment_(std::move(environment)) {}

PrinterPorts::~PrinterPorts() {
    // Nothing may hold the program at its end: a command still running is stopped.
    for (int port = 1; port <= kPrinterPortCount; ++port)
        if (slot(port).fd >= 0 || slot(port).child > 0)
            if (!finish(port)) stop(port);
}

bool PrinterPorts::open(int port) {
    if (!ValidPort(port)) return false;
    OpenPort& p = slot(port);
    // Only a command still running (no result from finish) is killed; a finished job, failed or
    // not, just leaves the slot.
    if (p.fd >= 0 || p.child > 0)
        if (!finish(port)) stop(port);
    // Resolved at each open, so a changed variable takes effect at the next job.
    const PrinterDestination destination = ResolvePrinterDestination(port, environment_);
    if (destination.kind == PrinterDestination::Kind::Command)
        return startCommand(p, destination.argv);
    return openPath(p, destination.path);
}

bool PrinterPorts::openPath(OpenPort& p, const std::string& path) {
    if (path.empty()) return false;
    // Opened without waiting: a FIFO that nobody reads fails at once (ENXIO)
    // and counts as a printer that is not selected. Writing then waits as usual.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0) return false;
    const int flags = ::fcntl(fd, F_GETFL);
    // O_NONBLOCK was only for the open; clearing it makes later writes wait.
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    p = OpenPort{fd, -1, IsCharacterDevice(fd), PrinterStatus{true, false}};
    // A device's line status is read at once; other paths keep the initial selected-with-paper
    // state.
    if (p.isDevice) p.lastStatus = DeviceStatus(fd);
    return true;
}

bool PrinterPorts::startCommand(OpenPort& p, const std::vector<std::string>& argv) {
    if (argv.empty()) return false;
    int pipeFds[2];
    // Both ends close on exec; the read end reaches the child only through the dup2 onto standard
    // input.
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return false;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[0], STDIN_FILENO);
    // The command must not write over the program's screen.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t defaults, noMask;
    sigemptyset(&defaults);
    // The command starts with the usual signal handling, whatever the
    // program blocks or ignores for itself.
    for (int signo : {SIGPIPE, SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP, SIGCONT, SIGWINCH})
        sigaddset(&defaults, signo);
    sigemptyset(&noMask);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setsigmask(&attr, &noMask);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    std::vector<char*> args;
    for (const std::string& word : argv) args.push_back(const_cast<char*>(word.c_str()));
    args.push_back(nullptr);

    pid_t child = -1;
    // The args pointers point into argv's strings, which outlive the call; posix_spawnp searches
    // PATH for args[0].
    const int rc = posix_spawnp(&child, args[0], &actions, &attr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    ::close(pipeFds[0]);
    if (rc != 0) {
        ::close(pipeFds[1]);
        return false;
    }
    // isDevice is false, so a failed write reports off line, never out of paper.
    p = OpenPort{pipeFds[1], child, false, PrinterStatus{true, false}};
    return true;
}

PrinterStatus PrinterPorts::status(int port) {
    if (!ValidPort(port)) return PrinterStatus{false, false};
    OpenPort& p = slot(port);
    // An open port is asked after a failed write: what that write met (out
    // of paper or off line) decides the message, not a fresh line status
    // that may report both.
    if (p.fd >= 0) return p.lastStatus;
    const PrinterDestination destination = ResolvePrinterDestination(port, environment_);
    if (destination.kind == PrinterDestination::Kind::Command)
        return PrinterStatus{!destination.argv.empty() && ProgramExists(destination.argv[0]), false};
    if (destination.path.empty()) return PrinterStatus{false, false};
    return PathStatus(destination.path);
}

bool PrinterPorts::write(int port, std::span<const std::uint8_t> bytes) {
    if (!ValidPort(port) || slot(port).fd < 0) return false;
    OpenPort& p = slot(port);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = WriteWithoutSigpipe(p.fd, bytes.data() + done, bytes.size() - done);
        // A zero return is treated as failure so the loop cannot spin without progress.
        if (n <= 0) {
            // A device out of paper answers ENOSPC; anything else is off line.
            p.lastStatus = PrinterStatus{errno == ENOSPC && p.isDevice, errno == ENOSPC && p.isDevice};
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    // A full write clears any state left by an earlier failure.
    p.lastStatus = PrinterStatus{true, false};
    return true;
}

bool PrinterPorts::close(int port) {
    if (!ValidPort(port) || slot(port).fd < 0) return false;
    OpenPort& p = slot(port);
    // Closing the pipe first gives the command end of input, so it can finish before the blocking
    // wait.
    bool ok = ::close(p.fd) == 0;
    if (p.child > 0) {
        int childStatus = 0;
        pid_t waited;
        do {
            waited = waitpid(p.child, &childStatus, 0);
        } while (waited < 0 && errno == EINTR);
        // A command killed by a signal or exiting non-zero fails the close.
        ok = ok && waited == p.child && WIFEXITED(childStatus) && WEXITSTATUS(childStatus) == 0;
    }
    // Resetting the slot marks the port closed for every other method.
    p = OpenPort{};
    return ok;
}

std::optional<bool> PrinterPorts::finish(int port) {
    if (!ValidPort(port)) return false;
    OpenPort& p = slot(port);
    // A port with nothing open gives false, not an empty result.
    if (p.fd < 0 && p.child <= 0) return false;
    if (p.fd >= 0) {
        // closeFailed keeps the close's outcome for later calls, since fd is -1 after the first
        // one.
        p.closeFailed = ::close(p.fd) != 0;
        p.fd = -1;
    }
    bool ok = !p.closeFailed;
    if (p.child > 0) {
        int childStatus = 0;
        pid_t waited;
        do {
            waited = waitpid(p.child, &childStatus, WNOHANG);
        } while (waited < 0 && errno == EINTR);
        // The slot keeps the child, so a later finish() or stop() can still reap it.
        if (waited == 0) return std::nullopt;  // still running
        ok = ok && waited == p.child && WIFEXITED(childStatus) && WEXITSTATUS(childStatus) == 0;
    }
    p = OpenPort{};
    return ok;
}

bool PrinterPorts::stop(int port) {
    if (!ValidPort(port)) return false;
    OpenPort& p = slot(port);
    if (p.fd >= 0) ::close(p.fd);
    if (p.child > 0) {
        ::kill(p.child, SIGKILL);
        // Waiting after SIGKILL reaps the child so no zombie is left.
        while (waitpid(p.child, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    p = OpenPort{};
    return false;
}

}  // namespace quorvane::platform
