// The program's main screen, on which the Illustration is entered. It runs
// until the user presses Esc.
#pragma once

#include "illustration/model/illustration.h"
#include "ui/ui.h"

namespace quorvane::illustration {

void RunDebtEntryScreen(ui::Ui& ui, Illustration& illustration, bool& reportOutdated);

}  // namespace quorvane::illustration
