/*
 * Tests the three configuration forms on the scripted screen fixture. A typed key script drives
 * each run function, then the test checks the rows shown, the configuration in memory and the
 * record saved to the file. A parameterised test checks that leaving each form at once with Esc
 * still writes a full record. The other tests cover labels, pick lists, yes/no prompts, help and
 * the sound switch.
 */
#include <gtest/gtest.h>

#include "config/configuration_screens.h"
#include "configuration_screen_fixture.h"
#include "ui/keyboard.h"

namespace quorvane::config {
namespace {

using testing::ConfigurationScreenTest;
using ui::testing::IsErrorSweep;

// One form under test: its test name, the function that runs it on a ConfigurationContext, and the
// heading it must show.
struct FormCase {
    const char* name;
    void (*run)(ConfigurationContext&);
    const char* heading;
};

class LeavingAFormTest : public ConfigurationScreenTest, public ::testing::WithParamInterface<FormCase> {};

// The folder starts empty, so a file written here shows that Esc alone still saves.
TEST_P(LeavingAFormTest, EscAtOnceStillWritesTheFile) {
    ASSERT_FALSE(std::filesystem::exists(File()));
    Keys("\x1B");
    GetParam().run(context);
    EXPECT_TRUE(machine.everShown(GetParam().heading));
    EXPECT_TRUE(machine.everShown("Updating Configuration File"));
    EXPECT_EQ(FileBytes().size(), ConfigRecord::kSize);
    EXPECT_EQ(SavedRecord().versionTag(), "1.21");
    // After the form returns, ui.lastKey is 0 and row 25, all 80 columns, is blank.
    EXPECT_EQ(ui.lastKey, 0);
    EXPECT_EQ(Text(1, 25, 80), std::string(80, ' '));
}

// Names each instance after FormCase::name, so a failure names the form.
INSTANTIATE_TEST_SUITE_P(
    Forms, LeavingAFormTest,
    ::testing::Values(FormCase{"ReportPrintingDefaults", RunReportPrintingDefaults, "Report Printing Defaults"},
                      FormCase{"MiscellaneousItems", RunMiscellaneousItems, "Miscellaneous Configuration Entry"},
                      FormCase{"ScreenAttributeSelection", RunScreenAttributeSelection, "Screen Attribute Entry"}),
    [](const auto& info) { return std::string(info.param.name); });

using ReportPrintingDefaultsTest = ConfigurationScreenTest;

TEST_F(ReportPrintingDefaultsTest, ShowsTheLabelsAndTheTextsOfTheValues) {
    ReportDefaults defaults;
    // Destination 4 and pages 3 are shown as their texts, as the rows checked below show.
    defaults.printDestination = 4;
    defaults.pagesToPrint = 3;
    defaults.dollarValues = true;
    configuration.record.setReportDefaults(defaults);
    // On item 3 no pick list covers the form.
    Keys("<Down><Down>\x1B");
    RunReportPrintingDefaults(context);
    EXPECT_TRUE(machine.WasShown("           Print Destination : ASCII File with Printer Codes", 6));
    EXPECT_TRUE(machine.WasShown("           Yearly Basis      : Calendar", 8));
    EXPECT_TRUE(machine.WasShown("           Dollar Values     : Y", 12));
    EXPECT_TRUE(machine.WasShown("           Pages To Print    : Summary Only", 16));
    EXPECT_TRUE(machine.WasShown("           Dates On All Pages: N", 18));
    // The key line offers F1 but no F2 on this form.
    EXPECT_TRUE(machine.WasShown("F1=HELP   ", 25));
    EXPECT_FALSE(machine.WasShown("F2=", 25));
}

TEST_F(ReportPrintingDefaultsTest, DdMmmYyIsChosenByLetterShownAndStoredInTheRecord) {
    // PgDn reaches item 7, Up twice item 5, whose list of 18 is lettered.
    Keys("<PgDn><Up><Up>R\x1B");
    // 'R' is the 18th letter, so with the list lettered from A it picks entry 18, stored both in
    // memory and in the saved record.
    RunReportPrintingDefaults(context);
    // The pick list's title stands on row 2.
    EXPECT_TRUE(machine.WasShown(" Date Format ", 2));
    EXPECT_TRUE(machine.WasShown("           Date Format       : DD MMM YY", 14));
    EXPECT_EQ(configuration.record.reportDefaults().dateFormat, 18);
    EXPECT_EQ(SavedRecord().reportDefaults().dateFormat, 18);
}

TEST_F(ReportPrintingDefaultsTest, YesNoItemsAskTheirQuestions) {
    // Two Downs reach item 3, one more Down item 4, and PgDn item 7; each 'y' answers the question
    // of the item it lands on.
    Keys("<Down><Down>y<Down>y<PgDn>y\x1B");
    RunReportPrintingDefaults(context);
    EXPECT_TRUE(machine.WasShown("Do you want report values to be cumulative values?", 24));
    EXPECT_TRUE(machine.WasShown("Do you want report values to be in whole dollars?", 24));
    EXPECT_TRUE(machine.WasShown("Do you want dates and payment amounts on each page?", 24));
    const ReportDefaults saved = SavedRecord().reportDefaults();
    EXPECT_TRUE(saved.cumulativeValues);
    EXPECT_TRUE(saved.dollarValues);
    EXPECT_TRUE(saved.datesOnAllPages);
    // Items left alone keep their defaults, so the destination stays 1.
    EXPECT_EQ(saved.printDestination, 1);
}

TEST_F(ReportPrintingDefaultsTest, HelpShowsTopic710AndTopic712ForTheDateFormat) {
    // F1 turns help on in the first pick list; the date format list then
    // opens beside its own narrower topic.
    ui.helpTopicTable = {{1, 99}};
    Keys("<F1><Up><Up><Up>\x1B");
    RunReportPrintingDefaults(context);
    EXPECT_TRUE(machine.everShown("This field corresponds to an identical field in the Debt Report Print"));
    EXPECT_TRUE(machine.everShown("chosen here is used from the next time"));
    // The help topic table is the same after the run as before it, so showing the form's topics
    // leaves it unchanged.
    EXPECT_EQ(ui.helpTopicTable, (std::map<int, int>{{1, 99}}));
}

using MiscellaneousItemsTest = ConfigurationScreenTest;

TEST_F(MiscellaneousItemsTest, ShowsTheHeaderLinesAndSwitches) {
    // Index 1 is the second header line, shown numbered "2.".
    configuration.printing.headerLines[1] = "Prepared by Acme Planning";
    configuration.record.setSwitch(ProgramSwitch::BypassLogo, true);
    Keys("\x1B");
    RunMiscellaneousItems(context);
    EXPECT_TRUE(machine.WasShown("Permanent Illustration Header Lines", 4));
    EXPECT_TRUE(machine.WasShown("  2. Prepared by Acme Planning", 6));
    EXPECT_TRUE(machine.WasShown("   Turn Sound Off       : N", 10));
    EXPECT_TRUE(machine.WasShown("   Bypass Logo at Start : Y", 12));
    EXPECT_TRUE(machine.WasShown("Enter Header Line #1", 24));
}

TEST_F(MiscellaneousItemsTest, SoundOffSilencesTheNextErrorSweepAndSoundOnRestoresIt) {
    // Three Downs reach Turn Sound Off, and 'y' answers it.
    Keys("<Down><Down><Down>y\x1B");
    RunMiscellaneousItems(context);
    EXPECT_TRUE(machine.WasShown("Do you wish to turn the sound effects off? (Y/N)", 24));
    EXPECT_FALSE(ui.settings.soundOn);
    // The answer reaches the file as 'Y' at byte 721.
    EXPECT_EQ(SavedRecord().bytes[721], 'Y');
    // Clearing the recorded sounds first means only this sweep is counted.
    machine.clearSounds();
    ui::ErrorSweep(ui);
    EXPECT_EQ(ui::testing::CountSounds(machine, IsErrorSweep), 0);

    // Running the same form again with 'n' turns the sound back on.
    Keys("<Down><Down><Down>n\x1B");
    RunMiscellaneousItems(context);
    EXPECT_TRUE(ui.settings.soundOn);
    machine.clearSounds();
    ui::ErrorSweep(ui);
    EXPECT_EQ(ui::testing::CountSounds(machine, IsErrorSweep), 1);
}

TEST_F(MiscellaneousItemsTest, HeaderLinesAndSwitchesReachTheFile) {
    Keys("Acme Planning\r<PgDn>y<Up>y<Up>y\x1B");
    RunMiscellaneousItems(context);
    EXPECT_EQ(configuration.printing.headerLines[0], "Acme Planning");
    EXPECT_TRUE(ui.settings.eraseAlphaFields);
    EXPECT_TRUE(ui.settings.eraseNumericFields);
    const ConfigRecord saved = SavedRecord();
    EXPECT_EQ(saved.printParameters().headerLines[0], "Acme Planning");
    EXPECT_TRUE(saved.switchOn(ProgramSwitch::BypassLogo));
    EXPECT_TRUE(saved.switchOn(ProgramSwitch::EraseNumericFields));
    EXPECT_TRUE(saved.switchOn(ProgramSwitch::EraseAlphaFields));
    // Turn Sound Off is not among the three items answered, so its switch stays off.
    EXPECT_FALSE(saved.switchOn(ProgramSwitch::TurnSoundOff));
}

}  // namespace
}  // namespace quorvane::config
