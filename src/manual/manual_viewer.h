// The user manual viewer behind F7: QUORVANE.DOC scrolled 20 lines at a
// time inside the main frame, and printed from there with F2.
//
// While the manual is on view it uses the memory of the report store and
// the month tables: the viewer has them freed once the manual file is
// open, and allocated afresh (empty) when it ends, which also marks the
// report outdated. A missing manual borrows nothing and changes nothing.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "manual/manual_printing.h"
#include "platform/file_faults.h"
#include "ui/ui.h"

namespace quorvane::manual {

struct ManualContext {
    ui::Ui& ui;
    std::filesystem::path folder;  // where QUORVANE.DOC lies
    bool& reportOutdated;
    std::function<void()> releaseReportMemory;
    std::function<void()> allocateReportMemory;
    // Starts one printing of the manual on the configured printer port.
    std::function<std::unique_ptr<ManualPrinter>()> startPrinting;
    platform::FileFaults* faults = nullptr;  // test hook for the file reading
};

// "The User Manual could not be found."
extern const char* const kManualNotFound;

void ManualViewer(const ManualContext& context);

}  // namespace quorvane::manual
