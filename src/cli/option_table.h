// The options of the commands, declared once: CLI11 parses them and writes
// the help, and the table remembers what kind of value each takes, so that
// shell completion offers the right words (the choices of --format, the
// saved client names for --client, file names for --output) without a
// second list in the completion scripts.
#pragma once

#include <CLI/CLI.hpp>

#include <map>
#include <string>
#include <vector>

namespace quorvane::cli {

enum class ValueKind { Text, Choice, File, Folder, ClientName, RecordNumber };

struct OptionValues {
    ValueKind kind = ValueKind::Text;
    std::vector<std::string> choices;  // for ValueKind::Choice
};

class OptionTable {
public:
    // An option or positional that takes a value; `names` as CLI11 takes
    // them ("--output,-o", or "FILE" for a positional).
    template <typename T>
    CLI::Option* Add(CLI::App& command, const std::string& names, T& target, const std::string& help,
                     OptionValues values = {}) {
        CLI::Option* option = command.add_option(names, target, help);
        values_[option] = std::move(values);
        return option;
    }

    // An option whose value is one of `choices`; anything else is refused
    // while the line is read.
    CLI::Option* AddChoice(CLI::App& command, const std::string& names, std::string& target, const std::string& help,
                           const std::vector<std::string>& choices);

    CLI::Option* AddFlag(CLI::App& command, const std::string& names, bool& target, const std::string& help) {
        return command.add_flag(names, target, help);
    }

    // What the option takes; nullptr for flags and options outside the table.
    const OptionValues* ValuesOf(const CLI::Option* option) const;

private:
    std::map<const CLI::Option*, OptionValues> values_;
};

}  // namespace quorvane::cli
