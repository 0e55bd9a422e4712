#include "cli/client_choice.h"

#include "cli/saved_clients.h"
#include "platform/cp437.h"

namespace quorvane::cli {

std::variant<std::vector<illustration::Illustration>, CommandError> RequireSavedClients(
    const std::filesystem::path& folder, std::chrono::milliseconds lockWait) {
    SavedClients saved = ReadSavedClients(folder, lockWait);
    if (saved.error) return std::move(*saved.error);
    if (saved.missing)
        return CommandError(kFileProblem, "there is no client file " + (folder / kClientFileName).string() +
                                              " (no client has been saved)");
    return std::move(saved.clients);
}

std::variant<std::size_t, CommandError> ChooseClient(const std::vector<illustration::Illustration>& clients,
                                                     const std::string& typed) {
    const auto name = platform::cp437::FromUtf8(typed);
    const auto found = name ? FindClient(clients, *name) : std::nullopt;
    if (!found) return CommandError(kUnknownClient, "no client named \"" + typed + "\" is saved");
    return *found;
}

}  // namespace quorvane::cli
