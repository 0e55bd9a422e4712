// Printing the user manual: every line as the file holds it, with no
// printer codes, margins or pagination of its own; the manual's form-feed
// lines make its pages.
#pragma once

#include <string_view>

#include "manual/manual_text.h"
#include "ui/ui.h"

namespace quorvane::manual {

// The printer layer as manual printing uses it: one session per printing,
// whose writes retry after printer errors until the user gives up.
class ManualPrinter {
public:
    virtual ~ManualPrinter() = default;
    // Checks the printer (unless the configuration bypasses the check) and
    // opens the port; false when the user gave up.
    virtual bool Open() = 0;
    virtual void WriteText(std::string_view text) = 0;
    virtual void WriteLine(std::string_view text) = 0;  // the text, then CR LF
    virtual bool aborted() const = 0;
    virtual void Close() = 0;
};

// Draws the "Manual Printing" frame and prints lines 1..lineCount, with the
// line in progress on row 12, until the last line or until the user gives up.
void PrintManual(ui::Ui& ui, const ManualText& text, ManualPrinter& printer);

}  // namespace quorvane::manual
