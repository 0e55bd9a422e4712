/*
 * Writes the bytes to a hidden temporary file made by mkstemp in the target's folder, then renames
 * it onto the target. Because both names sit in one folder, the rename swaps in the finished file
 * in a single step, and the temporary file is removed on every failure path.
 */
#include "cli/file_aside.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

namespace quorvane::cli {

namespace {

// Short writes are continued and EINTR is retried; a zero return counts as failure so the loop
// cannot spin.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

std::optional<CommandError> WriteFileAside(const std::filesystem::path& path, std::string_view bytes) {
    // A bare file name uses the current folder, which keeps the temporary file and the target in
    // the same folder.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::string aside = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
    // mkstemp replaces the trailing XXXXXX in `aside` in place, which is why the string's own
    // buffer is passed.
    const int fd = ::mkstemp(aside.data());
    if (fd < 0) return CommandError(kFileProblem, "cannot create " + path.string());
    // mkstemp makes the file private; the finished one gets the usual mode.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    bool written = WriteAll(fd, bytes);
    // A failing close also counts as a failed write, since a write error can surface only at
    // close.
    if (::close(fd) != 0) written = false;
    if (!written) {
        std::remove(aside.c_str());
        return CommandError(kFileProblem, "cannot write " + path.string() + " (is the disk full?)");
    }
    // rename replaces any existing file at `path`.
    if (std::rename(aside.c_str(), path.c_str()) != 0) {
        std::remove(aside.c_str());
        return CommandError(kFileProblem, "cannot create " + path.string());
    }
    return std::nullopt;
}

}  // namespace quorvane::cli
