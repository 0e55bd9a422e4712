// Clients read back from the CSV layout of the client export. Every record
// is checked as the debt entry and print settings screens check what is
// typed; one refused record refuses the whole file.
#pragma once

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
};

// `savedNames` are the names (code page 437) already in the client file: a
// client of the same name is refused, as is a name twice in the file.
ImportedClients ImportClients(std::string_view csvText, const std::vector<std::string>& savedNames);

}  // namespace quorvane::cli
