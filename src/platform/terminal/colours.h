// How a PC text attribute is shown on a terminal of a given colour depth.
#pragma once

#include <cstdint>

namespace quorvane::platform::terminal {

enum class ColourDepth : std::uint8_t {
    Sixteen,  // all 16 foreground and 16 background colours
    Eight,    // bright foregrounds as bold, backgrounds folded to the dark eight
    Mono,     // no colours: reverse video for light backgrounds, bold for bright text
};

ColourDepth DepthFor(int colours);

struct CellLook {
    int foreground = -1;  // curses colour number; -1 without colours
    int background = -1;
    bool bold = false;
    bool reverse = false;
    bool operator==(const CellLook&) const = default;
};

// The curses colour number of PC colour 0..15 (curses swaps blue with red
// and cyan with brown/yellow).
int CursesColour(int pcColour);

// Low nibble foreground, high nibble background; bit 7 is a bright
// background, never blinking.
CellLook LookFor(std::uint8_t attr, ColourDepth depth);

}  // namespace quorvane::platform::terminal
