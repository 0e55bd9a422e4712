/*
 * Works out the free-memory figure for largestFreeBlock(). ProbeFreeMemory first tries the
 * override variable through ParseByteCount. Failing that, it reads all of /proc/meminfo into one
 * string and hands it to ParseMemAvailable, which turns the kB figure into bytes. The result is
 * capped at kFreeMemoryCap, and falls back to kFreeMemoryUnknown when the file cannot be opened or
 * has no usable line.
 */
#include "platform/terminal/memory_probe.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace quorvane::platform::terminal {

std::optional<std::size_t> ParseByteCount(std::string_view text) {
    std::size_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first non-digit, so "64M", a trailing space or a sign fails the end
    // check. An empty text fails, and so does a value too big for size_t.
    if (ec != std::errc{} || stop != end || text.empty()) return std::nullopt;
    return value;
}

std::optional<std::size_t> ParseMemAvailable(std::string_view meminfo) {
    constexpr std::string_view kLabel = "MemAvailable:";
    // Goes line by line; a last line without a newline is still read, and the first MemAvailable
    // line decides.
    for (std::size_t pos = 0; pos < meminfo.size();) {
        std::size_t eol = meminfo.find('\n', pos);
        if (eol == std::string_view::npos) eol = meminfo.size();
        std::string_view line = meminfo.substr(pos, eol - pos);
        pos = eol + 1;
        if (!line.starts_with(kLabel)) continue;
        line.remove_prefix(kLabel.size());
        const auto first = line.find_first_not_of(' ');
        if (first == std::string_view::npos) return std::nullopt;
        line.remove_prefix(first);
        std::size_t kib = 0;
        const auto [stop, ec] = std::from_chars(line.data(), line.data() + line.size(), kib);
        if (ec != std::errc{}) return std::nullopt;
        const std::string_view unit = line.substr(static_cast<std::size_t>(stop - line.data()));
        // "MemAvailable:   2048000 kB" yields 2048000 * 1024 = 2097152000 bytes, which the caller
        // caps to 1073741824.
        if (unit != " kB" && !unit.empty()) return std::nullopt;
        return kib * 1024;
    }
    return std::nullopt;
}

std::size_t ProbeFreeMemory() {
    if (const char* text = std::getenv("QUORVANE_FREE_MEMORY"))
        if (const auto bytes = ParseByteCount(text)) return *bytes;
    std::ifstream in("/proc/meminfo");
    if (!in) return kFreeMemoryUnknown;
    std::ostringstream all;
    all << in.rdbuf();
    const auto available = ParseMemAvailable(all.str());
    return available ? std::min(*available, kFreeMemoryCap) : kFreeMemoryUnknown;
}

}  // namespace quorvane::platform::terminal
