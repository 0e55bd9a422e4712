// The shipped user manual, docs/QUORVANE.DOC, as bytes and as lines.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace quorvane::manual::testing {

// Found from the test data folder (an absolute path), so that the tests
// read the shipped manual from whatever folder they run in.
inline std::filesystem::path ManualPath() {
    // Lexically: the data folder itself need not exist.
    const std::filesystem::path tests = std::filesystem::path(QUORVANE_TEST_DATA).parent_path().parent_path();
    return tests.parent_path() / "docs" / "QUORVANE.DOC";
}

inline std::string ManualText() {
    std::ifstream in(ManualPath(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The lines without their CR LF ends.
inline std::vector<std::string> ManualLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// The manual with its line ends and indentation folded into single
// blanks, so that a phrase broken over two lines is still found.
inline std::string ManualProse() {
    std::string prose;
    for (char c : ManualText()) {
        const bool blank = c == ' ' || c == '\r' || c == '\n';
        if (blank && (prose.empty() || prose.back() == ' ')) continue;
        prose.push_back(blank ? ' ' : c);
    }
    return prose;
}

}  // namespace quorvane::manual::testing
