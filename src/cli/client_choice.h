// The saved client a command works on, named as typed on the command line
// (--client NAME), by its record number in the client file (--record N), or
// both when several saved clients share the name.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "cli/command_error.h"
#include "illustration/model/illustration.h"

namespace quorvane::cli {

struct ClientRequest {
    std::optional<std::string> name;  // UTF-8, as typed; an empty name is a name like any other
    std::optional<int> record;        // 1 is the first record of the client file
};

// Every saved client; an error when the client file is missing or damaged.
std::variant<std::vector<illustration::Illustration>, CommandError> RequireSavedClients(
    const std::filesystem::path& folder, std::chrono::milliseconds lockWait = std::chrono::milliseconds{10000});

// The index of the chosen client. The name is matched exactly as the client
// list matches names (same length, same bytes in the code page of the
// records). An unknown name, a name that several clients share, a record
// number outside the file or one whose client has another name end with
// kUnknownClient; the message suggests the nearest names or lists the
// matching records.
std::variant<std::size_t, CommandError> ChooseClient(const std::vector<illustration::Illustration>& clients,
                                                     const ClientRequest& request);

// Up to three saved names (code page 437) nearest to `typed`, nearest first:
// letter case is ignored and a few letters may differ.
std::vector<std::string> NearestNames(const std::vector<illustration::Illustration>& clients, const std::string& typed);

}  // namespace quorvane::cli
