// The output on the scripted platform: a toolkit, an Illustration, a report
// workspace, a configuration with a test printer, and a temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "analysis/report_generation.h"
#include "config/model/configuration.h"
#include "output/output_context.h"
#include "platform/scripted_platform.h"
#include "ui/ui.h"

namespace quorvane::output::testing {

using platform::Char;
using platform::Extended;
namespace scan = platform::scan;

inline std::string ReadFile(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A printer whose codes are easy to pick out of the printed bytes.
inline config::PrinterDefinition TestPrinter() {
    using config::PrinterCode;
    config::PrinterDefinition p = config::PrinterDefinition::Empty();
    p.setName("Test Printer");
    p.setCode(PrinterCode::Initialization, "1B40");  // ESC @
    p.setCode(PrinterCode::SixLpi, "1B32");          // ESC 2
    p.setCode(PrinterCode::EightLpi, "1B30");        // ESC 0
    p.setCode(PrinterCode::NormalPrint, "12");       // DC2
    p.setCode(PrinterCode::CondensedPrint, "0F");    // SI
    p.setCode(PrinterCode::BoldOn, "1B45");          // ESC E
    p.setCode(PrinterCode::BoldOff, "1B46");         // ESC F
    p.setCode(PrinterCode::UnderlineOn, "1B2D01");
    p.setCode(PrinterCode::UnderlineOff, "1B2D00");
    p.setCode(PrinterCode::Termination, "1B4054");  // ESC @ T
    p.setCondensedCpi(17.1);
    p.setUseFormFeed(false);
    return p;
}

class OutputTest : public ::testing::Test {
protected:
    OutputTest() {
        configuration.activePrinter = TestPrinter();
        std::string pattern = (std::filesystem::temp_directory_path() / "quorvane-out-XXXXXX").string();
        folder = mkdtemp(pattern.data()) ? pattern : std::string("/tmp");
    }
    ~OutputTest() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // A report of `lines` lines (whole pages) whose line n reads "Line n",
    // footers and unused lines as a generated report has them.
    analysis::ReportBuffer& SyntheticReport(int lines, bool eightLpi = false) {
        analysis::ReportBuffer& buffer = workspace->buffer;
        analysis::ReportLayout layout;
        layout.use8LinesPerInch = eightLpi;
        buffer.Reset(layout);
        for (int n = 1; n <= lines; ++n)
            if (n % buffer.linesPerPage != 0) buffer.SetLine(n, "Line " + std::to_string(n));
        buffer.currentLine = lines;
        return buffer;
    }

    std::string Printed(int port = 1) const {
        const auto bytes = machine.printed(port);
        return std::string(bytes.begin(), bytes.end());
    }
    std::string Path(const std::string& name) const { return folder + "/" + name; }

    platform::ScriptedPlatform machine;
    ui::Ui ui{machine};
    illustration::Illustration illustration;
    std::unique_ptr<analysis::ReportWorkspace> workspace = std::make_unique<analysis::ReportWorkspace>();
    config::Configuration configuration;
    bool reportOutdated = true;
    std::string fileName;
    OutputContext context{ui, illustration, *workspace, configuration, reportOutdated, fileName};
    std::string folder;
};

}  // namespace quorvane::output::testing
