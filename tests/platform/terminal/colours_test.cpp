#include "platform/terminal/colours.h"

#include <gtest/gtest.h>

namespace quorvane::platform::terminal {
namespace {

struct LookCase {
    std::uint8_t attr;
    ColourDepth depth;
    CellLook expected;
};

const char* Name(ColourDepth d) {
    return d == ColourDepth::Sixteen ? "16 colours" : d == ColourDepth::Eight ? "8 colours" : "mono";
}

TEST(ColoursTest, PcColoursToCursesColours) {
    // PC: black blue green cyan red magenta brown grey; curses: black red green yellow blue magenta cyan white.
    const int expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
    for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(CursesColour(pc), expected[pc]) << "PC colour " << pc;
}

TEST(ColoursTest, DepthFromColourCount) {
    EXPECT_EQ(DepthFor(256, true), ColourDepth::Direct);
    EXPECT_EQ(DepthFor(8, true), ColourDepth::Direct);
    EXPECT_EQ(DepthFor(256, false), ColourDepth::Palette);
    EXPECT_EQ(DepthFor(16, false), ColourDepth::Sixteen);
    EXPECT_EQ(DepthFor(8, false), ColourDepth::Eight);
    EXPECT_EQ(DepthFor(0, false), ColourDepth::Mono);
    EXPECT_EQ(DepthFor(-1, true), ColourDepth::Mono);
}

TEST(ColoursTest, Looks) {
    const LookCase cases[] = {
        // Sixteen colours: every colour as it is, bright backgrounds included.
        {0x07, ColourDepth::Sixteen, {7, 0, false, false}},
        {0x1F, ColourDepth::Sixteen, {15, 4, false, false}},
        {0x4E, ColourDepth::Sixteen, {11, 1, false, false}},
        {0xF0, ColourDepth::Sixteen, {0, 15, false, false}},
        {0x9C, ColourDepth::Sixteen, {9, 12, false, false}},
        // Eight colours: bright foreground as bold, background folded.
        {0x1F, ColourDepth::Eight, {7, 4, true, false}},
        {0x70, ColourDepth::Eight, {0, 7, false, false}},
        {0xF0, ColourDepth::Eight, {0, 7, false, false}},
        {0x8E, ColourDepth::Eight, {3, 0, true, false}},
        // Monochrome: reverse video for light backgrounds, bold for bright text.
        {0x07, ColourDepth::Mono, {-1, -1, false, false}},
        {0x0F, ColourDepth::Mono, {-1, -1, true, false}},
        {0x70, ColourDepth::Mono, {-1, -1, false, true}},
        {0x1F, ColourDepth::Mono, {-1, -1, true, false}},
        {0x3F, ColourDepth::Mono, {-1, -1, true, false}},
        {0x30, ColourDepth::Mono, {-1, -1, false, true}},
        {0xF1, ColourDepth::Mono, {-1, -1, false, true}},
    };
    for (const auto& c : cases) {
        const CellLook look = LookFor(c.attr, c.depth);
        EXPECT_EQ(look, c.expected) << "attribute " << std::hex << int(c.attr) << " on " << Name(c.depth)
                                    << ": fg " << std::dec << look.foreground << " bg " << look.background
                                    << " bold " << look.bold << " reverse " << look.reverse;
    }
}

TEST(ColoursTest, MonoNeverCombinesBoldWithReverse) {
    // Bold marks bright text on a dark background only; in reverse video it
    // would brighten the background instead.
    for (int attr = 0; attr < 256; ++attr) {
        const CellLook look = LookFor(static_cast<std::uint8_t>(attr), ColourDepth::Mono);
        EXPECT_FALSE(look.bold && look.reverse) << attr;
    }
}

}  // namespace
}  // namespace quorvane::platform::terminal
