// Shell completion. The scripts for bash, zsh and fish (docs/completion/)
// run `quorvane __complete WORD...` with the words of the line after the
// program's name, the last one being the word under the cursor (empty when
// a new word starts), and offer the lines it prints. A first line ":file" or
// ":folder" asks the shell to complete a file or folder name instead.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "cli/option_table.h"

namespace quorvane::cli {

inline constexpr const char* kCompleteCommand = "__complete";
inline constexpr const char* kCompleteFile = ":file";
inline constexpr const char* kCompleteFolder = ":folder";

// The saved client names (UTF-8) of the folder that --folder names on the
// line (empty when not given), else of the default folder.
using ClientNamesOf = std::function<std::vector<std::string>(const std::string& folderOption)>;

// The words that may stand in place of the last of `words`, each starting
// with it, in the order of the help; `app` holds the commands and options.
std::vector<std::string> CompletionsFor(const CLI::App& app, const OptionTable& table,
                                        const std::vector<std::string>& words, const ClientNamesOf& clientNames);

}  // namespace quorvane::cli
