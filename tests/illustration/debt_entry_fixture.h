// The debt entry screen on the scripted platform: an Illustration with the
// defaults of a new case, key scripts written as strings, and the screen run
// until Esc or until the script runs out.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

#include "illustration/debt_entry_context.h"
#include "illustration/debt_entry_screen.h"
#include "platform/scripted_platform.h"
#include "ui/ui.h"

namespace quorvane::illustration::testing {

using platform::Char;
using platform::Extended;
namespace scan = platform::scan;

// Plain characters stand for themselves, names in angle brackets for the
// other keys: "Gas<Tab>10<Enter><AltE><F2><Esc>".
inline platform::KeyEvent NamedKey(const std::string& name) {
    static const std::map<std::string, platform::KeyEvent> keys = {
        {"Tab", Char('\t')},
        {"Enter", Char('\r')},
        {"Esc", Char('\x1B')},
        {"BS", Char('\b')},
        {"ShiftTab", Extended(scan::kShiftTab)},
        {"Up", Extended(scan::kUp)},
        {"Down", Extended(scan::kDown)},
        {"Left", Extended(scan::kLeft)},
        {"Right", Extended(scan::kRight)},
        {"PgUp", Extended(scan::kPgUp)},
        {"PgDn", Extended(scan::kPgDn)},
        {"Home", Extended(scan::kHome)},
        {"End", Extended(scan::kEnd)},
        {"Del", Extended(scan::kDel)},
        {"CtrlLeft", Extended(scan::kCtrlLeft)},
        {"CtrlRight", Extended(scan::kCtrlRight)},
        {"F1", Extended(scan::kF1)},
        {"F2", Extended(scan::kF2)},
        {"F4", Extended(scan::kF4)},
        {"F5", Extended(scan::kF5)},
        {"F6", Extended(scan::kF6)},
        {"F7", Extended(scan::kF7)},
        {"F8", Extended(scan::kF8)},
        {"AltC", Extended(scan::kAltC)},
        {"AltE", Extended(scan::kAltE)},
        {"AltR", Extended(scan::kAltR)},
        {"AltS", Extended(scan::kAltS)},
    };
    const auto it = keys.find(name);
    if (it == keys.end()) ADD_FAILURE() << "unknown key name " << name;
    return it == keys.end() ? platform::KeyEvent{} : it->second;
}

// Each key after a pause, as a person types: the typeahead flush after an
// accepted key then never swallows the next one, and every wait presents a
// frame.
inline void Script(platform::ScriptedPlatform& machine, std::string_view keys) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        machine.pause(std::chrono::milliseconds(1));
        if (keys[i] == '<') {
            const std::size_t close = keys.find('>', i);
            machine.key(NamedKey(std::string(keys.substr(i + 1, close - i - 1))));
            i = close;
        } else {
            machine.key(Char(keys[i]));
        }
    }
}

struct DebtRow {
    std::string name;
    double minimum, payment, balance, rate;
};

class DebtEntryTest : public ::testing::Test {
protected:
    DebtEntryTest() { illustration.SetDefaults("01/15/24", PrintSettingsBytes{}); }

    void Keys(std::string_view keys) { Script(machine, keys); }

    // Runs the screen; an Esc in the script ends it, otherwise the end of
    // the script does.
    void RunScreen() {
        try {
            RunDebtEntryScreen(context);
        } catch (const platform::ShutdownRequested&) {
        }
    }

    void Fill(int row, const DebtRow& debt) {
        illustration.SetDebtName(row, debt.name);
        illustration.SetMinimumPayment(row, debt.minimum);
        illustration.SetCurrentPayment(row, debt.payment);
        illustration.SetCurrentBalance(row, debt.balance);
        illustration.SetEffectiveInterestRate(row, debt.rate);
    }
    void FillRows(int first, int last) {
        for (int row = first; row <= last; ++row)
            Fill(row, {"Debt " + std::to_string(row), 20, 30, 1000.0 * row, 18});
    }

    std::string Text(int column, int row, int count) const {
        return ui.screen.rowText(row).substr(static_cast<std::size_t>(column - 1),
                                             static_cast<std::size_t>(count));
    }
    // The characters of a row as the last presented frame showed them.
    std::string Shown(int column, int row, int count) const {
        return machine.rowText(row).substr(static_cast<std::size_t>(column - 1),
                                           static_cast<std::size_t>(count));
    }

    platform::ScriptedPlatform machine;
    ui::Ui ui{machine};
    Illustration illustration;
    bool reportOutdated = false;
    CalculatorInputs calculator;
    DebtEntryActions actions;
    DebtEntryContext context{ui, illustration, reportOutdated, calculator, actions};
};

}  // namespace quorvane::illustration::testing
