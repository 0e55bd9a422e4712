/*
 * Reads the keyboard for the screens and keeps the clock and status boxes current while waiting.
 * WaitForKey loops through answering leave requests, running IdleStep, and sleeping in the machine
 * until the next clock second or a key arrives. ReadKeyCode then reads KeyCodes, follows paste
 * markers through ui.pasting, and returns the first key allowed by the accepted, edit and exit
 * sets. Every sound helper goes through Play, which honours the sound setting unless the call
 * passes always.
 */
#include "ui/keyboard.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace quorvane::ui {

using platform::Tone;

namespace {
void AnswerLeaveRequest(Ui& ui) {
    // The flag stops a callback that itself waits for keys from answering the same request again.
    // The guard clears the flag even if the callback throws.
    if (!ui.onLeaveRequest || ui.answeringLeaveRequest) return;
    struct Answering {
        Ui& ui;
        explicit Answering(Ui& u) : ui(u) { ui.answeringLeaveRequest = true; }
        ~Answering() { ui.answeringLeaveRequest = false; }
    } answering(ui);
    ui.onLeaveRequest();
}
}  // namespace

void WaitForKey(Ui& ui) {
    for (;;) {
        if (ui.machine.takeLeaveRequest()) AnswerLeaveRequest(ui);
        IdleStep(ui);
        if (ui.machine.keyWaiting()) return;
        ui.Present();
        // Sleep in the backend until the next clock second or a key.
        const int untilNextSecond = 1000 - ui.machine.now().millisecond;
        // Example: at millisecond 250 the wait is 750 ms. The floor of 1 keeps the wait positive.
        if (ui.machine.waitForKey(std::chrono::milliseconds(std::max(untilNextSecond, 1)))) return;
    }
}

KeyCode ReadKey(Ui& ui) {
    const platform::KeyEvent k = ui.machine.readKey();
    if (k == platform::paste::kStart) return key::kPasteStart;
    if (k == platform::paste::kEnd) return key::kPasteEnd;
    return k.ch != 0 ? CharKey(k.ch) : MapExtendedKey(k.ext);
}

namespace {
// Follows the paste markers; true when the key was one. Any key a paste
// cannot hold also ends it, should the end marker have been lost.
bool TrackPaste(Ui& ui, KeyCode code) {
    if (code == key::kPasteStart || code == key::kPasteEnd) {
        ui.pasting = code == key::kPasteStart;
        return true;
    }
    if (!IsPrintableKey(code)) ui.pasting = false;
    return false;
}
}  // namespace

// Keys typed ahead are not thrown away after an accepted key: over a
// network or on a busy machine the next keys often wait already, and a
// pasted text arrives all at once.
KeyCode ReadKeyCode(Ui& ui, const KeySet& accepted) {
    const KeySet allowed = accepted + ui.editKeys + ui.exitKeys;
    for (;;) {
        WaitForKey(ui);
        const KeyCode code = ReadKey(ui);
        if (TrackPaste(ui, code)) continue;
        if (allowed.contains(code)) return code;
        // During a paste, disallowed characters are dropped silently, instead of buzzing and
        // flushing away the rest of the pasted text.
        if (ui.pasting) continue;
        InvalidKeyBuzz(ui);
        FlushTypeahead(ui);
    }
}

std::string TimeText(const platform::DateTime& t) {
    char text[16];
    // Each field is reduced mod 100, so the text is always eight characters; that fits the buffer
    // and the clock written at column 73.
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.hour % 100, t.minute % 100, t.second % 100);
    return text;
}

void IdleStep(Ui& ui) {
    ui.screen.WriteText(TimeText(ui.machine.now()), 73, 1);
    if (ui.machine.lockState() != ui.shownLockState || ui.helpMode != ui.shownHelpMode)
        RefreshStatusBoxes(ui);
}

namespace {
struct StatusBox {
    int column;
    const char* label;
    std::uint8_t bit;  // 0 for the HELP box
};
// HELP at 45 is 6 wide (45 to 50), SCROLL is 8 (51 to 58), NUM is 5 (59 to 63), CAPS is 6 (64 to
// 69) and INSERT is 8 (70 to 77), so the boxes abut without overlapping.
constexpr StatusBox kStatusBoxes[] = {
    {45, "HELP", 0},
    {51, "SCROLL", platform::lock::kScroll},
    {59, "NUM", platform::lock::kNum},
    {64, "CAPS", platform::lock::kCaps},
    {70, "INSERT", platform::lock::kInsert},
};
constexpr int kStatusRow = 23;

void DrawStatusBox(Ui& ui, const StatusBox& box, bool on) {
    const std::string label = box.label;
    const int width = static_cast<int>(label.size()) + 2;
    if (on) {
        ui.screen.WriteText("\xB4", box.column, kStatusRow);
        ui.screen.WriteTextAttr(label, box.column + 1, kStatusRow, ui.settings.attributes.status);
        ui.screen.WriteText("\xC3", box.column + width - 1, kStatusRow);
    } else {
        // When off, the box's full width, frame included, is overwritten in the screen attribute.
        ui.screen.WriteTextAttr(std::string(static_cast<std::size_t>(width), '\xC4'), box.column,
                                kStatusRow, ui.settings.attributes.screen);
    }
}

void Play(Ui& ui, const std::vector<Tone>& tones, bool always) {
    if (!always && !ui.settings.soundOn) return;
    ui.machine.playTones(tones, always);
}
}  // namespace

void RefreshStatusBoxes(Ui& ui) {
    const std::uint8_t locks = ui.machine.lockState();
    for (const StatusBox& box : kStatusBoxes)
        DrawStatusBox(ui, box, box.bit == 0 ? ui.helpMode : (locks & box.bit) != 0);
    // Keeps ui.insertMode in step with the lock state that was just drawn.
    ui.insertMode = (locks & platform::lock::kInsert) != 0;
    // Recording what was drawn lets IdleStep skip the redraw until the lock state or help mode
    // changes.
    ui.shownLockState = locks;
    ui.shownHelpMode = ui.helpMode;
}

// Reads through TrackPaste, so a paste marker discarded here still updates ui.pasting.
void FlushTypeahead(Ui& ui) {
    while (ui.machine.keyWaiting()) TrackPaste(ui, ReadKey(ui));
}

void InvalidKeyBuzz(Ui& ui) { Play(ui, {{50, 100}}, true); }

void AlertBeep(Ui& ui) { Play(ui, {{800, 150}, {0, 25}, {800, 150}}, true); }

void ErrorSweep(Ui& ui) {
    std::vector<Tone> tones;
    // Two passes of 21 tones each, from 1000 to 3000 in steps of 100, make 42 tones.
    for (int pass = 0; pass < 2; ++pass)
        for (int hz = 1000; hz <= 3000; hz += 100) tones.push_back({hz, 5});
    Play(ui, tones, false);
}

void HelpOnSweep(Ui& ui) {
    std::vector<Tone> tones;
    for (int i = 1; i <= 15; ++i) tones.push_back({50 * i, 2 * i});
    Play(ui, tones, false);
}

void HelpOffSweep(Ui& ui) {
    std::vector<Tone> tones;
    for (int n = 10; n >= 1; --n) tones.push_back({50 * n, 5 * n});
    Play(ui, tones, false);
}

void BarDownChirp(Ui& ui) { Play(ui, {{2200, 5}, {1100, 5}, {2200, 5}}, false); }

void BarUpChirp(Ui& ui) { Play(ui, {{1200, 5}, {100, 5}, {2200, 5}}, false); }

}  // namespace quorvane::ui
