/*
 * Fills TerminalCaps from the terminfo entry set up last; setupterm or newterm must come first.
 * Each string capability has its padding stripped. The colour count comes from "colors". Direct
 * colour needs the RGB capability or COLORTERM, and an ANSI cursor-addressing string; NO_COLOR
 * then overrides both. Synchronized output comes from the Sync capability or, for ANSI terminals,
 * DEC mode 2026.
 */
#include "platform/terminal/terminal_caps.h"

#include <curses.h>
#include <term.h>

#include <cstring>

namespace quorvane::platform::terminal {

namespace {
std::string String(const char* name) {
    const char* s = tigetstr(name);
    // tigetstr gives null for an absent capability and (char*)-1 for a name that is not a string
    // capability; both become the empty string, which TerminalCaps reads as absent.
    if (s == nullptr || s == reinterpret_cast<char*>(-1)) return {};
    return WithoutPadding(s);
}

// tigetflag gives -1 for a name that is not a boolean and 0 when absent, so only a positive result
// counts.
bool Flag(const char* name) { return tigetflag(name) > 0; }

// A terminal whose cursor addressing is an ANSI control sequence takes the
// DEC private modes; one that does not know a mode ignores it.
bool TakesPrivateModes(const std::string& cup) { return cup.rfind("\x1b[", 0) == 0; }
}  // namespace

// "ab$<5>c" becomes "abc". A "$<" with no later '>' is kept as it stands, as is a lone '$'.
std::string WithoutPadding(const std::string& s) {
    std::string text;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '$' && i + 1 < s.size() && s[i + 1] == '<') {
            const auto close = s.find('>', i);
            if (close != std::string::npos) {
                // The loop's ++i then steps past the '>'.
                i = close;
                continue;
            }
        }
        text.push_back(s[i]);
    }
    return text;
}

TerminalCaps LoadTerminalCaps(const char* colorTerm, const char* noColor) {
    TerminalCaps caps;
    caps.cup = String("cup");
    caps.hpa = String("hpa");
    caps.vpa = String("vpa");
    caps.cuf = String("cuf");
    caps.cub = String("cub");
    caps.cuu = String("cuu");
    caps.cud = String("cud");
    caps.cuf1 = String("cuf1");
    caps.cub1 = String("cub1");
    caps.cuu1 = String("cuu1");
    caps.cud1 = String("cud1");
    caps.cr = String("cr");
    caps.clear = String("clear");
    caps.sgr0 = String("sgr0");
    caps.bold = String("bold");
    caps.rev = String("rev");
    caps.setaf = String("setaf");
    caps.setab = String("setab");
    caps.civis = String("civis");
    caps.cnorm = String("cnorm");
    caps.cvvis = String("cvvis");
    caps.ss = String("Ss");
    caps.se = String("Se");
    caps.rmam = String("rmam");
    caps.smam = String("smam");
    caps.ech = String("ech");
    caps.backColourErase = Flag("bce");
    caps.autoMargin = Flag("am");
    caps.newlineGlitch = Flag("xenl");
    caps.colours = tigetnum("colors");
    // The RGB capability may be boolean or numeric; either form counts.
    const bool rgbFlag = Flag("RGB") || tigetnum("RGB") > 0;
    const bool rgbEnv = colorTerm != nullptr &&
                        (std::strcmp(colorTerm, "truecolor") == 0 || std::strcmp(colorTerm, "24bit") == 0);
    // Even with COLORTERM=truecolor, a terminal whose cup is not an ANSI sequence gets no RGB
    // colours.
    caps.direct = (rgbFlag || rgbEnv) && TakesPrivateModes(caps.cup);
    // An empty NO_COLOR leaves colours as they are.
    if (noColor != nullptr && *noColor != '\0') {
        caps.colours = 0;
        caps.direct = false;
    }
    if (const std::string sync = String("Sync"); !sync.empty()) {
        caps.syncBegin = tiparm(sync.c_str(), 1);
        caps.syncEnd = tiparm(sync.c_str(), 2);
    } else if (TakesPrivateModes(caps.cup)) {
        caps.syncBegin = "\x1b[?2026h";
        caps.syncEnd = "\x1b[?2026l";
    }
    return caps;
}

}  // namespace quorvane::platform::terminal
