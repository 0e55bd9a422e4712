/*
 * Registers command options with CLI11 and records what value each takes in a map keyed by the
 * option pointer, so completion can later ask ValuesOf for the kind and choice list of any option
 * it meets.
 */
#include "cli/option_table.h"

namespace quorvane::cli {

CLI::Option* OptionTable::AddChoice(CLI::App& command, const std::string& names, std::string& target,
                                    const std::string& help, const std::vector<std::string>& choices) {
    // Going through Add keeps the choice list in the table for completion, and the IsMember check
    // makes CLI11 refuse any other value while the command line is parsed.
    CLI::Option* option = Add(command, names, target, help, {ValueKind::Choice, choices});
    option->check(CLI::IsMember(choices));
    return option;
}

const OptionValues* OptionTable::ValuesOf(const CLI::Option* option) const {
    // The lookup is by pointer, so only options made through Add are found; flags from AddFlag and
    // options added to the App directly give nullptr.
    const auto found = values_.find(option);
    return found == values_.end() ? nullptr : &found->second;
}

}  // namespace quorvane::cli
