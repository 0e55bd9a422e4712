// The help texts, by topic number.
#pragma once

#include <string>
#include <vector>

namespace quorvane::ui {

// The lines of a help topic; empty for a topic without text.
std::vector<std::string> HelpText(int topic);

}  // namespace quorvane::ui
