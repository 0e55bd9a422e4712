/*
 * Computes shell completions for the last word of a partly typed command line. ReadLine first
 * walks every word except the last to learn the active command, whether an option is still waiting
 * for its value, which --folder was given and how many positional arguments have passed.
 * CompletionsFor then chooses what to offer: values for the pending option, long option names,
 * command names, or values for the next positional. Values follow the OptionTable entry for each
 * option: fixed choices filtered by prefix, a marker asking the shell to complete file or folder
 * names itself, or client names from the ClientNamesOf callback for the folder read from the line.
 */
#include "cli/completion.h"

#include <algorithm>

namespace quorvane::cli {

namespace {

bool StartsWith(const std::string& text, const std::string& prefix) { return text.compare(0, prefix.size(), prefix) == 0; }

// Commands with an empty help group are neither offered nor recognised as commands here.
bool Visible(const CLI::App* command) { return !command->get_group().empty(); }

const CLI::App* CommandNamed(const CLI::App& app, const std::string& name) {
    for (const CLI::App* command : app.get_subcommands([](const CLI::App*) { return true; }))
        if (Visible(command) && command->get_name() == name) return command;
    return nullptr;
}

// The option a word such as "--format" or "-o" names in the command, or in
// the program's own options, which may follow a command too.
const CLI::Option* OptionNamed(const CLI::App& app, const CLI::App& command, const std::string& word) {
    // The command's own options are searched before the program's, so a name both define resolves
    // to the command's option. Positionals have no flag names and are skipped.
    for (const CLI::App* scope : {&command, &app}) {
        for (const CLI::Option* option : scope->get_options()) {
            if (option->get_positional()) continue;
            for (const std::string& name : option->get_lnames())
                if (word == "--" + name) return option;
            for (const std::string& name : option->get_snames())
                if (word == "-" + name) return option;
        }
    }
    return nullptr;
}

// A flag expects at most 0 values; a larger maximum means the next word is the option's value.
bool TakesValue(const CLI::Option* option) { return option->get_expected_max() > 0; }

std::vector<std::string> Starting(const std::vector<std::string>& words, const std::string& prefix) {
    std::vector<std::string> out;
    std::copy_if(words.begin(), words.end(), std::back_inserter(out),
                 [&](const std::string& word) { return StartsWith(word, prefix); });
    return out;
}

std::vector<std::string> LongOptions(const CLI::App& command) {
    std::vector<std::string> names;
    for (const CLI::Option* option : command.get_options())
        for (const std::string& name : option->get_lnames()) names.push_back("--" + name);
    return names;
}

std::vector<std::string> CommandNames(const CLI::App& app) {
    std::vector<std::string> names;
    for (const CLI::App* command : app.get_subcommands([](const CLI::App*) { return true; }))
        if (Visible(command)) names.push_back(command->get_name());
    return names;
}

struct LineSoFar {
    const CLI::App* command = nullptr;     // the command typed, if any
    const CLI::Option* pending = nullptr;  // an option still waiting for its value
    std::string folderOption;
    int positionals = 0;
};

LineSoFar ReadLine(const CLI::App& app, const std::vector<std::string>& words) {
    LineSoFar line;
    const CLI::Option* folder = OptionNamed(app, app, "--folder");
    // The last word is the one being completed, so it is not read. For "report --format t", only
    // "report" and "--format" are read, which leaves --format pending.
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        const std::string& word = words[i];
        const CLI::App& scope = line.command != nullptr ? *line.command : app;
        // The word right after a value-taking option is consumed as its value, even when it looks
        // like a command or an option.
        if (line.pending != nullptr) {
            if (line.pending == folder) line.folderOption = word;
            line.pending = nullptr;
        } else if (StartsWith(word, "--folder=")) {
            line.folderOption = word.substr(9);
        } else if (StartsWith(word, "-") && word != "-") {
            const CLI::Option* option = OptionNamed(app, scope, word);
            if (option != nullptr && TakesValue(option)) line.pending = option;
        } else if (line.command == nullptr && CommandNamed(app, word) != nullptr) {
            line.command = CommandNamed(app, word);
        } else {
            ++line.positionals;
        }
    }
    return line;
}

std::vector<std::string> ValuesFor(const OptionValues* values, const std::string& typed,
                                   const std::string& folderOption, const ClientNamesOf& clientNames) {
    // Options that the table does not describe get no suggestions.
    if (values == nullptr) return {};
    switch (values->kind) {
        case ValueKind::Choice: return Starting(values->choices, typed);
        // Files and folders get only a marker, and the shell completes the names itself.
        case ValueKind::File: return {kCompleteFile};
        case ValueKind::Folder: return {kCompleteFolder};
        case ValueKind::ClientName: return Starting(clientNames(folderOption), typed);
        case ValueKind::Text:
        case ValueKind::RecordNumber: return {};
    }
    // Reached only if `kind` holds a value outside the listed enumerators.
    return {};
}

// Counts positional options in declaration order and returns null once all are used. For example,
// position 1 in a command with a single positional gives null.
const CLI::Option* PositionalAt(const CLI::App& command, int position) {
    int n = 0;
    for (const CLI::Option* option : command.get_options())
        if (option->get_positional() && n++ == position) return option;
    return nullptr;
}

}  // namespace

std::vector<std::string> CompletionsFor(const CLI::App& app, const OptionTable& table,
                                        const std::vector<std::string>& words, const ClientNamesOf& clientNames) {
    // Nothing typed after the program name offers every visible command.
    if (words.empty()) return CommandNames(app);
    const LineSoFar line = ReadLine(app, words);
    const std::string& typed = words.back();
    if (line.pending != nullptr) return ValuesFor(table.ValuesOf(line.pending), typed, line.folderOption, clientNames);
    const CLI::App& scope = line.command != nullptr ? *line.command : app;
    // A word starting with "-" is completed from long names only; short names such as -o are
    // recognised by ReadLine but never offered.
    if (StartsWith(typed, "-")) return Starting(LongOptions(scope), typed);
    if (line.command == nullptr) return Starting(CommandNames(app), typed);
    if (const CLI::Option* positional = PositionalAt(scope, line.positionals))
        return ValuesFor(table.ValuesOf(positional), typed, line.folderOption, clientNames);
    // When no positional is left, an empty word gets all of the scope's long options and any other
    // word gets nothing.
    return typed.empty() ? LongOptions(scope) : std::vector<std::string>{};
}

}  // namespace quorvane::cli
