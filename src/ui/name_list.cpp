/*
 * Runs the client and printer lists through one window class. Run opens the window, saving the
 * screen under it and the cursor shape, browses until Enter, Esc or F3, then restores both.
 * NameListScroll holds the position, and Show redraws only what a move changed: every line on a
 * scroll, just the two bar rows on a bar move. With DeletionMarks the client additions take over
 * the help topic table, current field and function key labels while open, and Close gives the
 * table and field back.
 */
#include "ui/name_list.h"

#include <algorithm>
#include <map>
#include <string>

#include "ui/keyboard.h"
#include "ui/windows.h"

namespace quorvane::ui {

namespace {

constexpr int kFrameStyle = 1;
constexpr int kStatusRow = 24;

class NameListWindow {
public:
    // window_ is built from scroll_.count(), which is at least 1, so scroll_ must stay declared
    // before window_.
    NameListWindow(Ui& ui, const NameListLayout& layout, const NameIndex& index,
                   DeletionMarks* marks)
        : ui_(ui),
          layout_(layout),
          index_(index),
          marks_(marks),
          scroll_(static_cast<int>(index.size()), layout.lines()),
          window_(layout.WindowFor(scroll_.count())) {}

    std::optional<int> Run() {
        Open();
        const std::optional<int> result = Browse();
        Close();
        return result;
    }

private:
    void Open() {
        // The shape is saved before hiding, so Close puts back whatever the caller had.
        savedCursor_ = ui_.screen.cursorShape();
        ui_.screen.SetCursorShape(CursorShape::Hidden);
        if (marks_) OpenClientAdditions();
        // This is saved before any drawing, so RestoreRegion in Close puts back exactly what the
        // window covered.
        ui_.screen.SaveRegion(saved_, window_);
        RegionBuffer work;
        ui_.screen.DrawShadowWindow(work, window_, ui_.settings.attributes.menuNormal, layout_.title,
                                    kFrameStyle);
        DrawLines();
        ui_.screen.ClearRow(kStatusRow);
        ui_.screen.CentreText(layout_.status, kStatusRow);
        PaintBar(scroll_.barLine(), ui_.settings.attributes.menuHighlight);
    }

    // Marks cleared, topic 99 for the list's one field, F2 and F3 labelled.
    void OpenClientAdditions() {
        int highest = 0;
        for (const NameEntry& e : index_.entries()) highest = std::max(highest, e.recordNumber);
        // The marks are grown to cover the highest record number, so FlipMark and LineText can
        // index by record number; they are never shrunk. Records 3, 7 and 5 with 4 marks give 8.
        const std::size_t size = std::max(marks_->marks.size(), static_cast<std::size_t>(highest) + 1);
        marks_->marks.assign(size, false);
        // The caller's table and field are saved before being replaced and are restored in Close.
        savedTopics_ = ui_.helpTopicTable;
        savedField_ = ui_.currentField;
        ui_.helpTopicTable = {{1, kClientListHelpTopic}};
        ui_.currentField = 1;
        ClearFKeyLabels(ui_);
        ui_.fkeyLabels[1] = "MARK FOR DELETE";
        ui_.fkeyLabels[2] = "DELETE ALL MARKED";
        ShowFKeyLine(ui_);
        if (ui_.helpMode) OpenHelpWindow(ui_, kClientListHelpTopic);
    }

    void Close() {
        ui_.screen.RestoreRegion(saved_, window_);
        if (marks_) {
            ClearFKeyLabels(ui_);
            // The help window closes only in help mode, matching how OpenClientAdditions opened
            // it.
            if (ui_.helpMode) CloseHelpWindow(ui_);
            ui_.helpTopicTable = savedTopics_;
            ui_.currentField = savedField_;
        }
        ui_.screen.SetCursorShape(savedCursor_);
    }

    std::optional<int> Browse() {
        for (;;) {
            const KeyCode key = ReadListKey();
            // oldBar is taken before the move, so Show can unpaint the row the bar left.
            const int oldBar = scroll_.barLine();
            switch (key) {
                case key::kEnter: return scroll_.current();
                case key::kEsc: return std::nullopt;
                case key::kDown: Show(scroll_.Down(), oldBar); break;
                case key::kUp: Show(scroll_.Up(), oldBar); break;
                case key::kPgDn: Show(scroll_.PageDown(), oldBar); break;
                case key::kPgUp: Show(scroll_.PageUp(), oldBar); break;
                default:
                    // Printer lists skip ClientKey, so there F1, F2 and F3 are ignored like any
                    // other key.
                    if (marks_ && ClientKey(key)) return std::nullopt;
                    break;
            }
        }
    }

    // F1, F2 and F3 of the client list; true when the list must close.
    bool ClientKey(KeyCode key) {
        switch (key) {
            case key::kF1: ToggleHelp(ui_); return false;
            case key::kF2: FlipMark(); return false;
            case key::kF3:
                // F3 closes the list and returns none even when no deleteMarked is set.
                if (marks_->deleteMarked) marks_->deleteMarked();
                return true;
            default: return false;
        }
    }

    void FlipMark() {
        // Marks are kept by record number, not by list position, so a mark stays with its client.
        const auto n = static_cast<std::size_t>(index_.entry(CurrentEntry()).recordNumber);
        marks_->marks[n] = !marks_->marks[n];
        DrawLine(scroll_.barLine());
    }

    // Keys straight from the keyboard; extended keys by their scan code.
    KeyCode ReadListKey() {
        WaitForKey(ui_);
        const platform::KeyEvent k = ui_.machine.readKey();
        return k.ch != 0 ? k.ch : MapExtendedKey(k.ext);
    }

    void Show(NameListScroll::Change change, int oldBar) {
        // Scrolled text is rewritten without touching attributes, so a bar that stays on its line
        // keeps its highlight.
        if (change == NameListScroll::Change::Lines) DrawLines();
        if (scroll_.barLine() != oldBar) {
            PaintBar(oldBar, ui_.settings.attributes.menuNormal);
            PaintBar(scroll_.barLine(), ui_.settings.attributes.menuHighlight);
        }
    }

    std::size_t CurrentEntry() const { return static_cast<std::size_t>(scroll_.current()); }

    std::string LineText(int entry) const {
        const NameEntry& e = index_.entry(static_cast<std::size_t>(entry));
        // Names longer than nameWidth are cut and shorter ones padded, so each line fully
        // overwrites the text before it. With width 40, a 45-byte name shows its first 40 bytes.
        std::string text = e.name.substr(0, static_cast<std::size_t>(layout_.nameWidth));
        text.resize(static_cast<std::size_t>(layout_.nameWidth), ' ');
        if (!layout_.markCell) return text;
        // The mark cell exists only in the client layout, and marks_ is checked as well, so the
        // cell stays blank when there are no marks.
        const bool marked = marks_ && marks_->marks[static_cast<std::size_t>(e.recordNumber)];
        return std::string(1, marked ? static_cast<char>(kDeletionMark) : ' ') + text;
    }

    // Characters only: the bar's attributes stay where they are.
    void DrawLine(int line) {
        ui_.screen.WriteText(LineText(scroll_.EntryOnLine(line)), window_.left + layout_.textOffset,
                             window_.top + line);
    }

    void DrawLines() {
        // Only the visible lines are drawn, because a short list's window has already been shrunk
        // to that many.
        for (int line = 1; line <= scroll_.visible(); ++line) DrawLine(line);
    }

    void PaintBar(int line, std::uint8_t attr) {
        ui_.screen.PaintAttr(window_.left + 1, window_.top + line, attr, layout_.barWidth());
    }

    Ui& ui_;
    const NameListLayout& layout_;
    const NameIndex& index_;
    DeletionMarks* marks_;
    NameListScroll scroll_;
    Rect window_;
    RegionBuffer saved_{};
    CursorShape savedCursor_ = CursorShape::Underline;
    std::map<int, int> savedTopics_;
    int savedField_ = 1;
};

}  // namespace

Rect NameListLayout::WindowFor(int count) const {
    // Unused lines are removed from the bottom. The client layout has 22 - 3 - 2 = 17 lines, so 5
    // entries give shrink 12 and the window ends on row 10. A count of 0 is treated as 1.
    const int shrink = std::max(0, lines() - std::max(count, 1));
    return Rect{window.top, window.bottom - shrink, window.left, window.right};
}

NameListLayout ClientListLayout() {
    return NameListLayout{Rect{3, 22, 33, 77}, 1, 40, true, " Clients ",
                          "Use Arrow Keys & <Enter> to Select Client"};
}

NameListLayout PrinterListLayout(std::string_view title) {
    return NameListLayout{Rect{3, 24, 5, 75}, 2, 50, false, title,
                          "Use Arrow Keys & <Enter> to Select Printer"};
}

std::optional<int> ShowClientList(Ui& ui, const NameIndex& index, DeletionMarks marks) {
    // An empty index returns none without opening anything.
    if (index.empty()) return std::nullopt;
    const NameListLayout layout = ClientListLayout();
    // The window object lives through the whole Run call, so the pointer to the marks parameter
    // stays valid while it is used.
    return NameListWindow(ui, layout, index, &marks).Run();
}

std::optional<int> ShowPrinterList(Ui& ui, const NameIndex& index, std::string_view title) {
    if (index.empty()) return std::nullopt;
    const NameListLayout layout = PrinterListLayout(title);
    return NameListWindow(ui, layout, index, nullptr).Run();
}

}  // namespace quorvane::ui
