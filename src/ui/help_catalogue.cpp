#include "ui/help_catalogue.h"

namespace quorvane::ui {

std::vector<std::string> HelpText(int /*topic*/) { return {}; }

}  // namespace quorvane::ui
