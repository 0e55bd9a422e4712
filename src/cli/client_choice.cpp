/*
 * Picks the saved client a command works on. RequireSavedClients reads the client file and turns a
 * read error or a missing file into a CommandError; its vector is what ChooseClient and
 * NearestNames index. ChooseClient either checks a record number (and the name, if one is also
 * given) or matches the typed name byte for byte after converting it to code page 437. When that
 * fails it builds a message that suggests near names or lists the records sharing the name.
 * NearestNames ranks names by case-folded edit distance, and a name that contains the typed text
 * counts as distance 0.
 */
#include "cli/client_choice.h"

#include <algorithm>
#include <cctype>

#include "cli/saved_clients.h"
#include "platform/cp437.h"

namespace quorvane::cli {

namespace {

using illustration::Illustration;

constexpr std::size_t kMostSuggestions = 3;

std::string Quoted(const std::string& cp437Name) { return "\"" + platform::cp437::ToUtf8(cp437Name) + "\""; }

// Lowers each byte with std::tolower, so "SMITH" and "Smith" compare equal; the cast to unsigned
// char keeps bytes from 0x80 up valid arguments for tolower.
std::string Folded(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Levenshtein distance over bytes.
std::size_t EditDistance(const std::string& a, const std::string& b) {
    // Keeps a single row of the table: before the inner loop row[j] is the distance from a's first
    // i-1 bytes to b's first j, and diagonal carries the old row[j-1]. Example: "cat" against
    // "cut" gives 1, one substitution.
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// "did you mean "A", "B" or "C"?"
std::string Suggestion(const std::vector<std::string>& names) {
    std::string out = "did you mean ";
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Puts ", " between names and " or " before the last: two names give "A" or "B", and a
        // single name gets no separator.
        if (i > 0) out += i + 1 == names.size() ? " or " : ", ";
        out += Quoted(names[i]);
    }
    return out + "?";
}

// The typed text is quoted as given, in UTF-8, while the suggestions are converted from the code
// page.
CommandError UnknownName(const std::vector<Illustration>& clients, const std::string& typed) {
    std::string line = "no client named \"" + typed + "\" is saved";
    const std::vector<std::string> nearest = NearestNames(clients, typed);
    if (!nearest.empty()) line += "; " + Suggestion(nearest);
    return CommandError(kUnknownClient, line);
}

std::string RecordLine(const Illustration& client, std::size_t index) {
    const int debts = client.RowCount();
    return "  --record " + std::to_string(index + 1) + "  " + Quoted(client.ProducedFor()) + ", " +
           std::to_string(debts) + (debts == 1 ? " debt" : " debts") + ", starting " +
           platform::cp437::ToUtf8(client.StartDate()) + ", by " + Quoted(client.ProducedBy());
}

// Lists each matching record with its 1-based number (index + 1), the value to pass to --record.
CommandError SharedName(const std::vector<Illustration>& clients, const std::vector<std::size_t>& matches,
                        const std::string& typed) {
    std::vector<std::string> lines{std::to_string(matches.size()) + " saved clients are named \"" + typed +
                                   "\"; choose one with --record:"};
    for (const std::size_t i : matches) lines.push_back(RecordLine(clients[i], i));
    return CommandError(kUnknownClient, lines);
}

std::variant<std::size_t, CommandError> ChooseRecord(const std::vector<Illustration>& clients, int record,
                                                     const std::optional<std::string>& name) {
    // The record is 1-based and is checked against the vector size before it becomes an index; 0,
    // negatives and anything past the end are refused.
    if (record < 1 || static_cast<std::size_t>(record) > clients.size())
        return CommandError(kUnknownClient, "there is no client record " + std::to_string(record) +
                                                " (the client file holds " + std::to_string(clients.size()) + ")");
    const auto index = static_cast<std::size_t>(record - 1);
    // A name with no code-page form converts to nothing, which never equals a stored name, so it
    // is refused like a different name.
    if (name && platform::cp437::FromUtf8(*name) != clients[index].ProducedFor())
        return CommandError(kUnknownClient, "client record " + std::to_string(record) + " is " +
                                                Quoted(clients[index].ProducedFor()) + ", not \"" + *name + "\"");
    return index;
}

}  // namespace

std::variant<std::vector<Illustration>, CommandError> RequireSavedClients(const std::filesystem::path& folder,
                                                                          std::chrono::milliseconds lockWait) {
    SavedClients saved = ReadSavedClients(folder, lockWait);
    if (saved.error) return std::move(*saved.error);
    // A read error is reported before the missing-file case is looked at.
    if (saved.missing)
        return CommandError(kFileProblem, "there is no client file " + (folder / kClientFileName).string() +
                                              " (no client has been saved)");
    return std::move(saved.clients);
}

std::variant<std::size_t, CommandError> ChooseClient(const std::vector<Illustration>& clients,
                                                     const ClientRequest& request) {
    // A record number wins; the name then only confirms it.
    if (request.record) return ChooseRecord(clients, *request.record, request.name);
    const std::string typed = request.name.value_or("");
    const auto name = platform::cp437::FromUtf8(typed);
    std::vector<std::size_t> matches;
    // If the typed text has no code-page form, matches stays empty and the unknown-name message
    // follows.
    if (name)
        for (const std::size_t i : ClientListOrder(clients))
            if (clients[i].ProducedFor() == *name) matches.push_back(i);
    // Puts the matches back in file order, whatever order ClientListOrder walks, so the --record
    // lines come out by record number.
    std::sort(matches.begin(), matches.end());
    if (matches.empty()) return UnknownName(clients, typed);
    if (matches.size() > 1) return SharedName(clients, matches, typed);
    return matches.front();
}

std::vector<std::string> NearestNames(const std::vector<Illustration>& clients, const std::string& typed) {
    // Typed text with no code-page form is compared as its raw UTF-8 bytes.
    const std::string wanted = Folded(platform::cp437::FromUtf8(typed).value_or(typed));
    // A few letters wrong, at most a third of the name.
    const std::size_t allowed = std::max<std::size_t>(2, wanted.size() / 3);
    std::vector<std::pair<std::size_t, std::string>> near;
    for (const std::size_t i : ClientListOrder(clients)) {
        const std::string& name = clients[i].ProducedFor();
        const std::string folded = Folded(name);
        // Containment counts as distance 0, so "smi" suggests "Smith"; an empty typed text
        // contains nothing and is compared by distance alone.
        const bool contains = !wanted.empty() && folded.find(wanted) != std::string::npos;
        const std::size_t distance = contains ? 0 : EditDistance(wanted, folded);
        // Several clients may share a name; it is suggested only once.
        const bool listed = std::any_of(near.begin(), near.end(), [&](const auto& n) { return n.second == name; });
        if (distance <= allowed && !listed) near.emplace_back(distance, name);
    }
    // stable_sort keeps list order among equal distances before the first three are taken.
    std::stable_sort(near.begin(), near.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> names;
    for (std::size_t i = 0; i < near.size() && i < kMostSuggestions; ++i) names.push_back(near[i].second);
    return names;
}

}  // namespace quorvane::cli
