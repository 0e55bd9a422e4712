#include "platform/terminal/colours.h"

namespace quorvane::platform::terminal {

namespace {
// PC colours black, blue, green, cyan, red, magenta, brown, light grey.
constexpr int kCursesColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};
// Rough brightness of the 16 PC colours, to tell light backgrounds from dark.
constexpr int kBrightness[16] = {0, 1, 4, 5, 2, 3, 4, 8, 5, 6, 10, 11, 7, 8, 13, 15};
}  // namespace

ColourDepth DepthFor(int colours) {
    if (colours >= 16) return ColourDepth::Sixteen;
    if (colours >= 8) return ColourDepth::Eight;
    return ColourDepth::Mono;
}

int CursesColour(int pcColour) { return kCursesColour[pcColour & 7] + (pcColour & 8); }

CellLook LookFor(std::uint8_t attr, ColourDepth depth) {
    const int fg = attr & 0x0F;
    const int bg = (attr >> 4) & 0x0F;
    CellLook look;
    if (depth == ColourDepth::Sixteen) {
        look.foreground = CursesColour(fg);
        look.background = CursesColour(bg);
    } else if (depth == ColourDepth::Eight) {
        look.foreground = CursesColour(fg & 7);
        look.background = CursesColour(bg & 7);
        look.bold = fg >= 8;
    } else {
        look.reverse = kBrightness[bg] > kBrightness[fg];
        look.bold = fg >= 8 && !look.reverse;
    }
    return look;
}

}  // namespace quorvane::platform::terminal
