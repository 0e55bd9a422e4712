/*
 * Ties the toolkit state to the platform. Present hands the cells, cursor position and cursor
 * shape over as one frame, and InitToolkit puts the key sets, labels, help mode and LastKey back
 * to their starting values.
 */
#include "ui/ui.h"

namespace quorvane::ui {

Ui::Ui(platform::Platform& m) : machine(m) { InitToolkit(*this); }

void Ui::Present() {
    machine.present(platform::Frame{screen.cells(), screen.CursorColumn(), screen.CursorRow(),
                                    screen.cursorShape()});
}

void InitToolkit(Ui& ui) {
    ui.helpMode = false;
    for (auto& label : ui.fkeyLabels) label.clear();
    ui.fkeyLabels[0] = "HELP";
    ui.editKeys = DefaultEditKeys();
    ui.exitKeys = DefaultExitKeys();
    ui.inactiveFKeys = DefaultInactiveFKeys();
    ui.alphaChars = DefaultAlphaChars();
    ui.lastKey = 0;
}

}  // namespace quorvane::ui
