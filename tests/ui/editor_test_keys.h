// Helpers for driving editors, menus and the date field with key scripts.
//
// Keys are written as a string: plain characters stand for themselves,
// names in angle brackets for the other keys ("<Ins>12<Left>\r"). Each key
// is followed by a short pause, as a person types, so that the typeahead
// flush after every accepted key does not swallow the next one, and so that
// every wait presents a frame that the test can look at afterwards.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scripted_platform.h"
#include "ui/ui.h"

namespace quorvane::ui::testing {

using platform::Char;
using platform::Extended;
namespace scan = platform::scan;

// Keeps every presented frame.
class RecordingPlatform : public platform::ScriptedPlatform {
public:
    void present(const platform::Frame& frame) override {
        ScriptedPlatform::present(frame);
        frames.push_back(frame.cells);
    }
    // True when some presented frame held `text` on `row`.
    bool WasShown(std::string_view text, int row) const {
        for (const auto& cells : frames) {
            std::string line;
            for (int c = 0; c < platform::kScreenColumns; ++c)
                line.push_back(static_cast<char>(cells[static_cast<std::size_t>((row - 1) * 80 + c)].ch));
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }
    std::vector<platform::Cells> frames;
};

inline platform::KeyEvent NamedKey(const std::string& name) {
    static const std::map<std::string, platform::KeyEvent> keys = {
        {"Ins", Extended(scan::kIns)},         {"Del", Extended(scan::kDel)},
        {"Home", Extended(scan::kHome)},       {"End", Extended(scan::kEnd)},
        {"Left", Extended(scan::kLeft)},       {"Right", Extended(scan::kRight)},
        {"Up", Extended(scan::kUp)},           {"Down", Extended(scan::kDown)},
        {"PgUp", Extended(scan::kPgUp)},       {"PgDn", Extended(scan::kPgDn)},
        {"CtrlHome", Extended(scan::kCtrlHome)}, {"CtrlLeft", Extended(scan::kCtrlLeft)},
        {"CtrlRight", Extended(scan::kCtrlRight)}, {"ShiftTab", Extended(scan::kShiftTab)},
        {"F1", Extended(scan::kF1)},           {"F2", Extended(scan::kF2)},
        {"F3", Extended(scan::kF3)},           {"F4", Extended(scan::kF4)},
        {"F5", Extended(scan::kF5)},           {"F7", Extended(scan::kF7)},
        {"F8", Extended(scan::kF8)},           {"F10", Extended(scan::kF10)},
        {"AltC", Extended(scan::kAltC)},       {"AltA", Extended(scan::kAltA)},
        {"BS", Char('\b')},
        {"Tab", Char('\t')},                   {"Esc", Char('\x1B')},
        {"Enter", Char('\r')},
    };
    const auto it = keys.find(name);
    if (it == keys.end()) ADD_FAILURE() << "unknown key name " << name;
    return it == keys.end() ? platform::KeyEvent{} : it->second;
}

inline void Script(platform::ScriptedPlatform& machine, std::string_view keys) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == '<') {
            const std::size_t close = keys.find('>', i);
            machine.key(NamedKey(std::string(keys.substr(i + 1, close - i - 1))));
            i = close;
        } else {
            machine.key(Char(keys[i]));
        }
        if (i + 1 < keys.size()) machine.pause(std::chrono::milliseconds(1));
    }
}

inline bool IsBuzz(const platform::RecordedSound& s) {
    return s.tones.size() == 1 && s.tones[0].hertz == 50 && s.tones[0].milliseconds == 100;
}
inline bool IsAlertBeep(const platform::RecordedSound& s) {
    return s.tones.size() == 3 && s.tones[0].hertz == 800 && s.tones[1].hertz == 0;
}
inline bool IsErrorSweep(const platform::RecordedSound& s) { return s.tones.size() == 42; }

template <typename Pred>
int CountSounds(const platform::ScriptedPlatform& machine, Pred pred) {
    int n = 0;
    for (const auto& s : machine.sounds()) n += pred(s) ? 1 : 0;
    return n;
}

class EditorTest : public ::testing::Test {
protected:
    RecordingPlatform machine;
    Ui ui{machine};

    std::string Text(int column, int row, int count) const {
        return ui.screen.rowText(row).substr(static_cast<std::size_t>(column - 1),
                                             static_cast<std::size_t>(count));
    }
    // The attribute of a cell in the last frame presented (while the last key
    // of the script was awaited).
    std::uint8_t ShownAttr(int column, int row) const { return machine.attrAt(column, row); }
    int Buzzes() const { return CountSounds(machine, IsBuzz); }
};

}  // namespace quorvane::ui::testing
