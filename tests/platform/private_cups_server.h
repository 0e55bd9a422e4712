// A private CUPS scheduler for the spooler test: its own configuration,
// spool and state folders under a temporary folder, listening on 127.0.0.1
// only, with one raw queue whose device is a small capture backend that
// copies each job's bytes into a file. The daemon is stopped on destruction.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/printer_ports.h"
#include "printer_ports_fixture.h"

extern char** environ;

namespace quorvane::platform::testing {

// Runs a program with arguments and waits for it; its exit code, or -1.
inline int RunProgram(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid;
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

inline int FreeLocalPort() {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof addr;
    int port = 0;
    if (bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
        getsockname(s, reinterpret_cast<sockaddr*>(&addr), &length) == 0)
        port = ntohs(addr.sin_port);
    close(s);
    return port;
}

inline bool Accepts(int port) {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<std::uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = connect(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    close(s);
    return ok;
}

// Waits, sleeping between looks, until `ready` holds or `limit` passes.
template <typename Ready>
bool WaitUntil(Ready ready, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!ready()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

class PrivateCupsServer {
public:
    static constexpr const char* kQueue = "capture";

    // Empty when the server runs; otherwise why it could not be started.
    std::string Start() {
        const std::string serverBin = InstalledServerBin();
        if (serverBin.empty()) return "the CUPS helper folder (cups-exec) was not found";
        const std::string r = dir_.root();
        for (const char* sub : {"conf", "bin/backend", "bin/filter", "spool", "tmp", "cache", "state", "log"})
            std::filesystem::create_directories(r + "/" + sub);
        std::filesystem::create_directory_symlink(serverBin + "/daemon", r + "/bin/daemon");
        WriteBackend(r + "/bin/backend/capture");
        port_ = FreeLocalPort();
        std::ofstream(r + "/conf/cupsd.conf")
            << "Listen 127.0.0.1:" << port_ << "\nLogLevel warn\nWebInterface No\nBrowsing Off\n"
            << "DefaultAuthType None\nDefaultPolicy open\n"
            << "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
            << "<Policy open>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n";
        std::ofstream(r + "/conf/cups-files.conf")
            << "ServerRoot " << r << "/conf\nServerBin " << r << "/bin\nRequestRoot " << r << "/spool\n"
            << "TempDir " << r << "/tmp\nCacheDir " << r << "/cache\nStateDir " << r << "/state\n"
            << "ErrorLog " << r << "/log/error_log\nAccessLog " << r << "/log/access_log\n"
            << "PageLog " << r << "/log/page_log\n";
        const std::vector<std::string> argv = {"cupsd", "-f", "-c", r + "/conf/cupsd.conf",
                                               "-s", r + "/conf/cups-files.conf"};
        std::vector<char*> args;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        if (posix_spawnp(&daemon_, "cupsd", nullptr, nullptr, args.data(), environ) != 0)
            return "cupsd could not be started";
        if (!WaitUntil([&] { return Accepts(port_); }, std::chrono::seconds(15)))
            return "cupsd did not listen on 127.0.0.1:" + std::to_string(port_);
        if (RunProgram({"lpadmin", "-h", Server(), "-p", kQueue, "-E", "-v", "capture:" + Captured()}) != 0)
            return "lpadmin could not add the raw queue";
        return {};
    }

    ~PrivateCupsServer() {
        if (daemon_ <= 0) return;
        kill(daemon_, SIGTERM);
        int status;
        waitpid(daemon_, &status, 0);
    }

    std::string Server() const { return "127.0.0.1:" + std::to_string(port_); }
    // Where the capture backend puts the bytes of the job (written whole).
    std::string Captured() const { return dir_.path("captured.bin"); }

private:
    static std::string InstalledServerBin() {
        for (const char* d : {"/usr/lib/cups", "/usr/libexec/cups", "/usr/local/lib/cups"})
            if (std::filesystem::exists(std::string(d) + "/daemon/cups-exec")) return d;
        return {};
    }
    // A backend with mode 0700 is run as root, so it can write into the
    // private folder. It answers the device discovery with no arguments.
    static void WriteBackend(const std::string& path) {
        std::ofstream(path)
            << "#!/bin/sh\n"
            << "if [ $# -eq 0 ]; then echo 'direct capture \"Unknown\" \"Test capture\"'; exit 0; fi\n"
            << "out=\"${DEVICE_URI#capture:}\"\n"
            << "if [ -n \"$6\" ]; then cat \"$6\" > \"$out.part\"; else cat > \"$out.part\"; fi\n"
            << "mv \"$out.part\" \"$out\"\n";
        chmod(path.c_str(), 0700);
    }

    TempDir dir_;
    int port_ = 0;
    pid_t daemon_ = -1;
};

}  // namespace quorvane::platform::testing
