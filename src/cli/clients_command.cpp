// quorvane clients, quorvane import
#include "cli/client_export.h"
#include "cli/client_import.h"
#include "cli/command_output.h"
#include "cli/commands.h"
#include "cli/saved_clients.h"
#include "platform/cp437.h"

namespace quorvane::cli {

namespace {

using illustration::Illustration;

// One UTF-8 name per line, in ClientListOrder; clients that share a name each get a line.
std::string NameList(const std::vector<Illustration>& clients) {
    std::string out;
    for (const std::size_t i : ClientListOrder(clients)) out += platform::cp437::ToUtf8(clients[i].ProducedFor()) + "\n";
    return out;
}

}  // namespace

// "csv" and "json" export the clients whole; any other format lists only the names.
int RunClients(const std::filesystem::path& folder, const ClientsOptions& options, std::ostream& out,
               std::ostream& err) {
    // No client file is an empty list, as in the program's client list.
    const SavedClients saved = ReadSavedClients(folder, options.lockWait);
    // A failure to read the saved clients ends the command before anything is written.
    if (saved.error) return ReportError(*saved.error, err);
    std::string text;
    if (options.format == "csv")
        text = ClientsCsv(saved.clients);
    else if (options.format == "json")
        text = ClientsJson(saved.clients);
    else
        text = NameList(saved.clients);
    if (auto error = WriteOutput(options.output, text, out)) return ReportError(*error, err);
    return kSuccess;
}

// Reads the input first, then the saved clients, then checks the import, and adds clients only
// when nothing was refused.
int RunImport(const std::filesystem::path& folder, const ImportOptions& options, std::istream& in, std::ostream& out,
              std::ostream& err) {
    const std::string name = NamesStandardStream(options.file) ? "standard input" : options.file;
    const auto read = ReadInputFile(options.file, in);
    if (const auto* error = std::get_if<CommandError>(&read)) return ReportError(*error, err);
    const std::string& text = std::get<std::string>(read);

    const SavedClients saved = ReadSavedClients(folder, options.lockWait);
    if (saved.error) return ReportError(*saved.error, err);
    std::vector<std::string> savedNames;
    // The saved names stay in code page 437, as ImportClients compares them.
    for (const Illustration& client : saved.clients) savedNames.push_back(client.ProducedFor());

    const ImportedClients imported = ImportClients(text, savedNames);
    // Bytes that are not UTF-8 text end the command with exit code 6.
    if (imported.notText) return ReportError(CommandError(kFileProblem, name + " " + *imported.notText), err);
    if (!imported.refusals.empty()) {
        std::vector<std::string> lines{name + " is refused; no client was added:"};
        lines.insert(lines.end(), imported.refusals.begin(), imported.refusals.end());
        // A file not in the export layout exits with 6 and refused records exit with 4; either
        // way, no client is added.
        return ReportError(CommandError(imported.notTheLayout ? kFileProblem : kInvalidClient, lines), err);
    }
    const std::size_t count = imported.clients.size();
    // For example, "1 client" or "3 clients".
    const std::string clients = std::to_string(count) + (count == 1 ? " client" : " clients");
    const std::string target = (folder / kClientFileName).string();
    if (options.dryRun) {
        // A dry run checks only that the client file has room for the new count; it writes
        // nothing.
        if (auto error = CheckRoomFor(saved.clients.size(), count)) return ReportError(*error, err);
        out << name << " can be imported: " << clients << " would be added to " << target << " (nothing written)\n";
        return kSuccess;
    }
    // Only this call writes the client file.
    if (auto error = AddClients(folder, imported.clients, options.lockWait)) return ReportError(*error, err);
    out << "Added " << clients << " to " << target << "\n";
    return kSuccess;
}

}  // namespace quorvane::cli
