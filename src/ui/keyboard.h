// Reading keys as KeyCodes, the idle step that keeps the clock and the
// status boxes current, and the program's sound effects.
#pragma once

#include <string>

#include "ui/ui.h"

namespace quorvane::ui {

// Waits, running the idle step and blocking in the backend between clock
// ticks, until a key is waiting. Never busy-waits. A request to leave that
// arrives meanwhile runs ui.onLeaveRequest first.
void WaitForKey(Ui& ui);

// Takes the waiting key as a KeyCode (extended keys through the table; the
// paste markers as kPasteStart and kPasteEnd).
KeyCode ReadKey(Ui& ui);

// Returns the first key typed that lies in accepted + EditKeys + ExitKeys;
// other keys buzz and are dropped with everything typed after them. Keys
// typed ahead of an accepted key are kept, in order, for the next read. A
// character of a pasted text that is not accepted is skipped silently.
KeyCode ReadKeyCode(Ui& ui, const KeySet& accepted);

void IdleStep(Ui& ui);
void RefreshStatusBoxes(Ui& ui);
void FlushTypeahead(Ui& ui);

// The clock text, "HH:MM:SS".
std::string TimeText(const platform::DateTime& t);

// Sound effects. The buzz and the alert always sound; the others only with SoundOn.
void InvalidKeyBuzz(Ui& ui);
void AlertBeep(Ui& ui);
void ErrorSweep(Ui& ui);
void HelpOnSweep(Ui& ui);
void HelpOffSweep(Ui& ui);
void BarDownChirp(Ui& ui);
void BarUpChirp(Ui& ui);

}  // namespace quorvane::ui
