#include "ui/scoped_state.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "toolkit_fixture.h"

namespace quorvane::ui {
namespace {

using namespace quorvane::ui::testing;

class ScopedStateTest : public ToolkitTest {
protected:
    // A window over the screen that changes every piece of state and is left
    // by an exception, the way a shutdown request leaves it.
    void WindowLeftByAnException() {
        const ScopedKeySets keepKeySets(ui);
        const ScopedHelpTopics keepTopics(ui);
        const ScopedCurrentField keepField(ui);
        ui.editKeys = KeySet{};
        ui.exitKeys = KeySet{key::kEsc};
        ui.inactiveFKeys = KeySet{};
        ui.helpTopicTable = {{1, 1001}};
        ui.currentField = 9;
        throw std::runtime_error("left");
    }
};

TEST_F(ScopedStateTest, TheScreensStateComesBackHoweverTheWindowIsLeft) {
    ui.editKeys = KeySet{'a'};
    ui.exitKeys = KeySet{key::kF2};
    ui.inactiveFKeys = KeySet{key::kF3};
    ui.helpTopicTable = {{1, 501}, {2, 502}};
    ui.currentField = 2;
    EXPECT_THROW(WindowLeftByAnException(), std::runtime_error);
    EXPECT_EQ(ui.editKeys, KeySet{'a'});
    EXPECT_EQ(ui.exitKeys, KeySet{key::kF2});
    EXPECT_EQ(ui.inactiveFKeys, KeySet{key::kF3});
    EXPECT_EQ(ui.helpTopicTable, (std::map<int, int>{{1, 501}, {2, 502}}));
    EXPECT_EQ(ui.currentField, 2);
}

}  // namespace
}  // namespace quorvane::ui
