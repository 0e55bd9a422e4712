// The title screen shown at start-up: the program's name, and a small debt
// payoff matrix that pays two debts off line by line until a key is pressed.
#pragma once

#include <array>
#include <string_view>

#include "ui/ui.h"

namespace quorvane::shell {

inline constexpr int kLogoTableLines = 31;
inline constexpr int kLogoWindowLines = 7;
inline constexpr int kLogoStepMilliseconds = 200;
inline constexpr int kLogoFinalPauseMilliseconds = 800;

// The example matrix, one payment a line; lines 13 and 26 separate the years.
extern const std::array<std::string_view, kLogoTableLines> kLogoTable;

// Draws the title screen with its empty example window.
void DrawLogoScreen(ui::Ui& ui);

// Draws the title screen and runs the example until a key is pressed. The
// key is taken and dropped, so it reaches no later screen. The screen is
// left as it was last drawn; the caller clears it.
void RunLogoScreen(ui::Ui& ui);

}  // namespace quorvane::shell
