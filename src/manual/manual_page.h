// What the manual viewer shows of the manual: which lines are on view, the
// position indicator on the frame's bottom edge, and each line as the
// screen can show it.
#pragma once

#include <string>
#include <string_view>

#include "ui/key_codes.h"

namespace quorvane::manual {

inline constexpr int kPageLines = 20;
inline constexpr int kShownColumns = 78;

// Lines first..last (1-based) are on view. The window spans 20 lines; a
// manual of fewer lines shows them all and last is its last line.
struct ManualWindow {
    int first = 1;
    int last = kPageLines;
    bool operator==(const ManualWindow&) const = default;
};

// The window the viewer opens on. Precondition: lineCount >= 1.
ManualWindow FirstManualWindow(int lineCount);

// Moves the window by Up, Down, PgUp or PgDn, never before line 1 nor past
// line lineCount; other keys leave it as it is.
ManualWindow MoveManualWindow(ManualWindow window, ui::KeyCode key, int lineCount);

// "─┤ Line 1 - 20 ├───", padded with horizontal lines to the width of the
// longest indicator so that a shorter one leaves no digits behind.
std::string ManualPositionLine(const ManualWindow& window);

// A manual line in exactly 78 code page 437 characters: cut after 78,
// padded with blanks, control characters as blanks, and with utf8 each
// UTF-8 sequence as its code page 437 character ("?" when it has none).
std::string ScreenText(std::string_view line, bool utf8);

// The line as it goes to the printer: control characters as blanks, so
// that a damaged file cannot send printer commands.
std::string PrintedText(std::string_view line);

// True when the line holds one form feed and nothing else but blanks.
bool IsFormFeedLine(std::string_view line);

}  // namespace quorvane::manual
