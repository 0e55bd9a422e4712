// The columns of an exported client: every field of the Illustration the
// program reads, by name, as text, and how a text is checked and stored
// again the way the debt entry and print settings screens would accept it.
// Texts are UTF-8; amounts and rates are the shortest decimal texts that
// give back the stored six-byte reals exactly.
#pragma once

#include <functional>
#include <optional>
#include <string>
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

// The shortest decimal text whose six-byte real is the stored one.
std::string RealText(double value);

}  // namespace quorvane::cli
