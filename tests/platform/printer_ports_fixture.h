// Helpers for the printer port tests: a fixed environment, a temporary
// folder that is removed afterwards, and reading a file back as bytes.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/printer_ports.h"

namespace quorvane::platform::testing {

// The returned lookup owns its own copy of the map, so it stays valid after the caller's map is
// gone; an unknown name gives nullopt, while a name mapped to an empty string gives that empty
// string.
inline EnvironmentLookup Environment(std::map<std::string, std::string> values) {
    return [values = std::move(values)](const std::string& name) -> std::optional<std::string> {
        const auto it = values.find(name);
        if (it == values.end()) return std::nullopt;
        return it->second;
    };
}

inline std::vector<std::uint8_t> ReadBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class TempDir {
public:
    TempDir() {
        // mkdtemp fills in the XXXXXX of the buffer in place, so on success pattern holds the
        // created folder; on failure root_ stays empty and the destructor removes nothing.
        std::string pattern = (std::filesystem::temp_directory_path() / "quorvane-XXXXXX").string();
        root_ = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempDir() {
        std::error_code ignored;
        if (!root_.empty()) std::filesystem::remove_all(root_, ignored);
    }
    // Copying is deleted so that two objects cannot remove the same folder.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& root() const { return root_; }
    std::string path(const std::string& name) const { return root_ + "/" + name; }

private:
    std::string root_;
};

}  // namespace quorvane::platform::testing
