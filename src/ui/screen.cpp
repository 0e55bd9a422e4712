/*
 * Keeps the screen as a flat array of cells, row after row, and does every drawing step as edits
 * to that array or to a caller's region buffer. Windows are built off-screen: FillRegion blanks a
 * buffer, DrawFrame writes frame characters into it, and RestoreRegion copies it onto the screen,
 * the same call that later puts saved cells back. Writes are bounded by the whole array rather
 * than by a row. Nothing here reaches the display; Ui::Present sends cells() and the cursor on.
 */
#include "ui/screen.h"

#include <algorithm>

namespace quorvane::ui {

namespace {
constexpr std::array<std::string_view, 8> kFrameStyles{
    "\xC9\xB5\xC6\xCD\xBB\xC8\xBC\xBA", "\xDA\xB4\xC3\xC4\xBF\xC0\xD9\xB3",
    "\xD5\xB5\xC6\xCD\xB8\xD4\xBE\xB3", "\xD6\xB4\xC3\xC4\xB7\xD3\xBD\xBA",
    "        ",                         "\xB0\xB0\xB0\xB0\xB0\xB0\xB0\xB0",
    "\xB1\xB1\xB1\xB1\xB1\xB1\xB1\xB1", "\xB2\xB2\xB2\xB2\xB2\xB2\xB2\xB2",
};
constexpr int kCellCount = kColumns * kRows;

enum FramePart { kTopLeft, kLeftBracket, kRightBracket, kHorizontal, kTopRight, kBottomLeft,
                 kBottomRight, kVertical };

std::uint8_t Byte(char c) { return static_cast<std::uint8_t>(c); }
}  // namespace

std::string_view FrameChars(int style) {
    // Styles below 1 read as 1 and styles above 8 read as 8, so any int picks one of the eight
    // strings; style 0 gives the first and style 12 the last.
    return kFrameStyles[static_cast<std::size_t>(std::clamp(style, 1, 8) - 1)];
}

int CentreColumn(int length) { return (kColumns - length) / 2 + 1; }

Screen::Screen() { Clear(); }

Cell Screen::at(int column, int row) const { return cells_[static_cast<std::size_t>(Offset(column, row))]; }

std::string Screen::rowText(int row) const {
    std::string text;
    for (int c = 1; c <= kColumns; ++c) text.push_back(static_cast<char>(at(c, row).ch));
    return text;
}

void Screen::WriteText(std::string_view text, int column, int row) {
    // The offset is row-major from 1, so column 1 of row 2 is cell 80. The bound is the whole
    // screen: text passing column 80 goes on at the start of the next row, text past the last cell
    // is dropped, and a start before the first cell drops all of it.
    int offset = Offset(column, row);
    for (char c : text.substr(0, kColumns)) {
        if (offset < 0 || offset >= kCellCount) break;
        cells_[static_cast<std::size_t>(offset++)].ch = Byte(c);
    }
}

void Screen::WriteTextAttr(std::string_view text, int column, int row, std::uint8_t attr) {
    int offset = Offset(column, row);
    for (char c : text.substr(0, kColumns)) {
        if (offset < 0 || offset >= kCellCount) break;
        cells_[static_cast<std::size_t>(offset++)] = Cell{Byte(c), attr};
    }
}

void Screen::PaintAttr(int column, int row, std::uint8_t attr, int count) {
    int offset = Offset(column, row);
    for (int i = 0; i < count && offset >= 0 && offset < kCellCount; ++i)
        cells_[static_cast<std::size_t>(offset++)].attr = attr;
}

void Screen::CentreText(std::string_view text, int row) {
    WriteText(text, CentreColumn(static_cast<int>(text.size())), row);
}

void Screen::CentreTextAttr(std::string_view text, int row, std::uint8_t attr) {
    WriteTextAttr(text, CentreColumn(static_cast<int>(text.size())), row, attr);
}

// 78 spaces from column 2 blank columns 2 to 79, leaving columns 1 and 80 as they are.
void Screen::ClearRow(int row) { WriteText(std::string(78, ' '), 2, row); }

void Screen::ClearBottomRow() { WriteText(std::string(80, ' '), 1, kRows); }

void Screen::Clear() { cells_.fill(Cell{' ', 0x07}); }

void Screen::SaveRegion(RegionBuffer& buffer, const Rect& r) const {
    std::size_t i = 0;
    // Cells are packed row after row, right - left + 1 per row; RestoreRegion reads them back in
    // the same order, so both calls must be given the same Rect.
    for (int row = r.top; row <= r.bottom; ++row)
        for (int column = r.left; column <= r.right; ++column) buffer[i++] = at(column, row);
}

void Screen::RestoreRegion(const RegionBuffer& buffer, const Rect& r) {
    std::size_t i = 0;
    for (int row = r.top; row <= r.bottom; ++row)
        for (int column = r.left; column <= r.right; ++column)
            cells_[static_cast<std::size_t>(Offset(column, row))] = buffer[i++];
}

void Screen::FillRegion(RegionBuffer& buffer, const Rect& r, std::uint8_t attr) {
    // Only the first width x height cells are blanked, the part that DrawFrame and RestoreRegion
    // use for this rectangle.
    const auto count = static_cast<std::size_t>((r.bottom - r.top + 1) * (r.right - r.left + 1));
    std::fill_n(buffer.begin(), count, Cell{' ', attr});
}

void Screen::DrawFrame(RegionBuffer& buffer, const Rect& r, std::string_view title, int style) {
    const std::string_view f = FrameChars(style);
    const int width = r.right - r.left + 1;
    const int height = r.bottom - r.top + 1;
    // Cells are addressed from 0 inside the rectangle, matching the row-after-row packing of
    // SaveRegion.
    auto cell = [&](int x, int y) -> std::uint8_t& {
        return buffer[static_cast<std::size_t>(y * width + x)].ch;
    };
    // The title is cut to width - 4 so that it fits, with its two brackets, between the corners. A
    // width of 10 shows at most 6 title characters. An empty title draws no brackets.
    const int shown = std::clamp(static_cast<int>(title.size()), 0, std::max(0, width - 4));
    cell(0, 0) = Byte(f[kTopLeft]);
    int x = 1;
    if (shown > 0) {
        cell(x++, 0) = Byte(f[kLeftBracket]);
        for (int i = 0; i < shown; ++i) cell(x++, 0) = Byte(title[static_cast<std::size_t>(i)]);
        cell(x++, 0) = Byte(f[kRightBracket]);
    }
    for (; x <= width - 2; ++x) cell(x, 0) = Byte(f[kHorizontal]);
    cell(width - 1, 0) = Byte(f[kTopRight]);
    // A one-row rectangle gets only its top line.
    if (height < 2) return;
    cell(0, height - 1) = Byte(f[kBottomLeft]);
    for (x = 1; x <= width - 2; ++x) cell(x, height - 1) = Byte(f[kHorizontal]);
    cell(width - 1, height - 1) = Byte(f[kBottomRight]);
    for (int y = 1; y <= height - 2; ++y) {
        cell(0, y) = Byte(f[kVertical]);
        cell(width - 1, y) = Byte(f[kVertical]);
    }
}

void Screen::DrawWindow(RegionBuffer& work, const Rect& r, std::uint8_t attr, std::string_view title,
                        int style) {
    FillRegion(work, r, attr);
    DrawFrame(work, r, title, style);
    RestoreRegion(work, r);
}

void Screen::DrawShadowWindow(RegionBuffer& work, const Rect& r, std::uint8_t attr,
                              std::string_view title, int style) {
    // The window is one row shorter and two columns narrower than r. The shadow only recolours the
    // cells already in the spare right columns and bottom row. For left 10, right 40 and bottom
    // 20, the window ends at column 38 and row 19, columns 39-40 are shaded on rows top+1 to 19,
    // and row 20 is shaded for 29 cells, columns 12 to 40.
    DrawWindow(work, Rect{r.top, r.bottom - 1, r.left, r.right - 2}, attr, title, style);
    for (int row = r.top + 1; row <= r.bottom - 1; ++row) PaintAttr(r.right - 1, row, kShadowAttr, 2);
    PaintAttr(r.left + 2, r.bottom, kShadowAttr, r.right - r.left - 1);
}

void Screen::MoveCursor(int column, int row) {
    // Only records the position; Present passes it on with the cells.
    cursorColumn_ = column;
    cursorRow_ = row;
}

}  // namespace quorvane::ui
