// Texts of the records are code page 437 bytes; outside the program (the
// command line, CSV and JSON files, the terminal) they are UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorvane::cli {

// Every byte as the character the PC screen shows for it.
std::string Cp437ToUtf8(std::string_view bytes);

// Nothing when the text is not valid UTF-8 or holds a character the code
// page lacks (or an ASCII control character).
std::optional<std::string> Utf8ToCp437(std::string_view text);

}  // namespace quorvane::cli
