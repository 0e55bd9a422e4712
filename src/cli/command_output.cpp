#include "cli/command_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <fstream>
#include <iterator>

#include "output/report_file.h"

namespace quorvane::cli {

namespace {
constexpr std::size_t kLongestStem = 60;
}

std::optional<CommandError> WriteOutput(const std::string& path, std::string_view bytes, std::ostream& out) {
    if (path.empty()) {
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) return CommandError(kFileProblem, "cannot write to standard output");
        return std::nullopt;
    }
    output::ReportFile file;
    if (!file.Create(path)) return CommandError(kFileProblem, "cannot create " + path);
    file.Write(bytes);
    if (!file.Close()) return CommandError(kFileProblem, "cannot write " + path + " (is the disk full?)");
    return std::nullopt;
}

std::optional<CommandError> WriteFileUnsynced(const std::filesystem::path& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return CommandError(kFileProblem, "cannot create " + path.string());
    bool failed = false;
    while (!bytes.empty() && !failed) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        failed = n <= 0;
        if (!failed) bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    if (::close(fd) != 0) failed = true;
    if (failed) return CommandError(kFileProblem, "cannot write " + path.string() + " (is the disk full?)");
    return std::nullopt;
}

std::optional<CommandError> SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return CommandError(kFileProblem, "cannot open the folder " + folder.string());
    const bool synced = ::syncfs(fd) == 0;
    ::close(fd);
    if (!synced) return CommandError(kFileProblem, "cannot flush the files in " + folder.string() + " to disk");
    return std::nullopt;
}

std::variant<std::string, CommandError> ReadInputFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) return CommandError(kFileProblem, "cannot open " + path);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return CommandError(kFileProblem, "cannot read " + path);
    return text;
}

int ReportError(const CommandError& error, std::ostream& err) {
    for (std::size_t i = 0; i < error.lines.size(); ++i) err << (i == 0 ? "quorvane: " : "") << error.lines[i] << '\n';
    return error.exitCode;
}

std::string SafeFileStem(std::string_view clientName) {
    std::string stem;
    for (const char c : clientName.substr(0, kLongestStem)) {
        const bool safe = std::isalnum(static_cast<unsigned char>(c)) != 0 && static_cast<unsigned char>(c) < 0x80;
        stem += safe || c == '-' || c == '_' || (c == '.' && !stem.empty()) ? c : '_';
    }
    return stem.empty() ? "client" : stem;
}

}  // namespace quorvane::cli
