// The tables of the key decoder: named keys to PC keys, Alt scan codes and
// the escape sequences of common terminals.
#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <utility>

#include "platform/key_decoder.h"

namespace quorvane::platform {

namespace {
using enum TermKey;

constexpr auto kPcKeys = [] {
    std::array<KeyEvent, kTermKeyCount> t{};
    auto ext = [&t](TermKey k, int code) { t[static_cast<std::size_t>(k)] = {0, static_cast<std::uint8_t>(code)}; };
    for (int n = 1; n <= 10; ++n) {
        ext(FunctionKey(n), 58 + n);       // F1..F10: 59..68
        ext(ShiftFunctionKey(n), 83 + n);  // 84..93
        ext(CtrlFunctionKey(n), 93 + n);   // 94..103
    }
    ext(F11, 133), ext(F12, 134), ext(ShiftF11, 135), ext(ShiftF12, 136);
    ext(CtrlF11, 137), ext(CtrlF12, 138);
    ext(Home, 71), ext(Up, 72), ext(PageUp, 73), ext(Left, 75), ext(Right, 77);
    ext(End, 79), ext(Down, 80), ext(PageDown, 81), ext(Insert, 82), ext(Delete, 83);
    ext(CtrlLeft, 115), ext(CtrlRight, 116), ext(CtrlEnd, 117), ext(CtrlPageDown, 118);
    ext(CtrlHome, 119), ext(CtrlPageUp, 132), ext(CtrlUp, 141), ext(CtrlDown, 145);
    ext(BackTab, 15);
    t[static_cast<std::size_t>(Backspace)] = {8, 0};
    t[static_cast<std::size_t>(Enter)] = {13, 0};
    return t;
}();

// Alt combinations of the PC keyboard: the scan code of the key. Letters
// are listed in lower case and stand for both cases.
constexpr std::pair<char, std::uint8_t> kAltScanCodes[] = {
    {'q', 16}, {'w', 17}, {'e', 18}, {'r', 19}, {'t', 20}, {'y', 21}, {'u', 22}, {'i', 23},
    {'o', 24}, {'p', 25}, {'[', 26}, {']', 27}, {'a', 30}, {'s', 31}, {'d', 32}, {'f', 33},
    {'g', 34}, {'h', 35}, {'j', 36}, {'k', 37}, {'l', 38}, {';', 39}, {'\'', 40}, {'`', 41},
    {'\\', 43}, {'z', 44}, {'x', 45}, {'c', 46}, {'v', 47}, {'b', 48}, {'n', 49}, {'m', 50},
    {',', 51}, {'.', 52}, {'/', 53}, {'1', 120}, {'2', 121}, {'3', 122}, {'4', 123},
    {'5', 124}, {'6', 125}, {'7', 126}, {'8', 127}, {'9', 128}, {'0', 129}, {'-', 130},
    {'=', 131}, {'\b', 14}, {'\x7f', 14}, {'\r', 28}, {'\n', 28},
};

constexpr KeySequence kSequences[] = {
    // Cursor keys, normal and application mode
    {"\x1b[A", Up}, {"\x1b[B", Down}, {"\x1b[C", Right}, {"\x1b[D", Left},
    {"\x1bOA", Up}, {"\x1bOB", Down}, {"\x1bOC", Right}, {"\x1bOD", Left},
    // Home and End: xterm, tmux and screen, rxvt, the Linux console
    {"\x1b[H", Home}, {"\x1b[F", End}, {"\x1bOH", Home}, {"\x1bOF", End},
    {"\x1b[1~", Home}, {"\x1b[4~", End}, {"\x1b[7~", Home}, {"\x1b[8~", End},
    {"\x1b[2~", Insert}, {"\x1b[3~", Delete}, {"\x1b[5~", PageUp}, {"\x1b[6~", PageDown},
    // Function keys: VT100 and xterm, VT220 and rxvt, the Linux console
    {"\x1bOP", F1}, {"\x1bOQ", F2}, {"\x1bOR", F3}, {"\x1bOS", F4},
    {"\x1b[11~", F1}, {"\x1b[12~", F2}, {"\x1b[13~", F3}, {"\x1b[14~", F4}, {"\x1b[15~", F5},
    {"\x1b[17~", F6}, {"\x1b[18~", F7}, {"\x1b[19~", F8}, {"\x1b[20~", F9}, {"\x1b[21~", F10},
    {"\x1b[23~", F11}, {"\x1b[24~", F12},
    {"\x1b[[A", F1}, {"\x1b[[B", F2}, {"\x1b[[C", F3}, {"\x1b[[D", F4}, {"\x1b[[E", F5},
    // Shift-Tab (the Linux console sends ESC Tab), keypad Enter
    {"\x1b[Z", BackTab}, {"\x1b\t", BackTab}, {"\x1bOM", Enter},
    // rxvt: Shift-arrows and Ctrl-arrows
    {"\x1b[a", Up}, {"\x1b[b", Down}, {"\x1b[c", Right}, {"\x1b[d", Left},
    {"\x1bOa", CtrlUp}, {"\x1bOb", CtrlDown}, {"\x1bOc", CtrlRight}, {"\x1bOd", CtrlLeft},
    // The Ctrl keys the program uses, in the modifier forms of xterm, older
    // xterms and rxvt (decoded by rule as well; listed so that the terminal
    // library can be taught them)
    {"\x1b[1;5D", CtrlLeft}, {"\x1b[1;5C", CtrlRight}, {"\x1b[1;5H", CtrlHome},
    {"\x1b[5D", CtrlLeft}, {"\x1b[5C", CtrlRight}, {"\x1b[5H", CtrlHome},
    {"\x1bO5D", CtrlLeft}, {"\x1bO5C", CtrlRight}, {"\x1bO5H", CtrlHome},
    {"\x1b[7^", CtrlHome}, {"\x1b[1^", CtrlHome},
};

constexpr std::pair<TermKey, TermKey> kCtrlOf[] = {
    {Home, CtrlHome}, {End, CtrlEnd}, {PageUp, CtrlPageUp}, {PageDown, CtrlPageDown},
    {Up, CtrlUp}, {Down, CtrlDown}, {Left, CtrlLeft}, {Right, CtrlRight},
};

// Keys that Shift leaves as they are, as the PC's grey keys do.
constexpr TermKey kShiftNeutral[] = {Home, End, PageUp, PageDown, Up, Down, Left, Right, Insert, Delete};

TermKey Lookup(std::string_view bytes) {
    for (const KeySequence& s : kSequences)
        if (s.bytes == bytes) return s.key;
    return Unknown;
}

bool IsFunctionKey(TermKey k) { return k >= F1 && k <= F12; }
int FunctionNumber(TermKey k) { return static_cast<int>(k) - static_cast<int>(F1) + 1; }

// xterm modifier parameter: 1 + (1 Shift, 2 Alt, 4 Ctrl, 8 Meta).
TermKey ApplyModifier(TermKey key, int modifier) {
    if (key == Unknown) return Unknown;
    switch (modifier) {
        case 1:
            return key;
        case 2:
            if (IsFunctionKey(key)) return ShiftFunctionKey(FunctionNumber(key));
            return std::ranges::find(kShiftNeutral, key) != std::end(kShiftNeutral) ? key : Unknown;
        case 5: {
            if (IsFunctionKey(key)) return CtrlFunctionKey(FunctionNumber(key));
            const auto* it = std::ranges::find(kCtrlOf, key, &std::pair<TermKey, TermKey>::first);
            return it != std::end(kCtrlOf) ? it->second : Unknown;
        }
        default:
            return Unknown;
    }
}

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

int ParseModifier(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc{} && end == text.data() + text.size() ? value : 0;
}
}  // namespace

KeyEvent PcKeyFor(TermKey key) { return kPcKeys[static_cast<std::size_t>(key)]; }

std::uint8_t AltScanCode(char32_t c) {
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    for (const auto& [ch, code] : kAltScanCodes)
        if (static_cast<char32_t>(ch) == c) return code;
    return 0;
}

std::span<const KeySequence> KnownKeySequences() { return kSequences; }

TermKey DecodeKeySequence(std::string_view s) {
    if (const TermKey k = Lookup(s); k != Unknown) return k;
    if (s.size() < 4 || s[0] != '\x1b' || (s[1] != '[' && s[1] != 'O')) return Unknown;
    const std::string_view intro = s.substr(0, 2);
    const char final = s.back();
    const std::string_view params = s.substr(2, s.size() - 3);

    // rxvt: ESC [ n ^ is Ctrl, ESC [ n $ Shift, ESC [ n @ Ctrl-Shift of ESC [ n ~.
    if (intro == "\x1b[" && (final == '^' || final == '$' || final == '@')) {
        const int modifier = final == '^' ? 5 : final == '$' ? 2 : 6;
        return ApplyModifier(Lookup(std::string(intro) + std::string(params) + "~"), modifier);
    }

    // xterm: CSI n ; m ~ and CSI 1 ; m X; older forms CSI m X and SS3 m X.
    std::string_view number, modifierText = params;
    if (const auto semi = params.find(';'); semi != std::string_view::npos) {
        number = params.substr(0, semi);
        modifierText = params.substr(semi + 1);
    } else if (!IsLetter(final)) {
        return Unknown;
    }
    const int modifier = ParseModifier(modifierText);
    if (modifier == 0) return Unknown;
    if (IsLetter(final)) {
        if (!number.empty() && number != "1") return Unknown;
        TermKey base = Lookup(std::string(intro) + final);
        if (base == Unknown) base = Lookup(std::string(intro == "\x1b[" ? "\x1bO" : "\x1b[") + final);
        return ApplyModifier(base, modifier);
    }
    return ApplyModifier(Lookup(std::string(intro) + std::string(number) + final), modifier);
}

std::optional<char> KeypadCharacter(std::string_view s) {
    // ESC O j..y: * + , - . / 0..9; ESC O X: =
    constexpr std::string_view kKeypad = "*+,-./0123456789";
    if (s.size() != 3 || s[0] != '\x1b' || s[1] != 'O') return std::nullopt;
    if (s[2] == 'X') return '=';
    if (s[2] >= 'j' && s[2] <= 'y') return kKeypad[static_cast<std::size_t>(s[2] - 'j')];
    return std::nullopt;
}

}  // namespace quorvane::platform
