// The 80 x 25 text screen as data: cells of a code page 437 character and an
// attribute byte, windows with frames, titles and shadows, and saved regions.
// Columns and rows are counted from 1.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace quorvane::ui {

using platform::Cell;
using platform::CursorShape;

inline constexpr int kColumns = platform::kScreenColumns;
inline constexpr int kRows = platform::kScreenRows;
inline constexpr std::uint8_t kShadowAttr = 0x07;

// A saved rectangle of cells, packed row after row from its top row.
using RegionBuffer = std::array<Cell, kColumns * kRows>;

// FrameStyle 1..8: top-left, left title bracket, right title bracket,
// horizontal, top-right, bottom-left, bottom-right, vertical.
std::string_view FrameChars(int style);

struct Rect {
    int top, bottom, left, right;
    bool operator==(const Rect&) const = default;
};

class Screen {
public:
    Screen();

    const platform::Cells& cells() const { return cells_; }
    Cell at(int column, int row) const;
    std::string rowText(int row) const;  // the 80 character bytes of a row

    // Texts run on linearly past column 80; at most 80 characters are used
    // and writes beyond the last cell are dropped.
    void WriteText(std::string_view text, int column, int row);
    void WriteTextAttr(std::string_view text, int column, int row, std::uint8_t attr);
    void PaintAttr(int column, int row, std::uint8_t attr, int count);
    void CentreText(std::string_view text, int row);
    void CentreTextAttr(std::string_view text, int row, std::uint8_t attr);
    void ClearRow(int row);
    void ClearBottomRow();
    void Clear();  // spaces in attribute 07h

    void SaveRegion(RegionBuffer& buffer, const Rect& r) const;
    void RestoreRegion(const RegionBuffer& buffer, const Rect& r);
    static void FillRegion(RegionBuffer& buffer, const Rect& r, std::uint8_t attr);
    static void DrawFrame(RegionBuffer& buffer, const Rect& r, std::string_view title, int style);
    void DrawWindow(RegionBuffer& work, const Rect& r, std::uint8_t attr, std::string_view title,
                    int style);
    void DrawShadowWindow(RegionBuffer& work, const Rect& r, std::uint8_t attr,
                          std::string_view title, int style);

    void MoveCursor(int column, int row);
    int CursorColumn() const { return cursorColumn_; }
    int CursorRow() const { return cursorRow_; }
    void SetCursorShape(CursorShape shape) { cursorShape_ = shape; }
    CursorShape cursorShape() const { return cursorShape_; }
    void SetBlink(bool on) { blink_ = on; }
    bool blink() const { return blink_; }

private:
    static int Offset(int column, int row) { return (row - 1) * kColumns + (column - 1); }

    platform::Cells cells_;
    int cursorColumn_ = 1;
    int cursorRow_ = 1;
    CursorShape cursorShape_ = CursorShape::Underline;
    bool blink_ = true;
};

// Column of a centred text of the given length: (80 - n) div 2 + 1.
int CentreColumn(int length);

}  // namespace quorvane::ui
