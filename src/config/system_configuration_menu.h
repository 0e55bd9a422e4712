// The System Configuration menu behind F8 on the debt entry screen.
#pragma once

#include <functional>

#include "config/configuration_screens.h"

namespace quorvane::config {

struct SystemConfigurationMenu {
    // The entry chosen last, under the bar when the menu opens again; it
    // lives for the run, from entry 1 at start-up.
    int rememberedEntry = 1;
    // Entry 2, "Printer Selection"; empty does nothing.
    std::function<void()> printerUtility;
};

// Runs the chosen screens until "Exit Menu" or Esc. The key that closed the
// menu is cleared from LastKey, so that an Esc does not also leave the
// caller's screen.
void RunSystemConfigurationMenu(ConfigurationContext& context, SystemConfigurationMenu& menu);

}  // namespace quorvane::config
