// Clients read back from the client export, CSV or JSON (told apart by the
// text: JSON starts with "[" or "{"), UTF-8 with or without a byte-order
// mark. Every value the record can hold comes back byte for byte; one
// refused record refuses the whole file. The priorities of a Payoff Matrix
// with Priority Method 1 to 9 are ranked as the debt entry screen ranks them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "illustration/model/illustration.h"

namespace quorvane::cli {

struct ImportedClients {
    std::vector<illustration::Illustration> clients;  // in file order
    // "line N: column: reason", in line order; the file is refused when any.
    std::vector<std::string> refusals;
    // The text is not in the export layout (no CSV, another header); the
    // file is refused as a whole, `refusals` holds the reason.
    bool notTheLayout = false;
    // The bytes are not UTF-8 text: where and why; nothing else is set.
    std::optional<std::string> notText;
};

// `savedNames` are the names (code page 437) already in the client file: a
// client of the same name is refused, as is a name twice in the file.
ImportedClients ImportClients(std::string_view bytes, const std::vector<std::string>& savedNames);

}  // namespace quorvane::cli
