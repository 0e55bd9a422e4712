// Everything the debt entry screen works on, handed in by the application
// that owns it for the whole run.
#pragma once

#include <functional>

#include "illustration/model/illustration.h"
#include "illustration/rate_calculator.h"
#include "ui/ui.h"

namespace quorvane::illustration {

// The screens the debt entry screen opens with its function keys. An empty
// action does nothing; the debt entry screen redraws itself afterwards.
struct DebtEntryActions {
    std::function<void()> printSettings;  // F4, once the Illustration is valid
    std::function<void()> filer;          // F6
    std::function<void()> manual;         // F7
    std::function<void()> configuration;  // F8
};

struct DebtEntryContext {
    ui::Ui& ui;
    Illustration& illustration;
    // True when the report must be formatted again before the next output.
    bool& reportOutdated;
    CalculatorInputs& calculator;
    const DebtEntryActions& actions;
};

}  // namespace quorvane::illustration
