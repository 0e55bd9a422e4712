// The columns of an exported client: every field of the Illustration the
// program reads, by name, as text, and how a text is checked and stored
// again. Whatever the record can hold comes back byte for byte: texts up to
// the record's lengths (longer than the screens' fields), amounts and rates
// with any number of decimals; the choices (types, methods, formats, Y/N)
// and the start date are checked as the screens check them.
// Texts are UTF-8; amounts and rates are the shortest decimal texts that
// give back the stored six-byte reals exactly.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "illustration/model/illustration.h"

namespace quorvane::cli {

enum class ColumnKind { Text, Number, YesNo };

struct ClientColumn {
    const char* name;
    ColumnKind kind;
    // For client columns `row` is ignored; debt columns read and write row `row`.
    std::function<std::string(const illustration::Illustration&, int row)> read;
    // The reason when the screens would refuse the text; nothing stored then.
    std::function<std::optional<std::string>(illustration::Illustration&, int row, const std::string& text)> write;
};

// Heading, reduction options and print settings, in export order.
const std::vector<ClientColumn>& ClientColumns();
// One debt row's fields, after "debt_row", in export order.
const std::vector<ClientColumn>& DebtColumns();

inline constexpr const char* kClientNumberColumn = "client";
inline constexpr const char* kDebtRowColumn = "debt_row";

// The byte offset in `text` (UTF-8) of the first character that code page
// 437 lacks (or an ASCII control character); nothing when every one has a form.
std::optional<std::size_t> FirstUnshownCharacter(std::string_view text);
// Names the character at byte offset `at` and its code point.
std::string UnshownCharacterReason(std::string_view text, std::size_t at);

// The shortest decimal text whose six-byte real is the stored one.
std::string RealText(double value);

}  // namespace quorvane::cli
