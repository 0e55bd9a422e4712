/*
 * Runs the manual viewer from file to screen: ManualViewer opens the file, and only when it is
 * found does it lend the report memory, load the text under a status window, report an empty or
 * cut-short manual, and hand over to View. View redraws the twenty-line window after every key,
 * moves it with the arrow and page keys, and on F2 asks before printing and redraws the frame
 * afterwards. After Esc the underline cursor is set while the memory is still lent; then the loan
 * ends, reallocating the memory and marking the report outdated.
 */
#include "manual/manual_viewer.h"

#include <string>

#include "manual/manual_file.h"
#include "manual/manual_page.h"
#include "ui/keyboard.h"
#include "ui/scoped_state.h"
#include "ui/scoped_window.h"
#include "ui/windows.h"

namespace quorvane::manual {

const char* const kManualNotFound = "The User Manual could not be found.";

namespace {

constexpr const char* kViewingTitle = "Quorvane User Manual Viewing";
constexpr int kFirstTextRow = 3;
constexpr int kPositionRow = 23;

// The report store and month tables are freed while the manual is on view
// and allocated afresh however the viewer is left.
class ReportMemoryLoan {
public:
    // Either function may be empty, and then nothing is freed or allocated; the destructor still
    // marks the report outdated.
    explicit ReportMemoryLoan(const ManualContext& context) : context_(context) {
        if (context_.releaseReportMemory) context_.releaseReportMemory();
    }
    ~ReportMemoryLoan() {
        if (context_.allocateReportMemory) context_.allocateReportMemory();
        context_.reportOutdated = true;
    }
    ReportMemoryLoan(const ReportMemoryLoan&) = delete;
    ReportMemoryLoan& operator=(const ReportMemoryLoan&) = delete;

private:
    const ManualContext& context_;
};

ManualText LoadWithWindow(ui::Ui& ui, ManualFile& file) {
    const ui::StatusWindow window(ui, ui::Rect{10, 15, 27, 51}, ui.settings.attributes.help,
                                  "Loading User Manual", 29, 12);
    return file.Read();
}

void ShowMessageLines(ui::Ui& ui, std::vector<std::string> lines) {
    ui::ShowMessage(ui, ui::Message(std::move(lines)), ui.settings.attributes.error, 1);
}

void ShowViewerKeys(ui::Ui& ui) {
    ui.screen.CentreText("Use Up Arrow, Down Arrow, Page Up, Page Down keys to view the manual.", 24);
    ui.screen.ClearRow(25);
    ui.screen.WriteTextAttr("F2 = PRINT MANUAL", 1, 25, ui.settings.attributes.fkey);
}

void DrawWindow(ui::Ui& ui, const ManualText& text, const ManualWindow& window) {
    for (int row = 0; row < kPageLines; ++row) {
        const int n = window.first + row;
        // In a manual of fewer than twenty lines the rows past its last line get an empty line,
        // which ScreenText pads to 78 blanks, so old text on those rows is cleared.
        const std::string_view line = n <= window.last ? text.line(n) : std::string_view();
        ui.screen.WriteText(ScreenText(line, text.utf8()), 2, kFirstTextRow + row);
    }
    ui.screen.WriteText(ManualPositionLine(window), 3, kPositionRow);
}

bool ConfirmPrinting(ui::Ui& ui) {
    const ui::Message question{{"Are you sure you want to print the manual? (Y/N)"}, "", ui::KeySet{'Y', 'N'}};
    return ui::ShowMessage(ui, question, ui.settings.attributes.error, 2) == 'Y';
}

void Print(const ManualContext& context, const ManualText& text) {
    ui::Ui& ui = context.ui;
    // Without a printer starter the question is still asked but nothing is printed or redrawn; a
    // null printer skips the printing, yet the frame and key lines are redrawn.
    if (ConfirmPrinting(ui) && context.startPrinting) {
        if (const auto printer = context.startPrinting()) PrintManual(ui, text, *printer);
        ui::DrawMainFrame(ui, kViewingTitle);
        ShowViewerKeys(ui);
    }
    ui.screen.SetCursorShape(platform::CursorShape::Hidden);
}

void View(const ManualContext& context, const ManualText& text) {
    namespace k = ui::key;
    ui::Ui& ui = context.ui;
    ui::DrawMainFrame(ui, kViewingTitle);
    ShowViewerKeys(ui);
    ui.screen.SetCursorShape(platform::CursorShape::Hidden);
    const ui::ScopedKeySets keepKeySets(ui);
    ui.editKeys = ui::KeySet{};
    ui.exitKeys = ui::KeySet{k::kEsc};
    const ui::KeySet keys{k::kF2, k::kPgDn, k::kPgUp, k::kUp, k::kDown};
    ManualWindow window = FirstManualWindow(text.lineCount());
    for (;;) {
        DrawWindow(ui, text, window);
        const ui::KeyCode key = ui::ReadKeyCode(ui, keys);
        // Esc ends the loop; any other key goes to MoveManualWindow, which leaves the window as it
        // is for keys it does not move by.
        if (key == k::kEsc) break;
        if (key == k::kF2)
            Print(context, text);
        else
            window = MoveManualWindow(window, key, text.lineCount());
    }
}

// Says what of the manual cannot be shown; false when nothing can.
bool AcceptManual(ui::Ui& ui, const ManualText& text) {
    // An empty manual never reaches View, whose FirstManualWindow needs at least one line.
    if (text.lineCount() == 0) {
        ShowMessageLines(ui, {"The User Manual is empty."});
        return false;
    }
    if (text.cutShort())
        ShowMessageLines(ui, {"The User Manual is longer than the viewer can hold.",
                              "Only its first " + std::to_string(text.lineCount()) + " lines are shown."});
    return true;
}

}  // namespace

void ManualViewer(const ManualContext& context) {
    ui::Ui& ui = context.ui;
    std::optional<ManualFile> file = ManualFile::Open(context.folder, context.faults);
    if (!file) {
        ShowMessageLines(ui, {kManualNotFound});
        return;
    }
    {
        // The braces end the loan before lastKey is cleared.
        const ReportMemoryLoan loan(context);
        const ManualText text = LoadWithWindow(ui, *file);
        if (AcceptManual(ui, text)) View(context, text);
        ui.screen.SetCursorShape(platform::CursorShape::Underline);
    }
    // The Esc that left the viewer must not also leave the debt entry screen.
    ui.lastKey = 0;
}

}  // namespace quorvane::manual
