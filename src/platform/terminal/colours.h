// How a PC text attribute is shown on a terminal of a given colour depth.
#pragma once

#include <cstdint>

namespace quorvane::platform::terminal {

enum class ColourDepth : std::uint8_t {
    Direct,   // any RGB colour: the sixteen PC colours exactly
    Palette,  // the 256-colour palette: its entries nearest the PC colours
    Sixteen,  // all 16 foreground and 16 background colours
    Eight,    // bright foregrounds as bold, backgrounds folded to the dark eight
    Mono,     // no colours: reverse video for light backgrounds, bold for bright text
};

// colours: the terminal's colour count; direct: it takes RGB colours.
ColourDepth DepthFor(int colours, bool direct);

struct CellLook {
    // The colour in the depth's own terms: 0xRRGGBB for Direct, a palette
    // index for Palette, a terminal colour number for Sixteen and Eight,
    // -1 (the terminal's default) for Mono.
    int foreground = -1;
    int background = -1;
    bool bold = false;
    bool reverse = false;
    bool operator==(const CellLook&) const = default;
};

// The terminal colour number of PC colour 0..15 (terminals swap blue with
// red and cyan with brown/yellow).
int CursesColour(int pcColour);

// PC colour 0..15 as the PC shows it, 0xRRGGBB (brown is brown, not dark yellow).
int PcRgb(int pcColour);

// The entry of the 256-colour palette nearest PC colour 0..15, from the
// colour cube and the grey ramp (16..255), whose colours are fixed, unlike
// the first sixteen that each user sets.
int NearestPaletteEntry(int pcColour);

// The 0xRRGGBB of palette entry 16..255.
int PaletteRgb(int entry);

// Low nibble foreground, high nibble background; bit 7 is a bright
// background, never blinking.
CellLook LookFor(std::uint8_t attr, ColourDepth depth);

}  // namespace quorvane::platform::terminal
