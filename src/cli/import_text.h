// The text of a file to import: UTF-8, with or without a byte-order mark,
// and positions in it as an editor shows them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quorvane::cli {

struct TextPosition {
    int line = 1;    // from 1
    int column = 1;  // in characters, from 1
};

// The position of the byte at `offset`.
TextPosition PositionIn(std::string_view text, std::size_t offset);

// "line 3, column 7"
std::string PositionText(const TextPosition& position);

struct ImportText {
    std::string_view text;  // without the byte-order mark
    // Set when the bytes are not UTF-8 (a Latin-1 file, say): where and why.
    std::optional<std::string> error;
};

ImportText CheckImportText(std::string_view bytes);

// Whether the text is a JSON document rather than CSV: it starts, after
// blanks, with "[" or "{" (no CSV export does).
bool LooksLikeJson(std::string_view text);

}  // namespace quorvane::cli
