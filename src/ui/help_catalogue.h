// The help texts, by topic number.
#pragma once

#include <string>
#include <vector>

namespace quorvane::ui {

// The longest help text has this many lines, and no line is wider than
// kHelpLineWidth characters (code page 437), so every help window fits.
inline constexpr int kMaxHelpLines = 14;
inline constexpr int kHelpLineWidth = 73;

// The lines of a help topic; empty for a topic without text.
std::vector<std::string> HelpText(int topic);

// Every topic that has text, in ascending order.
std::vector<int> HelpTopicNumbers();

}  // namespace quorvane::ui
