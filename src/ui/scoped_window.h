// Windows that live for a scope: drawn over the screen when made, the screen
// beneath given back when they go. The filer, the printer utility, the
// configuration save and the manual viewer show their short-lived windows
// with these.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/screen.h"
#include "ui/ui.h"

namespace quorvane::ui {

// A plain framed window (no shadow) with an optional title.
class ScopedWindow {
public:
    ScopedWindow(Ui& ui, Rect rect, std::uint8_t attr, int style, std::string_view title = "");
    ~ScopedWindow();
    ScopedWindow(const ScopedWindow&) = delete;
    ScopedWindow& operator=(const ScopedWindow&) = delete;

private:
    Ui& ui_;
    Rect rect_;
    RegionBuffer saved_{};
};

// A shadowed window without a title (frame style 1) holding one line of
// text, presented at once: what the program is busy with ("Saving Client").
class StatusWindow {
public:
    StatusWindow(Ui& ui, const Rect& area, std::uint8_t attr, std::string_view text, int column, int row);
    ~StatusWindow();
    StatusWindow(const StatusWindow&) = delete;
    StatusWindow& operator=(const StatusWindow&) = delete;

private:
    Ui& ui_;
    Rect area_;
    RegionBuffer saved_{};
};

// Hides the cursor and gives its shape back when it goes.
class HiddenCursor {
public:
    explicit HiddenCursor(Ui& ui);
    ~HiddenCursor();
    HiddenCursor(const HiddenCursor&) = delete;
    HiddenCursor& operator=(const HiddenCursor&) = delete;

private:
    Ui& ui_;
    CursorShape shape_;
};

}  // namespace quorvane::ui
