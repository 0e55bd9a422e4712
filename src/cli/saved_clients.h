// The saved clients of the client file QUORVANE.DAT, read whole, and the
// clients an import adds to it. Every record is one Illustration block.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "cli/command_error.h"
#include "filer/client_file.h"
#include "illustration/model/illustration.h"

namespace quorvane::cli {

using filer::kClientFileName;
using filer::kMaxClients;  // what the client list of the program holds

// How long a command waits while another program holds the client file's
// lock before it gives up with kFileProblem (--wait).
inline constexpr std::chrono::milliseconds kDefaultLockWait{10000};

struct SavedClients {
    bool missing = false;  // there is no client file (no clients saved yet)
    std::vector<illustration::Illustration> clients;  // in file order
    std::optional<CommandError> error;  // unreadable or damaged; nothing else is set
};

// Reads every record. A file whose size is not a whole number of records
// is damaged (a file of the earlier 1,069-byte layout is named as such: the
// program converts it the first time its client list is opened).
SavedClients ReadSavedClients(const std::filesystem::path& folder,
                              std::chrono::milliseconds lockWait = kDefaultLockWait);

// An error when `added` clients do not fit beside `saved` ones.
std::optional<CommandError> CheckRoomFor(std::size_t saved, std::size_t added);

// Appends the clients after the saved ones in one write, under the client
// file's lock: either every client is added or the file stays as it was.
// A damaged file is refused, and so is a name that another program saved
// since the import was checked.
std::optional<CommandError> AddClients(const std::filesystem::path& folder,
                                       const std::vector<illustration::Illustration>& added,
                                       std::chrono::milliseconds lockWait = kDefaultLockWait);

// Indexes into `clients` in the alphabetical order of the client list.
std::vector<std::size_t> ClientListOrder(const std::vector<illustration::Illustration>& clients);

}  // namespace quorvane::cli
