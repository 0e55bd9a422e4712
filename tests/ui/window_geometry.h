// Checks that a presented frame holds a window exactly where a screen says
// it opens one, without a drop shadow.
#pragma once

#include <cstdint>
#include <string>

#include "platform/platform.h"
#include "ui/screen.h"

namespace quorvane::ui::testing {

// "" when `cells` hold a window filling `r` exactly: the frame of `style`
// on its border and every cell of the rectangle in `attr` (a shadowed
// window would leave the last row and the two last columns to its shadow).
// Otherwise the first cell that differs.
inline std::string PlainWindowProblem(const platform::Cells& cells, const Rect& r, std::uint8_t attr, int style) {
    const auto cell = [&](int column, int row) {
        return cells[static_cast<std::size_t>((row - 1) * platform::kScreenColumns + (column - 1))];
    };
    const auto where = [](int column, int row) {
        return "column " + std::to_string(column) + ", row " + std::to_string(row);
    };
    const std::string_view frame = FrameChars(style);
    const struct {
        int column, row;
        char ch;
    } border[] = {
        {r.left, r.top, frame[0]},        {r.right, r.top, frame[4]},         {r.left, r.bottom, frame[5]},
        {r.right, r.bottom, frame[6]},    {r.left, r.bottom - 1, frame[7]},   {r.right, r.bottom - 1, frame[7]},
        {r.left + 1, r.bottom, frame[3]}, {r.right - 1, r.bottom, frame[3]},
    };
    for (const auto& b : border) {
        if (cell(b.column, b.row).ch != static_cast<std::uint8_t>(b.ch))
            return "frame character missing at " + where(b.column, b.row);
    }
    for (int row = r.top; row <= r.bottom; ++row) {
        for (int column = r.left; column <= r.right; ++column) {
            if (cell(column, row).attr != attr) return "attribute differs at " + where(column, row);
        }
    }
    return "";
}

}  // namespace quorvane::ui::testing
