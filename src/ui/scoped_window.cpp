/*
 * Each guard saves what it will change when constructed and puts it back in its destructor. The
 * two windows copy the cells under their rectangle before drawing over them, and the cursor guard
 * keeps the shape it replaces. Only StatusWindow presents the screen straight away; the others
 * leave that to the caller.
 */
#include "ui/scoped_window.h"

namespace quorvane::ui {

ScopedWindow::ScopedWindow(Ui& ui, Rect rect, std::uint8_t attr, int style, std::string_view title)
    : ui_(ui), rect_(rect) {
    ui_.screen.SaveRegion(saved_, rect_);
    RegionBuffer work;
    ui_.screen.DrawWindow(work, rect_, attr, title, style);
}

ScopedWindow::~ScopedWindow() { ui_.screen.RestoreRegion(saved_, rect_); }

StatusWindow::StatusWindow(Ui& ui, const Rect& area, std::uint8_t attr, std::string_view text, int column, int row)
    : ui_(ui), area_(area) {
    ui_.screen.SaveRegion(saved_, area_);
    RegionBuffer work;
    // saved_ already holds the cells from before, so the scratch buffer can be thrown away once
    // drawn.
    ui_.screen.DrawShadowWindow(work, area_, attr, "", 1);
    ui_.screen.WriteText(text, column, row);
    ui_.Present();
}

StatusWindow::~StatusWindow() { ui_.screen.RestoreRegion(saved_, area_); }

HiddenCursor::HiddenCursor(Ui& ui) : ui_(ui), shape_(ui.screen.cursorShape()) {
    ui_.screen.SetCursorShape(CursorShape::Hidden);
}

HiddenCursor::~HiddenCursor() { ui_.screen.SetCursorShape(shape_); }

}  // namespace quorvane::ui
