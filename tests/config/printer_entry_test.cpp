/*
 * Tests the printer entry forms. A scripted key sequence drives EditPrinterDefinition or
 * EditPrinterParameters, then the test checks the fields set, the rows drawn and, for the
 * parameters, the record reloaded from the folder.
 */
#include "config/printer_entry.h"

#include <gtest/gtest.h>

#include "config/configuration_file.h"
#include "printer_fixture.h"

namespace quorvane::config {
namespace {

using namespace quorvane::config::testing;

class PrinterEntryTest : public PrinterTest {
protected:
    // Every scripted key must be used up, so a form that stops early or waits for more fails the
    // test.
    void EditParameters(std::string_view keys) {
        ui::testing::Script(machine, keys);
        EditPrinterParameters(ui, config, folder.path());
        EXPECT_TRUE(machine.scriptFinished());
    }
    // Edits the given printer in memory; no folder is passed.
    void EditDefinition(PrinterDefinition& printer, std::string_view keys) {
        ui::testing::Script(machine, keys);
        EditPrinterDefinition(ui, printer);
        EXPECT_TRUE(machine.scriptFinished());
    }
};

TEST_F(PrinterEntryTest, TheThirteenItemsEditTheRecordInOrder) {
    PrinterDefinition printer = PrinterDefinition::Empty();
    // Name, the four LPI and pitch codes, the CPI, bold on and off,
    // underline on and off, initialization, termination, form feed.
    EditDefinition(printer,
                   "Epson\r1B32\r1B30\r12\r0F\r17.1\r1B45\r1B46\r1B2D01\r1B2D00\r1B40\r0C\rN<Esc>");
    EXPECT_EQ(printer.name(), "Epson");
    EXPECT_EQ(printer.code(PrinterCode::SixLpi), "1B32");
    EXPECT_EQ(printer.code(PrinterCode::EightLpi), "1B30");
    EXPECT_EQ(printer.code(PrinterCode::NormalPrint), "12");
    EXPECT_EQ(printer.code(PrinterCode::CondensedPrint), "0F");
    // Typed as "17.1", so it is compared within a tolerance.
    EXPECT_NEAR(printer.condensedCpi(), 17.1, 1e-9);
    EXPECT_EQ(printer.code(PrinterCode::BoldOn), "1B45");
    EXPECT_EQ(printer.code(PrinterCode::BoldOff), "1B46");
    EXPECT_EQ(printer.code(PrinterCode::UnderlineOn), "1B2D01");
    EXPECT_EQ(printer.code(PrinterCode::UnderlineOff), "1B2D00");
    EXPECT_EQ(printer.code(PrinterCode::Initialization), "1B40");
    EXPECT_EQ(printer.code(PrinterCode::Termination), "0C");
    EXPECT_FALSE(printer.useFormFeed());
    // Labels and values where the form puts them.
    EXPECT_EQ(ui.screen.rowText(4).substr(1, 26), "      Printer Name : Epson");
    // The value stands at column 35, under the pitch codes, over the end of its label.
    EXPECT_EQ(ui.screen.rowText(13).substr(1, 38), "         CPI of Condensed Print  17.10");
    // On row 16 the bold-on code is shown from 0-based column 33.
    EXPECT_EQ(ui.screen.rowText(16).substr(33, 4), "1B45");
    EXPECT_EQ(ui.screen.rowText(22).substr(1, 33), "    Use Form Feed             : N");
    EXPECT_TRUE(machine.WasShown("Enter the printer code that makes the printer print in bold face.", 24));
    EXPECT_TRUE(machine.WasShown("F1=HELP", 25));
    EXPECT_FALSE(machine.WasShown("F2=", 25));
}

TEST_F(PrinterEntryTest, NamesStopAtFiftyCharacters) {
    PrinterDefinition printer = PrinterDefinition::Empty();
    // 55 characters are typed, but the field stops taking them after 50.
    EditDefinition(printer, std::string(55, 'x') + "<Esc>");
    EXPECT_EQ(printer.name(), std::string(50, 'x'));
}

TEST_F(PrinterEntryTest, ParametersTakeOneDigitMarginsAndAPortFromTheList) {
    // After the margins, "3N" picks LPT3 from the port list, then answers N to the bypass check.
    EditParameters("Y\r98\r3\rY\rY\r3N<Esc>");  // a second digit replaces the first
    EXPECT_TRUE(config.printing.use8LinesPerInch);
    EXPECT_EQ(config.printing.topMargin, 8);
    EXPECT_EQ(config.printing.leftMargin, 3);
    EXPECT_TRUE(config.printing.pauseAfterEachPage);
    EXPECT_TRUE(config.printing.useIbmGraphics);
    EXPECT_EQ(config.printing.printerPort, 3);
    EXPECT_FALSE(config.printing.bypassPrinterCheck);
    // The port list is titled " LPT # " on row 17, and the chosen port is shown on row 16.
    EXPECT_TRUE(machine.WasShown(" LPT # ", 17));
    EXPECT_TRUE(machine.WasShown("      Printer Port         : LPT3", 16));

    // Reloading from the folder shows that the parameters reached the file, field for field.
    Configuration reloaded;
    LoadConfiguration(ui, reloaded, folder.path());
    EXPECT_EQ(reloaded.printing, config.printing);
}

TEST_F(PrinterEntryTest, EscInThePortListKeepsThePortAndLeavingUnchangedStillWrites) {
    // Port 2 is set before editing, so Esc in the list can be seen to keep it.
    config.printing.printerPort = 2;
    EditParameters("<Up><Up><Esc>");  // Esc in the list also leaves the form
    EXPECT_EQ(config.printing.printerPort, 2);
    EXPECT_TRUE(machine.WasShown("      Printer Port         : LPT2", 16));
    // The file is written even though no value changed.
    EXPECT_TRUE(std::filesystem::exists(folder.path() / kConfigFileName));
}

}  // namespace
}  // namespace quorvane::config
