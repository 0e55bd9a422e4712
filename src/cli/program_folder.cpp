/*
 * Chooses the folder that holds the program's files. --folder takes precedence over QUORVANE_HOME,
 * and the current folder "." is used when neither is given. A named path that is not a directory
 * is returned together with an error whose kind depends on where the name came from.
 */
#include "cli/program_folder.h"

#include <system_error>

namespace quorvane::cli {

FolderChoice ChooseProgramFolder(const std::string& option, const char* home) {
    std::string named;
    std::string from;
    if (!option.empty()) {
        named = option;
        from = "--folder";
    } else if (home != nullptr && *home != '\0') {
        named = home;
        from = kHomeVariable;
    } else {
        return {".", std::nullopt};
    }
    std::error_code error;
    // The error_code overload reports a missing or unreadable path as false instead of throwing.
    if (!std::filesystem::is_directory(named, error))
        return {named, option.empty() ? CommandError(kBadUsage, from + " names no folder: " + named)
                                      : UsageError("", from + " names no folder: " + named)};
    return {named, std::nullopt};
}

}  // namespace quorvane::cli
