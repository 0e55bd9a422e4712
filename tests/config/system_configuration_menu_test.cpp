/*
 * Tests the five-entry System Configuration menu. Keys are scripted, RunSystemConfigurationMenu
 * runs with a SystemConfigurationMenu whose printerUtility callback only counts calls, and the
 * checks read the screen, ui.lastKey and rememberedEntry. rememberedEntry carries the bar's place
 * from one opening to the next; a pass left with Esc keeps the value it had before.
 */
#include "config/system_configuration_menu.h"

#include <gtest/gtest.h>

#include "configuration_screen_fixture.h"

namespace quorvane::config {
namespace {

using testing::ConfigurationScreenTest;

class SystemConfigurationMenuTest : public ConfigurationScreenTest {
protected:
    SystemConfigurationMenu menu;
    int printerUtilityRuns = 0;

    SystemConfigurationMenuTest() {
        // Counts calls instead of running the printer utility.
        menu.printerUtility = [this] { ++printerUtilityRuns; };
    }

    void Run(std::string_view keys) {
        Keys(keys);
        RunSystemConfigurationMenu(context, menu);
    }

    // The menu's five entries stand on rows 11 to 15.
    std::uint8_t BarAttr(int entry) const { return ui.screen.at(30, 10 + entry).attr; }
};

TEST_F(SystemConfigurationMenuTest, ShowsTheFiveEntriesUnderItsHeading) {
    Run("\x1B");
    EXPECT_TRUE(machine.WasShown(" System Configuration ", 2));
    EXPECT_TRUE(machine.WasShown("1. Screen Attribute Selection", 11));
    EXPECT_TRUE(machine.WasShown("2. Printer Selection", 12));
    EXPECT_TRUE(machine.WasShown("3. Report Printing Defaults", 13));
    EXPECT_TRUE(machine.WasShown("4. Miscellaneous Items", 14));
    EXPECT_TRUE(machine.WasShown("5. Exit Menu", 15));
    EXPECT_EQ(BarAttr(1), ui.settings.attributes.menuHighlight);
    EXPECT_EQ(ui.lastKey, 0);
}

TEST_F(SystemConfigurationMenuTest, RemembersTheEntryChosenLastForTheNextOpening) {
    // Key 4 opens Miscellaneous Items, the first Esc leaves it and the second leaves the menu.
    Run("4\x1B\x1B");  // Miscellaneous Items, left at once, then the menu
    EXPECT_EQ(menu.rememberedEntry, 4);
    EXPECT_EQ(BarAttr(4), ui.settings.attributes.menuHighlight);

    machine.frames.clear();
    Run("\r\x1B\x1B");  // Enter takes the entry under the bar
    EXPECT_TRUE(machine.WasShown("Miscellaneous Configuration Entry", 2));
    EXPECT_EQ(BarAttr(4), ui.settings.attributes.menuHighlight);
    EXPECT_EQ(BarAttr(1), ui.settings.attributes.screen);
}

TEST_F(SystemConfigurationMenuTest, EscKeepsTheEntryRememberedBeforeThePass) {
    menu.rememberedEntry = 3;
    Run("<Down>\x1B");
    EXPECT_EQ(menu.rememberedEntry, 3);
}

TEST_F(SystemConfigurationMenuTest, PrinterSelectionRunsTheUtilityAndExitMenuLeaves) {
    // Key 2 runs the utility and returns to the menu; three <Down> from entry 2 reach Exit Menu,
    // and Enter ends the menu without an Esc.
    Run("2<Down><Down><Down>\r");
    EXPECT_EQ(printerUtilityRuns, 1);
    EXPECT_EQ(menu.rememberedEntry, 5);
    EXPECT_EQ(ui.lastKey, 0);
    EXPECT_TRUE(machine.scriptFinished());
}

TEST_F(SystemConfigurationMenuTest, AMissingPrinterUtilityDoesNothing) {
    menu.printerUtility = nullptr;
    // With no callback, key 2 is still remembered and the menu runs on until Esc.
    Run("2\x1B");
    EXPECT_EQ(menu.rememberedEntry, 2);
}

}  // namespace
}  // namespace quorvane::config
