/*
 * Shows the formatted report in a 20-line, 78-column window on screen. ViewReport reads only
 * navigation keys, F2 and Esc. For each navigation key it asks MoveViewerWindow for the moved
 * window and draws it again, with the position line below it. F2 prints the whole report and
 * redraws the frame. Esc draws a rule over the position row and clears lastKey.
 */
#include "output/report_viewer.h"

#include <algorithm>

#include "output/printed_output.h"
#include "ui/keyboard.h"
#include "ui/scoped_state.h"
#include "ui/windows.h"

namespace quorvane::output {

namespace {

constexpr int kFirstTextRow = 3;
constexpr int kShownLines = 20;
constexpr int kShownColumns = 78;
// The row under the text window, which holds the position line.
constexpr int kPositionRow = 23;
// Wide enough for the longest position line, so a shorter one leaves no
// digits of a longer one behind.
constexpr std::size_t kPositionLineWidth = 41;
const std::string kHorizontal = "\xC4";

// Row 24 holds the key help and row 25 the F2 label.
void ShowViewerHelp(ui::Ui& ui, std::string_view what) {
    ui.screen.ClearRow(24);
    ui.screen.CentreText("Use Arrow Keys, Page Up, Page Down, Home, End keys to view the " +
                             std::string(what) + ".",
                         24);
    ui.screen.ClearRow(25);
    ui.screen.WriteTextAttr("F2 = PRINT TO PRINTER", 1, 25, ui.settings.attributes.fkey);
}

void DrawWindow(ui::Ui& ui, const analysis::ReportBuffer& buffer, const ViewerWindow& window) {
    for (int n = window.first; n <= window.last; ++n) {
        const std::string& line = buffer.Line(n);
        // Columns are 1-based. A column past the end shows nothing: column 4 of a 3-character line
        // is empty, while column 3 shows its last character.
        std::string shown = static_cast<std::size_t>(window.column) <= line.size()
                                ? line.substr(static_cast<std::size_t>(window.column - 1), kShownColumns)
                                : std::string();
        // Blanks up to the frame, so that nothing of an earlier position or
        // of a longer line stays to the right of a short one.
        shown.resize(kShownColumns, ' ');
        // Report line `first` lands on row 3, and each following line one row lower.
        ui.screen.WriteText(shown, 2, kFirstTextRow + n - window.first);
    }
    ui.screen.WriteText(ViewerPositionLine(window), 3, kPositionRow);
}

}  // namespace

ViewerWindow MoveViewerWindow(ViewerWindow w, ui::KeyCode key, int lineCount, int reportWidth) {
    namespace k = ui::key;
    // The last column at which the window's right edge meets the report's last column. For a width
    // of 132 that is 55, showing columns 55 to 132. Any width up to 78 gives 1.
    const int lastColumn = std::max(1, reportWidth - (kShownColumns - 1));
    int down = 0;
    int up = 0;
    switch (key) {
    case k::kHome: w.column = 1; break;
    case k::kEnd: w.column = lastColumn; break;
    case k::kLeft: if (w.column >= 2) --w.column; break;
    case k::kRight: if (w.column < lastColumn) ++w.column; break;
    // Moves are limited by the lines left. With lineCount 45 and last 40, PgDn moves 5 lines.
    case k::kPgDn: down = std::min(kShownLines, lineCount - w.last); break;
    case k::kDown: down = std::min(1, lineCount - w.last); break;
    case k::kPgUp: up = std::min(kShownLines, w.first - 1); break;
    case k::kUp: up = std::min(1, w.first - 1); break;
    default: break;
    }
    // The window never moves the wrong way, even when a limit comes out negative.
    down = std::max(down, 0);
    up = std::max(up, 0);
    // first and last move together, so the window keeps its height.
    w.first += down - up;
    w.last += down - up;
    return w;
}

// Only padded to 41 bytes, never cut, so a longer text is written whole.
std::string ViewerPositionLine(const ViewerWindow& w) {
    std::string text = kHorizontal + "\xB4 Line " + std::to_string(w.first) + " - " +
                       std::to_string(w.last) + " \xC3" + kHorizontal + "\xB4 Col " +
                       std::to_string(w.column) + " - " + std::to_string(w.column + kShownColumns - 1) +
                       " \xC3" + kHorizontal + kHorizontal + kHorizontal;
    while (text.size() < kPositionLineWidth) text += kHorizontal;
    return text;
}

void ViewReport(ui::Ui& ui, const analysis::ReportBuffer& buffer, int lineCount,
                const config::PrinterDefinition& printer, const config::PrintParameters& parameters) {
    namespace k = ui::key;
    ShowViewerHelp(ui, "illustration");
    const ui::KeySet keys{k::kF2, k::kHome, k::kEnd, k::kPgUp, k::kPgDn, k::kUp,
                          k::kDown, k::kLeft, k::kRight, k::kEsc};
    // The guard lives until the function returns; the edit and exit key sets stay empty while the
    // viewer reads keys.
    const ui::ScopedKeySets keepKeySets(ui);
    ui.editKeys = ui::KeySet{};
    ui.exitKeys = ui::KeySet{};
    ViewerWindow window;
    // A report shorter than 20 lines shows only its own lines.
    window.last = std::min(kShownLines, lineCount);
    for (;;) {
        DrawWindow(ui, buffer, window);
        const ui::KeyCode key = ui::ReadKeyCode(ui, keys);
        if (key == k::kEsc) break;
        // Printing may draw windows over the viewer, so the frame and help are drawn again and the
        // cursor hidden. The window itself is redrawn at the top of the loop.
        if (key == k::kF2) {
            ui::DrawMainFrame(ui, "Proposal Printing");
            PrintReport(ui, buffer, lineCount, printer, parameters);
            ui::DrawMainFrame(ui, "Proposal Viewing");
            ShowViewerHelp(ui, "proposal");
            ui.screen.SetCursorShape(platform::CursorShape::Hidden);
            continue;
        }
        window = MoveViewerWindow(window, key, lineCount, buffer.reportWidth);
    }
    // On leaving, a 24-byte rule is centred on the position row.
    ui.screen.CentreText(std::string(24 * kHorizontal.size(), '\xC4'), kPositionRow);
    // The Esc that ended the viewer must not reach the calling screen.
    ui.lastKey = 0;
}

}  // namespace quorvane::output
