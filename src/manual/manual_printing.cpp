#include "manual/manual_printing.h"

#include <string>

#include "manual/manual_page.h"
#include "ui/windows.h"

namespace quorvane::manual {

void PrintManual(ui::Ui& ui, const ManualText& text, ManualPrinter& printer) {
    ui::DrawMainFrame(ui, "Manual Printing");
    ui.Present();  // before the printer check, which can take seconds
    if (!printer.Open()) return;
    const std::string count = std::to_string(text.lineCount());
    for (int n = 1; n <= text.lineCount() && !printer.aborted(); ++n) {
        ui.screen.CentreText("   Printing Line " + std::to_string(n) + " of " + count + "   ", 12);
        ui.Present();
        const std::string_view line = text.line(n);
        // A page break: the form feed alone, with no line end after it
        // that would leave an empty first line on the next page.
        if (IsFormFeedLine(line))
            printer.WriteText(line);
        else
            printer.WriteLine(PrintedText(line));
    }
    printer.Close();
}

}  // namespace quorvane::manual
