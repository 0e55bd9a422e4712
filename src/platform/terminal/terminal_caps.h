// What the terminal can do, read from its terminfo entry: the strings the
// writer sends (without their padding delays), its colours and margins.
#pragma once

#include <string>

namespace quorvane::platform::terminal {

struct TerminalCaps {
    // Cursor movement; parameterised ones are terminfo templates. Empty: absent.
    std::string cup, hpa, vpa, cuf, cub, cuu, cud, cuf1, cub1, cuu1, cud1, cr;
    std::string clear, sgr0, bold, rev, setaf, setab;
    std::string civis, cnorm, cvvis, ss, se;  // ss/se: set and reset the cursor style
    std::string syncBegin, syncEnd;           // synchronized output; empty when unknown
    std::string rmam, smam;
    std::string ech;  // erase characters, with the background set when backColourErase
    bool backColourErase = false;
    bool autoMargin = false;
    bool newlineGlitch = false;  // the cursor waits at the last column after writing there
    int colours = 0;
    bool direct = false;  // takes RGB colours
};

// The capabilities of the terminal set up last (setupterm or newterm).
// colorTerm: the COLORTERM variable (may be nullptr); "truecolor" and
// "24bit" say the terminal takes RGB colours. noColor: the NO_COLOR
// variable (may be nullptr); any non-empty value asks for no colours, and
// the terminal is then used as a monochrome one.
TerminalCaps LoadTerminalCaps(const char* colorTerm, const char* noColor = nullptr);

// s without its padding delays ("$<5>").
std::string WithoutPadding(const std::string& s);

}  // namespace quorvane::platform::terminal
