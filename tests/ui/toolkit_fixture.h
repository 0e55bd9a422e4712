// A toolkit on the scripted platform, for driving screens with key lists.
#pragma once

#include <gtest/gtest.h>

#include "platform/scripted_platform.h"
#include "ui/ui.h"

namespace quorvane::ui::testing {

using platform::Char;
using platform::Extended;
namespace scan = platform::scan;

class ToolkitTest : public ::testing::Test {
protected:
    platform::ScriptedPlatform machine;
    Ui ui{machine};

    std::string Text(int column, int row, int count) const {
        return ui.screen.rowText(row).substr(static_cast<std::size_t>(column - 1),
                                             static_cast<std::size_t>(count));
    }
};

}  // namespace quorvane::ui::testing
