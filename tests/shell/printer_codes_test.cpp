// A printer definition typed in the printer utility decides the bytes that
// a printed report carries: the shell hands the utility's active printer to
// the report printer.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "analysis/report_buffer.h"
#include "config/printer_utility.h"
#include "output/printed_output.h"
#include "temp_folder.h"
#include "ui/editor_test_keys.h"

namespace quorvane::shell {
namespace {

TEST(PrinterCodes, BoldOnTypedOnPrinterEntryReachesThePrinterUnchanged) {
    testing::TempFolder folder;
    platform::ScriptedPlatform machine;
    ui::Ui ui{machine};
    config::Configuration configuration;
    config::PrinterUtilityState printers;

    // A new definition: its name, six Enters down to Bold On, the code for
    // Escape E; then it is chosen as the system printer.
    ui::testing::Script(machine, "3Bold Test\r\r\r\r\r\r1B45<Esc>" "1\r<Esc>");
    config::RunPrinterUtility(ui, configuration, folder.path(), printers);
    ASSERT_TRUE(machine.scriptFinished());
    ASSERT_EQ(configuration.activePrinter.name(), "Bold Test");

    auto report = std::make_unique<analysis::ReportBuffer>();
    report->Reset(analysis::ReportLayout{});
    for (int n = 1; n < report->linesPerPage; ++n) report->SetLine(n, "Line " + std::to_string(n));
    report->MarkBold(1);
    report->currentLine = report->linesPerPage;
    output::PrintReport(ui, *report, report->currentLine, configuration.activePrinter, configuration.printing);

    const std::vector<std::uint8_t> bytes = machine.printed(1);
    const std::string printed(bytes.begin(), bytes.end());
    EXPECT_EQ(printed.substr(0, 10), "\x1B" "ELine 1\r\n");
}

}  // namespace
}  // namespace quorvane::shell
