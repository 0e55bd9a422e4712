#include "platform/terminal/curses_keys.h"

#include <curses.h>
#include <term.h>

#include <algorithm>
#include <string>

namespace quorvane::platform::terminal {

namespace {
using enum TermKey;

struct CursesKey {
    int code;
    TermKey key;
};

// Keys of the vt220 and keypad families that stand for the PC's keys, and
// the shifted forms, which the PC's grey keys treat as unshifted.
constexpr CursesKey kStandardKeys[] = {
    {KEY_HOME, Home},           {KEY_FIND, Home},         {KEY_A1, Home},
    {KEY_SHOME, Home},          {KEY_END, End},           {KEY_SELECT, End},
    {KEY_C1, End},              {KEY_SEND, End},          {KEY_PPAGE, PageUp},
    {KEY_A3, PageUp},           {KEY_SPREVIOUS, PageUp},  {KEY_NPAGE, PageDown},
    {KEY_C3, PageDown},         {KEY_SNEXT, PageDown},    {KEY_UP, Up},
    {KEY_SR, Up},               {KEY_DOWN, Down},         {KEY_SF, Down},
    {KEY_LEFT, Left},           {KEY_SLEFT, Left},        {KEY_RIGHT, Right},
    {KEY_SRIGHT, Right},        {KEY_IC, Insert},         {KEY_SIC, Insert},
    {KEY_DC, Delete},           {KEY_SDC, Delete},        {KEY_BTAB, BackTab},
    {KEY_BACKSPACE, Backspace}, {KEY_ENTER, Enter},
};

// Extended terminfo capabilities (modifier 5 is Ctrl) and their keys.
struct ExtendedCap {
    const char* name;
    TermKey key;
};
constexpr ExtendedCap kExtendedCaps[] = {
    {"kLFT5", CtrlLeft}, {"kRIT5", CtrlRight}, {"kHOM5", CtrlHome}, {"kEND5", CtrlEnd},
    {"kUP5", CtrlUp},    {"kDN5", CtrlDown},   {"kPRV5", CtrlPageUp}, {"kNXT5", CtrlPageDown},
};

// Codes given to the sequences taught here; far above KEY_MAX and the
// codes curses hands out for extended capabilities.
constexpr int kFirstLearnedCode = KEY_MAX + 2048;
}  // namespace

TermKey StandardCursesKey(int code) {
    if (code >= KEY_F(1) && code <= KEY_F(36)) {
        // xterm numbers Shift-F1..F12 as F13..F24 and Ctrl-F1..F12 as F25..F36.
        const int n = code - KEY_F(0);
        if (n <= 12) return FunctionKey(n);
        if (n <= 24) return ShiftFunctionKey(n - 12);
        return CtrlFunctionKey(n - 24);
    }
    const auto* it = std::ranges::find(kStandardKeys, code, &CursesKey::code);
    return it != std::end(kStandardKeys) ? it->key : Unknown;
}

void CursesKeys::learn() {
    nextCode_ = kFirstLearnedCode;
    for (const ExtendedCap& cap : kExtendedCaps) {
        const char* sequence = tigetstr(cap.name);
        if (sequence != nullptr && sequence != reinterpret_cast<char*>(-1)) bind(sequence, cap.key);
    }
    for (const KeySequence& s : KnownKeySequences()) bind(std::string(s.bytes).c_str(), s.key);
}

void CursesKeys::bind(const char* sequence, TermKey key) {
    const int code = key_defined(sequence);
    if (code < 0) return;  // a prefix of other sequences or they of it: the decoder reads it raw
    if (code > 0) {
        // Already known to curses: a standard code keeps its meaning, an
        // extended code gets this one (unless an earlier binding set it).
        if (StandardCursesKey(code) == Unknown && keyFor(code) == Unknown) learned_.emplace_back(code, key);
        return;
    }
    if (define_key(sequence, nextCode_) == OK) learned_.emplace_back(nextCode_++, key);
}

TermKey CursesKeys::keyFor(int code) const {
    if (const TermKey k = StandardCursesKey(code); k != Unknown) return k;
    const auto it = std::ranges::find(learned_, code, &std::pair<int, TermKey>::first);
    return it != learned_.end() ? it->second : Unknown;
}

}  // namespace quorvane::platform::terminal
