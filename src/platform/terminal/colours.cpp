/*
 * Maps a PC text attribute byte (foreground in the low four bits, background in the high four) to
 * a terminal cell look, chosen by the colour depth the terminal offers. DepthFor picks the depth
 * from the colour count and direct-colour support. LookFor then yields exact RGB, the nearest
 * entry of the 256-colour palette by squared RGB distance, curses colour numbers for 16 or 8
 * colours (bold for bright foregrounds on 8), or, on monochrome, reverse video and bold from a
 * brightness table.
 */
#include "platform/terminal/colours.h"

#include <initializer_list>

namespace quorvane::platform::terminal {

namespace {
// PC colours black, blue, green, cyan, red, magenta, brown, light grey.
constexpr int kCursesColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};
// Rough brightness of the 16 PC colours, to tell light backgrounds from dark.
constexpr int kBrightness[16] = {0, 1, 4, 5, 2, 3, 4, 8, 5, 6, 10, 11, 7, 8, 13, 15};
// The colour text-mode adapters show for each PC colour.
constexpr int kPcRgb[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
                            0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
// The levels of the 6 x 6 x 6 colour cube at entries 16..231.
constexpr int kCubeLevel[6] = {0, 95, 135, 175, 215, 255};

int Channel(int rgb, int shift) { return (rgb >> shift) & 0xFF; }

int Distance(int a, int b) {
    int sum = 0;
    for (int shift : {16, 8, 0}) {
        const int d = Channel(a, shift) - Channel(b, shift);
        sum += d * d;
    }
    return sum;
}
}  // namespace

ColourDepth DepthFor(int colours, bool direct) {
    // Direct colour is used only when at least 8 colours are reported.
    if (colours >= 8 && direct) return ColourDepth::Direct;
    if (colours >= 256) return ColourDepth::Palette;
    if (colours >= 16) return ColourDepth::Sixteen;
    if (colours >= 8) return ColourDepth::Eight;
    return ColourDepth::Mono;
}

// PC and curses order red and blue the other way round; the bright bit is kept. For example, PC 12
// (light red) maps to 1 + 8 = 9.
int CursesColour(int pcColour) { return kCursesColour[pcColour & 7] + (pcColour & 8); }

int PcRgb(int pcColour) { return kPcRgb[pcColour & 15]; }

int PaletteRgb(int entry) {
    // Entries 232..255 are greys from 8 to 238 in steps of 10. Below that, entry 196 is cube index
    // 180, which gives levels (5, 0, 0), that is 0xFF0000.
    if (entry >= 232) {
        const int grey = 8 + 10 * (entry - 232);
        return grey << 16 | grey << 8 | grey;
    }
    const int cube = entry - 16;
    return kCubeLevel[cube / 36] << 16 | kCubeLevel[cube / 6 % 6] << 8 | kCubeLevel[cube % 6];
}

int NearestPaletteEntry(int pcColour) {
    const int want = PcRgb(pcColour);
    int best = 16;
    // Only entries 16..255, whose colours PaletteRgb computes, are searched. The strict comparison
    // keeps the lower entry on a tie. For example, PC red 0xAA0000 maps to entry 124, 0xAF0000.
    for (int entry = 17; entry < 256; ++entry)
        if (Distance(PaletteRgb(entry), want) < Distance(PaletteRgb(best), want)) best = entry;
    return best;
}

CellLook LookFor(std::uint8_t attr, ColourDepth depth) {
    const int fg = attr & 0x0F;
    const int bg = (attr >> 4) & 0x0F;
    CellLook look;
    switch (depth) {
    case ColourDepth::Direct:
        look.foreground = PcRgb(fg);
        look.background = PcRgb(bg);
        break;
    case ColourDepth::Palette:
        look.foreground = NearestPaletteEntry(fg);
        look.background = NearestPaletteEntry(bg);
        break;
    case ColourDepth::Sixteen:
        look.foreground = CursesColour(fg);
        look.background = CursesColour(bg);
        break;
    case ColourDepth::Eight:
        look.foreground = CursesColour(fg & 7);
        look.background = CursesColour(bg & 7);
        // Only the foreground shows brightness, as bold; a bright background loses its brightness.
        look.bold = fg >= 8;
        break;
    case ColourDepth::Mono:
        // Black on light grey (0x70) has background brightness 8 against 0, so it is shown
        // reversed.
        look.reverse = kBrightness[bg] > kBrightness[fg];
        look.bold = fg >= 8 && !look.reverse;
        break;
    }
    return look;
}

}  // namespace quorvane::platform::terminal
