// Turns terminal input into the key events of the PC keyboard. The input is
// what the terminal library reads: characters, and keys it recognised by
// name. Escape sequences it did not recognise reach the decoder as plain
// characters and are decoded here from a table of the common terminal
// forms. A bracketed paste (ESC [ 200 ~ ... ESC [ 201 ~) is delivered
// between the paste markers, its printable characters only. Time is passed in, so that Esc followed quickly by a letter (the
// terminal's Alt-letter) can be told from Esc alone without a terminal.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace quorvane::platform {

// A key the terminal side recognised by name. F keys run in blocks of 12.
enum class TermKey : std::uint8_t {
    Unknown,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    ShiftF1, ShiftF2, ShiftF3, ShiftF4, ShiftF5, ShiftF6,
    ShiftF7, ShiftF8, ShiftF9, ShiftF10, ShiftF11, ShiftF12,
    CtrlF1, CtrlF2, CtrlF3, CtrlF4, CtrlF5, CtrlF6,
    CtrlF7, CtrlF8, CtrlF9, CtrlF10, CtrlF11, CtrlF12,
    Home, End, PageUp, PageDown, Up, Down, Left, Right, Insert, Delete,
    CtrlHome, CtrlEnd, CtrlPageUp, CtrlPageDown, CtrlUp, CtrlDown, CtrlLeft, CtrlRight,
    BackTab, Backspace, Enter,
};
inline constexpr int kTermKeyCount = static_cast<int>(TermKey::Enter) + 1;

// F key n (1..12), Shift-Fn and Ctrl-Fn.
constexpr TermKey FunctionKey(int n) {
    return static_cast<TermKey>(static_cast<int>(TermKey::F1) + n - 1);
}
constexpr TermKey ShiftFunctionKey(int n) {
    return static_cast<TermKey>(static_cast<int>(TermKey::ShiftF1) + n - 1);
}
constexpr TermKey CtrlFunctionKey(int n) {
    return static_cast<TermKey>(static_cast<int>(TermKey::CtrlF1) + n - 1);
}

// The PC key a named key stands for. Unknown gives character 0 with
// extended code 0, which the program refuses like any key it does not know.
KeyEvent PcKeyFor(TermKey key);

// The extended code of the PC Alt combination with a character (Alt-A is
// 30, Alt-C 46); 0 when the PC keyboard has no such combination.
std::uint8_t AltScanCode(char32_t c);

// An escape sequence of a common terminal (xterm, tmux, screen, rxvt, the
// Linux console) and the key it stands for.
struct KeySequence {
    std::string_view bytes;
    TermKey key;
};
std::span<const KeySequence> KnownKeySequences();

// The key a complete escape sequence stands for: the table above, plus the
// xterm modifier forms (ESC [ 1 ; 5 D) and the rxvt ones (ESC [ 7 ^) of
// its keys. Unknown for any other sequence.
TermKey DecodeKeySequence(std::string_view bytes);

// The character an application-mode keypad sequence types (ESC O p is 0,
// ESC O k is +); nothing for other sequences.
std::optional<char> KeypadCharacter(std::string_view bytes);

class KeyDecoder {
public:
    using Millis = std::int64_t;
    // How long an Esc waits for the rest of an Alt key or escape sequence.
    static constexpr Millis kEscapeWindow = 50;

    // One character read at time `now` (milliseconds on a steady clock).
    void feedChar(char32_t c, Millis now);
    // One key the terminal library recognised.
    void feedKey(TermKey key, Millis now);
    // Lets time pass: an Esc or sequence left waiting for kEscapeWindow is
    // delivered as it stands.
    void advance(Millis now);
    // Input ended: whatever waits is delivered now.
    void finish();

    bool hasKey() const { return !ready_.empty(); }
    // The next decoded key; {0, 0} when none is ready.
    KeyEvent takeKey();
    // When advance() next has something to deliver; nothing when no Esc waits.
    std::optional<Millis> deadline() const;

private:
    void feedPending(char32_t c, Millis now);
    void completeSequence();
    void expirePending();
    void emitChar(char32_t c);
    void emit(KeyEvent k);

    // Bytes of an Esc or escape sequence in progress: empty, "\x1b", or
    // "\x1b[" / "\x1bO" followed by parameter bytes. Capped in length;
    // overlong marks a sequence that ran past the cap.
    std::string pending_;
    bool overlong_ = false;
    Millis lastInput_ = 0;
    bool pasting_ = false;
    std::deque<KeyEvent> ready_;
};

}  // namespace quorvane::platform
