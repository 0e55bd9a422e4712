/*
 * Sends a command's text to a stream or to a file written with POSIX calls, reads a named input
 * file or standard input whole, and turns each failure into a CommandError with kFileProblem and
 * the system's reason. WriteOutput and WriteFileUnsynced both go through WriteFile, which turns
 * the errno and failing step from WriteWholeFile into a message via FileOperationError. They
 * differ only in whether each file is flushed to disk before it is closed. Callers that write many
 * unsynced files finish with one SyncFolder, which flushes the folder's whole file system at once.
 * SafeFileStem stands apart: it derives report file names from client names.
 */
#include "cli/command_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace quorvane::cli {

namespace {

// SafeFileStem keeps this many bytes of a client name, counting bytes and not characters; a UTF-8
// character cut at the limit does no harm, because each of its bytes becomes '_' anyway.
constexpr std::size_t kLongestStem = 60;

// Whether WriteWholeFile calls fsync before closing (ToDisk) or leaves the flush to a later
// SyncFolder (Later).
enum class Flush { ToDisk, Later };

// 0, or the errno of the first step that failed; `step` names it.
int WriteWholeFile(const std::string& path, std::string_view bytes, Flush flush, const char*& step) {
    // `step` is set before each phase so the caller can name what failed: "create" for open, then
    // "write", which also covers the fsync and the close.
    step = "create";
    // Opened without waiting: a FIFO that nobody reads would otherwise hold
    // the command in open(). Writing then waits as usual.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0) return errno;
    // Clearing O_NONBLOCK after the open makes the writes below wait for a slow reader instead of
    // returning early.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    step = "write";
    int failure = 0;
    // write may accept only part of the buffer, so the loop drops what was written and retries the
    // rest. For example, 10000 bytes with a first write of 4096 leave 5904 for the next call.
    // EINTR is retried, and a write of zero bytes counts as EIO so the loop cannot spin.
    while (!bytes.empty() && failure == 0) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            failure = n < 0 ? errno : EIO;
            break;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    // Some file systems report a full disk only when the data is flushed.
    // Devices and pipes cannot be synced; that is not a failure.
    if (failure == 0 && flush == Flush::ToDisk && ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS)
        failure = errno;
    // The close is checked too, but its errno is kept only when nothing failed earlier, so the
    // first failure is the one reported.
    if (::close(fd) != 0 && failure == 0) failure = errno;
    return failure;
}

std::optional<CommandError> WriteFile(const std::string& path, std::string_view bytes, Flush flush) {
    const char* step = "";
    if (const int failure = WriteWholeFile(path, bytes, flush, step))
        return FileOperationError(step, path, failure);
    return std::nullopt;
}

}  // namespace

bool NamesStandardStream(const std::string& path) { return path == kStandardStream; }

CommandError FileOperationError(const std::string& what, const std::string& path, int errorNumber) {
    return CommandError(kFileProblem, "cannot " + what + " " + path + ": " + std::strerror(errorNumber));
}

std::optional<CommandError> WriteOutput(const std::string& path, std::string_view bytes, std::ostream& out) {
    if (path.empty() || NamesStandardStream(path)) {
        // errno is cleared so that a value found after a failed write or flush can be added to the
        // message; when it is still 0 the message carries no reason.
        errno = 0;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            const int failure = errno;
            return CommandError(kFileProblem, std::string("cannot write to standard output") +
                                                  (failure != 0 ? std::string(": ") + std::strerror(failure) : ""));
        }
        return std::nullopt;
    }
    return WriteFile(path, bytes, Flush::ToDisk);
}

std::optional<CommandError> WriteFileUnsynced(const std::filesystem::path& path, std::string_view bytes) {
    return WriteFile(path.string(), bytes, Flush::Later);
}

std::optional<CommandError> SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return FileOperationError("open the folder", folder.string(), errno);
    // syncfs flushes every file on the file system that holds the folder, not only the folder's
    // own files. The descriptor is closed either way, and only the errno of syncfs is kept.
    const int failure = ::syncfs(fd) == 0 ? 0 : errno;
    ::close(fd);
    if (failure != 0) return FileOperationError("flush to disk the files in", folder.string(), failure);
    return std::nullopt;
}

std::variant<std::string, CommandError> ReadInputFile(const std::string& path, std::istream& in) {
    if (NamesStandardStream(path)) {
        std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // Reaching the end of input sets eof and fail as a matter of course, so only a bad stream
        // counts as a read failure.
        if (in.bad()) return CommandError(kFileProblem, "cannot read standard input");
        return text;
    }
    std::error_code ignored;
    // A folder opens but does not read.
    if (std::filesystem::is_directory(path, ignored)) return FileOperationError("read", path, EISDIR);
    // ifstream is not required to set errno, so errno is cleared first; a failure with no errno is
    // reported as ENOENT for the open or EIO for the read.
    errno = 0;
    std::ifstream file(path, std::ios::binary);
    if (!file.is_open()) return FileOperationError("open", path, errno != 0 ? errno : ENOENT);
    std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad()) return FileOperationError("read", path, errno != 0 ? errno : EIO);
    return text;
}

int ReportError(const CommandError& error, std::ostream& err) {
    // Only the first line gets the "quorvane: " prefix; later lines, such as a list of refusals
    // under its heading, are printed as they are.
    for (std::size_t i = 0; i < error.lines.size(); ++i) err << (i == 0 ? "quorvane: " : "") << error.lines[i] << '\n';
    return error.exitCode;
}

std::string SafeFileStem(std::string_view clientName) {
    std::string stem;
    for (const char c : clientName.substr(0, kLongestStem)) {
        // isalnum can accept locale letters above 0x7F, so the extra test keeps the stem ASCII.
        // Each byte of a UTF-8 character becomes its own '_', so "Zoë" (4 bytes) gives "Zo__".
        const bool safe = std::isalnum(static_cast<unsigned char>(c)) != 0 && static_cast<unsigned char>(c) < 0x80;
        // A '.' is kept only after something is already in the stem, so ".hidden" becomes
        // "_hidden" and the file name cannot start with a dot.
        stem += safe || c == '-' || c == '_' || (c == '.' && !stem.empty()) ? c : '_';
    }
    // Each input byte adds exactly one character, so the stem is empty only for an empty name.
    return stem.empty() ? "client" : stem;
}

}  // namespace quorvane::cli
