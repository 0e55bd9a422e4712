#include "platform/program_files.h"

#include <sys/stat.h>

#include <array>

#include "platform/file_calls.h"

namespace quorvane::platform {

namespace {

// Each stands alone or followed by '.' and an ending (a recovery file's
// program, a temporary file's random letters).
constexpr std::array<std::string_view, 23> kProgramNames{
    "QUORVANE.DAT", "QUORVANE.PTR", "QUORVANE.CFG", "QUORVANE.DOC", "QUORVANE.LCK",
    "QUORVANE.RCV", "QUORVANE.RCX", "QUORVANE.CFX", "QUORVANE.$DA", "QUORVANE.$PT",
    "QUORVANE.$CF", "QUORVANE.$RC", "TEMP.$$$",
    // The originals kept before a client file of the earlier layout is converted.
    "QUORVANE.OLD", "QUORVANE.OL1", "QUORVANE.OL2", "QUORVANE.OL3", "QUORVANE.OL4", "QUORVANE.OL5",
    "QUORVANE.OL6", "QUORVANE.OL7", "QUORVANE.OL8", "QUORVANE.OL9",
};

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// The folder itself, made absolute with its links followed, to compare
// with another's.
std::filesystem::path RealFolder(const std::filesystem::path& folder) {
    std::error_code error;
    auto real = std::filesystem::weakly_canonical(folder.empty() ? "." : folder, error);
    return error ? std::filesystem::absolute(folder, error) : real;
}

}  // namespace

bool IsProgramFileName(std::string_view name) {
    for (std::string_view own : kProgramNames) {
        if (name.size() < own.size() || name.compare(0, own.size(), own) != 0) continue;
        if (name.size() == own.size() || name[own.size()] == '.') return true;
    }
    return false;
}

bool IsProgramFile(const std::filesystem::path& candidate, const std::filesystem::path& folder) {
    struct stat wanted {};
    if (::stat(candidate.c_str(), &wanted) == 0) {
        std::error_code error;
        for (std::filesystem::directory_iterator it(folder.empty() ? "." : folder, error), end; !error && it != end;
             it.increment(error)) {
            struct stat own {};
            if (IsProgramFileName(it->path().filename().string()) && ::stat(it->path().c_str(), &own) == 0 &&
                SameFile(own, wanted))
                return true;
        }
        // A hard link elsewhere has been checked; an existing file that is
        // none of the program's may still carry a program name.
    }
    const std::filesystem::path target = ResolveLinks(candidate);
    if (!IsProgramFileName(target.filename().string())) return false;
    return RealFolder(target.parent_path()) == RealFolder(folder);
}

}  // namespace quorvane::platform
