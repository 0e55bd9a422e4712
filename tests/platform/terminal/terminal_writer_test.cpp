// The emulator's header first: the terminfo header defines capability
// names such as `bell` as macros.
#include "platform/terminal/emulated_terminal.h"
#include "platform/terminal/terminal_writer.h"

#include <curses.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <term.h>
#include <unistd.h>

#include <clocale>
#include <string>

#include "platform/cp437.h"

namespace quorvane::platform::terminal {
namespace {

using testing::EmulatedCell;
using testing::EmulatedTerminal;
using testing::Utf8Length;

// A terminal type, how the writer is told about it, and the depth it gets.
struct TerminalCase {
    const char* name;
    const char* term;
    const char* colorTerm;
    int forceColours;  // 0: as the entry says
    ColourDepth depth;
    const char* noColor = nullptr;  // the NO_COLOR variable
};

// Each case fixes the depth the writer must choose. COLORTERM=truecolor gives Direct, a 256-colour
// entry gives Palette, and forcing 16 colours gives Sixteen. The xterm and linux entries give
// Eight, and vt100 gives Mono.
const TerminalCase kTerminals[] = {
    {"direct", "xterm-256color", "truecolor", 0, ColourDepth::Direct},
    {"palette", "xterm-256color", nullptr, 0, ColourDepth::Palette},
    {"sixteen", "xterm-256color", nullptr, 16, ColourDepth::Sixteen},
    {"eight", "xterm", nullptr, 0, ColourDepth::Eight},
    {"linux", "linux", nullptr, 0, ColourDepth::Eight},
    {"tmux", "tmux-256color", nullptr, 0, ColourDepth::Palette},
    {"mono", "vt100", nullptr, 0, ColourDepth::Mono},
    // NO_COLOR with any value but the empty one: a colour terminal is used as
    // a monochrome one.
    {"no_color", "xterm-256color", "truecolor", 0, ColourDepth::Mono, "1"},
    {"no_color_empty", "xterm-256color", nullptr, 0, ColourDepth::Palette, ""},
};

// Lets gtest print a case by its name in failure messages.
void PrintTo(const TerminalCase& c, std::ostream* out) { *out << c.name; }

TerminalCaps CapsOf(const TerminalCase& c) {
    const int devnull = ::open("/dev/null", O_WRONLY);
    int status = 0;
    // The entry is loaded with /dev/null as its output, so no terminal is needed or touched.
    EXPECT_EQ(setupterm(c.term, devnull, &status), OK) << c.term;
    // The capabilities are read while this entry is current, before it is freed.
    TerminalCaps caps = LoadTerminalCaps(c.colorTerm, c.noColor);
    del_curterm(cur_term);
    // Clearing cur_term after freeing it makes the next setupterm start from nothing.
    cur_term = nullptr;
    ::close(devnull);
    // This overrides the entry's count; xterm-256color forced to 16 gives the Sixteen depth.
    if (c.forceColours != 0) caps.colours = c.forceColours;
    return caps;
}

// What the emulated terminal holds for a colour sent at the depth.
VTermColor Expected(int colour, ColourDepth depth, bool foreground) {
    VTermColor v{};
    // A negative colour stands for the terminal's default foreground or background.
    if (colour < 0) {
        v.type = foreground ? VTERM_COLOR_DEFAULT_FG : VTERM_COLOR_DEFAULT_BG;
    } else if (depth == ColourDepth::Direct) {
        // In Direct depth a colour is 0xRRGGBB split into bytes; 0xAA5500 gives red 170, green 85,
        // blue 0.
        vterm_color_rgb(&v, static_cast<uint8_t>(colour >> 16), static_cast<uint8_t>(colour >> 8),
                        static_cast<uint8_t>(colour));
    } else {
        // At every other depth the colour is already a palette index.
        vterm_color_indexed(&v, static_cast<uint8_t>(colour));
    }
    return v;
}

class WriterTest : public ::testing::TestWithParam<TerminalCase> {
protected:
    void SetUp() override { std::setlocale(LC_CTYPE, "C.UTF-8"); }

    // Every cell of the emulated screen as the frame says.
    void ExpectShows(const EmulatedTerminal& screen, const Cells& cells, ColourDepth depth, bool unicode = true) {
        int wrong = 0;
        for (int row = 0; row < kScreenRows; ++row)
            for (int column = 0; column < kScreenColumns; ++column) {
                const Cell cell = cells[static_cast<std::size_t>(row * kScreenColumns + column)];
                const EmulatedCell shown = screen.cell(row, column);
                const char32_t glyph = unicode ? cp437::kToUnicode[cell.ch] : static_cast<char32_t>(cp437::kToAscii[cell.ch]);
                const CellLook look = LookFor(cell.attr, depth);
                // Only a space counts as blank; for a blank the foreground and bold are not
                // checked.
                const bool blank = glyph == U' ';
                bool right = shown.ch == glyph && testing::SameColour(shown.bg, Expected(look.background, depth, false)) &&
                             shown.reverse == look.reverse;
                // A blank shows no foreground.
                if (!blank)
                    right = right && testing::SameColour(shown.fg, Expected(look.foreground, depth, true)) &&
                            shown.bold == look.bold;
                if (!right && ++wrong <= 5)
                    ADD_FAILURE() << "row " << row << " column " << column << ": byte " << int(cell.ch) << " attr "
                                  << std::hex << int(cell.attr) << std::dec << " shows U+" << std::hex
                                  << int(shown.ch) << std::dec << " fg type " << int(shown.fg.type) << " idx "
                                  << int(shown.fg.indexed.idx) << " bg type " << int(shown.bg.type) << " bold "
                                  << shown.bold << " reverse " << shown.reverse;
            }
        EXPECT_EQ(wrong, 0);
    }
};

// Every attribute with a glyph on it, and a frame of the same shape shifted.
Cells EveryColour(int shift) {
    // Attributes run through all 256 values in turn. One cell in seven is a space, and the others
    // get byte (i * 13 + shift) mod 256; for example, i = 1 with shift 0 gives attribute 1 and
    // byte 13.
    Cells cells{};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        cells[i].attr = static_cast<std::uint8_t>(i + static_cast<std::size_t>(shift));
        cells[i].ch = static_cast<std::uint8_t>(i % 7 == 0 ? ' ' : (i * 13 + static_cast<std::size_t>(shift)) % 256);
    }
    return cells;
}

// Sums the UTF-8 length of each changed cell's new glyph, the least an update must send: an ASCII
// letter counts 1, and a glyph above U+07FF counts 3.
std::size_t ChangedCellBytes(const Cells& before, const Cells& after) {
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < before.size(); ++i)
        if (before[i] != after[i]) bytes += static_cast<std::size_t>(Utf8Length(cp437::kToUnicode[after[i].ch]));
    return bytes;
}

TEST_P(WriterTest, EveryColourAndGlyphShowsAsTheFrameSays) {
    const TerminalCase& c = GetParam();
    // The second argument is true here and false in WriterGlyphTest, where only ASCII may be sent.
    TerminalWriter writer(CapsOf(c), true);
    // Every later check uses c.depth, so a wrong depth stops the test at once.
    ASSERT_EQ(writer.depth(), c.depth);
    EmulatedTerminal screen(kScreenRows, kScreenColumns);
    const Cells first = EveryColour(0);
    // Cursor positions in a frame are one-based, column first; the emulator reports them
    // zero-based, row first.
    screen.feed(writer.repaint(Frame{first, 1, 1, CursorShape::Hidden}, kScreenColumns, kScreenRows));
    ExpectShows(screen, first, c.depth);
    // A full-screen change on top, attributes carried over from the repaint.
    const Cells second = EveryColour(37);
    screen.feed(writer.update(Frame{second, 1, 1, CursorShape::Hidden}));
    ExpectShows(screen, second, c.depth);
}

TEST_P(WriterTest, TypingSendsAboutOneByteALetter) {
    const TerminalCase& c = GetParam();
    TerminalWriter writer(CapsOf(c), true);
    EmulatedTerminal screen(kScreenRows, kScreenColumns);
    Cells cells = EveryColour(0);
    // Row 2, columns 10 to 59, becomes a blank field on attribute 0x70 for the typing.
    for (int column = 10; column < 60; ++column) cells[2 * kScreenColumns + column] = Cell{' ', 0x70};
    // Frame cursor (11, 3) is emulator row 2, column 10: the field's first cell.
    screen.feed(writer.repaint(Frame{cells, 11, 3, CursorShape::Underline}, kScreenColumns, kScreenRows));
    const std::string text = "Debt Reduction Proposal for the Household";
    std::size_t sent = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        cells[2 * kScreenColumns + 10 + i] = Cell{static_cast<std::uint8_t>(text[i]), 0x70};
        // Each step adds one letter and moves the cursor one column right, as typing does.
        const std::string bytes = writer.update(Frame{cells, static_cast<int>(12 + i), 3, CursorShape::Underline});
        sent += bytes.size();
        screen.feed(bytes);
        EXPECT_EQ(screen.cursor().row, 2);
        EXPECT_EQ(screen.cursor().col, static_cast<int>(11 + i));
    }
    ExpectShows(screen, cells, c.depth);
    // The text has 41 letters, so at most 61 bytes may be sent. A letter must therefore go out
    // with hardly any cursor move or attribute change.
    EXPECT_LE(static_cast<double>(sent), 1.5 * static_cast<double>(text.size())) << sent << " bytes";
}

TEST_P(WriterTest, ChangesBetweenFramesShowAndCostLittle) {
    const TerminalCase& c = GetParam();
    TerminalWriter writer(CapsOf(c), true);
    EmulatedTerminal screen(kScreenRows, kScreenColumns);
    // A window of box lines and text over a blue screen, then another.
    auto window = [](int top, const std::string& title, std::uint8_t attr) {
        Cells cells{};
        for (Cell& cell : cells) cell = Cell{0xB0, 0x17};
        for (int row = top; row < top + 12; ++row)
            for (int column = 10; column < 70; ++column) {
                const bool edge = row == top || row == top + 11 || column == 10 || column == 69;
                const std::size_t at = static_cast<std::size_t>(row * kScreenColumns + column);
                cells[at] = Cell{static_cast<std::uint8_t>(edge ? 0xCD : ' '), attr};
                const std::size_t letter = static_cast<std::size_t>(column - 20);
                if (row == top + 5 && column >= 20 && letter < title.size())
                    cells[at].ch = static_cast<std::uint8_t>(title[letter]);
            }
        return cells;
    };
    Cells before = window(3, "Print Report", 0x1F);
    screen.feed(writer.repaint(Frame{before, 1, 1, CursorShape::Block}, kScreenColumns, kScreenRows));
    for (int step = 0; step < 4; ++step) {
        // Each step moves the window down two rows and alternates both the title and the
        // attribute, so glyphs and colours both change.
        const Cells after = window(5 + step * 2, step % 2 ? "Report Viewing" : "Destination", step % 2 ? 0x70 : 0x4E);
        // Frame cursor (12, 8) is emulator row 7, column 11.
        const std::string bytes = writer.update(Frame{after, 12, 8, CursorShape::Block});
        screen.feed(bytes);
        ExpectShows(screen, after, c.depth);
        EXPECT_EQ(screen.cursor().row, 7);
        EXPECT_EQ(screen.cursor().col, 11);
        // The cost is checked only at Palette and Direct depths: at most 30% above the bytes of
        // the changed glyphs.
        if (c.depth == ColourDepth::Palette || c.depth == ColourDepth::Direct) {
            EXPECT_LE(static_cast<double>(bytes.size()), 1.3 * static_cast<double>(ChangedCellBytes(before, after)))
                << "step " << step;
        }
        // The next budget is measured against the frame just sent.
        before = after;
    }
}

TEST_P(WriterTest, BlanksWhoseForegroundAloneChangesSendNothing) {
    const TerminalCase& c = GetParam();
    TerminalWriter writer(CapsOf(c), true);
    EmulatedTerminal screen(kScreenRows, kScreenColumns);
    Cells cells{};
    // Attributes 0x17 and 0x1E share background 1 and differ only in foreground, which a space
    // does not show.
    for (Cell& cell : cells) cell = Cell{' ', 0x17};
    screen.feed(writer.repaint(Frame{cells, 1, 1, CursorShape::Hidden}, kScreenColumns, kScreenRows));
    for (Cell& cell : cells) cell.attr = 0x1E;
    EXPECT_EQ(writer.update(Frame{cells, 1, 1, CursorShape::Hidden}), "");
    // Text written later on those blanks takes its own colours.
    for (int column = 0; column < 8; ++column) cells[static_cast<std::size_t>(3 * kScreenColumns + column * 9)].ch = 'x';
    screen.feed(writer.update(Frame{cells, 1, 1, CursorShape::Hidden}));
    ExpectShows(screen, cells, c.depth);
}

// A table whose column rules turn to blanks, one cell every few columns on
// many rows, as when a window opens over a table: each change is a move and
// a byte, the moves as short as the terminal allows.
TEST_P(WriterTest, ScatteredChangesShowAndMoveCheaply) {
    const TerminalCase& c = GetParam();
    TerminalWriter writer(CapsOf(c), true);
    EmulatedTerminal screen(kScreenRows, kScreenColumns);
    Cells cells{};
    for (Cell& cell : cells) cell = Cell{' ', 0x07};
    for (int row = 4; row < 20; ++row)
        for (int column = 2; column < kScreenColumns; column += 11) cells[static_cast<std::size_t>(row * kScreenColumns + column)].ch = 0xB3;
    screen.feed(writer.repaint(Frame{cells, 1, 1, CursorShape::Hidden}, kScreenColumns, kScreenRows));
    const Cells before = cells;
    for (int row = 4; row < 20; ++row)
        for (int column = 2; column < kScreenColumns; column += 11)
            cells[static_cast<std::size_t>(row * kScreenColumns + column)] = Cell{' ', static_cast<std::uint8_t>(row % 2 ? 0x07 : 0x0F)};
    // One letter sits next to the first rule on row 4, so a glyph change is mixed in with the
    // blanks.
    cells[static_cast<std::size_t>(4 * kScreenColumns + 3)].ch = 'a';
    const std::string bytes = writer.update(Frame{cells, 1, 1, CursorShape::Hidden});
    screen.feed(bytes);
    ExpectShows(screen, cells, c.depth);
    // Per row a move of at most 7 bytes to its first change, then at most
    // 5 bytes of move and 1 of text for each change: never an absolute move
    // for each cell nor attributes sent again for blanks alike.
    const std::size_t changes = ChangedCellBytes(before, cells);
    // Every new glyph is ASCII, so changes equals the number of changed cells. The bound allows 16
    // bytes of slack, then 7 for each of the 16 rows, then 6 for each changed cell.
    EXPECT_LE(bytes.size(), 16 + 16 * 7 + changes * 6) << ::testing::PrintToString(bytes);
}

TEST_P(WriterTest, ResizeRepaintsTheWholeTerminal) {
    const TerminalCase& c = GetParam();
    TerminalWriter writer(CapsOf(c), true);
    EmulatedTerminal screen(kScreenRows, kScreenColumns);
    const Cells cells = EveryColour(5);
    screen.feed(writer.repaint(Frame{cells, 1, 1, CursorShape::Hidden}, kScreenColumns, kScreenRows));
    // The emulator grows first, so the repaint at 100 x 30 must also clear the area outside the
    // frame.
    screen.resize(30, 100);
    screen.feed(writer.repaint(Frame{cells, 1, 1, CursorShape::Hidden}, 100, 30));
    ExpectShows(screen, cells, c.depth);
    // Columns right of the frame on its rows, and every column of the rows below it, must be
    // blank.
    for (int row = 0; row < 30; ++row)
        for (int column = row < kScreenRows ? kScreenColumns : 0; column < 100; ++column)
            ASSERT_EQ(screen.cell(row, column).ch, U' ') << row << ", " << column;
    // Too small: the message alone, then the frame back whole.
    screen.resize(10, 40);
    // The message replaces the frame, so the next repaint cannot lean on anything shown before it.
    screen.feed(writer.message({"too small"}, 40, 10));
    EXPECT_TRUE(screen.shows("too small"));
    screen.resize(kScreenRows, kScreenColumns);
    // After the message, the frame must come back whole through repaint alone.
    screen.feed(writer.repaint(Frame{cells, 1, 1, CursorShape::Hidden}, kScreenColumns, kScreenRows));
    ExpectShows(screen, cells, c.depth);
}

TEST_P(WriterTest, CursorShapesAndLeaving) {
    const TerminalCase& c = GetParam();
    const TerminalCaps caps = CapsOf(c);
    TerminalWriter writer(caps, true);
    EmulatedTerminal screen(kScreenRows, kScreenColumns);
    const Cells cells = EveryColour(0);
    // A terminal that cannot hide its cursor (vt100) shows it.
    const bool hides = !caps.civis.empty();
    screen.feed(writer.repaint(Frame{cells, 5, 6, CursorShape::Hidden}, kScreenColumns, kScreenRows));
    EXPECT_EQ(screen.cursorVisible(), !hides);
    screen.feed(writer.update(Frame{cells, 5, 6, CursorShape::Underline}));
    EXPECT_TRUE(screen.cursorVisible());
    // Frame cursor (5, 6) is emulator row 5, column 4.
    EXPECT_EQ(screen.cursor().row, 5);
    EXPECT_EQ(screen.cursor().col, 4);
    // The shape is checked only when the entry has ss; otherwise the shape is left as it was.
    if (!caps.ss.empty()) {
        EXPECT_EQ(screen.cursorShape(), VTERM_PROP_CURSORSHAPE_UNDERLINE);
    }
    screen.feed(writer.update(Frame{cells, 7, 8, CursorShape::Block}));
    if (!caps.ss.empty()) {
        EXPECT_EQ(screen.cursorShape(), VTERM_PROP_CURSORSHAPE_BLOCK);
    }
    EXPECT_EQ(screen.cursor().row, 7);
    screen.feed(writer.update(Frame{cells, 7, 8, CursorShape::Hidden}));
    EXPECT_EQ(screen.cursorVisible(), !hides);
    // Leaving shows the cursor and puts it at the start of the last frame row.
    screen.feed(writer.leave());
    EXPECT_TRUE(screen.cursorVisible());
    EXPECT_EQ(screen.cursor().row, kScreenRows - 1);
    EXPECT_EQ(screen.cursor().col, 0);
}

INSTANTIATE_TEST_SUITE_P(Terminals, WriterTest, ::testing::ValuesIn(kTerminals),
                         [](const ::testing::TestParamInfo<TerminalCase>& info) { return info.param.name; });

TEST(WriterGlyphTest, WithoutUnicodeTheAsciiStandInsShow) {
    std::setlocale(LC_CTYPE, "C.UTF-8");
    const int devnull = ::open("/dev/null", O_WRONLY);
    int status = 0;
    ASSERT_EQ(setupterm("xterm-256color", devnull, &status), OK);
    // The capabilities are read while the xterm-256color entry is current; false keeps the writer
    // to ASCII.
    TerminalWriter writer(LoadTerminalCaps(nullptr), false);
    del_curterm(cur_term);
    cur_term = nullptr;
    ::close(devnull);
    Cells cells{};
    // Byte i % 256 puts every byte on screen, and cell i of row 0 holds byte i.
    for (std::size_t i = 0; i < cells.size(); ++i) cells[i] = Cell{static_cast<std::uint8_t>(i % 256), 0x1E};
    const std::string bytes = writer.repaint(Frame{cells, 1, 1, CursorShape::Hidden}, kScreenColumns, kScreenRows);
    // ASSERT stops at the first byte outside ASCII instead of reporting them all.
    for (unsigned char b : bytes) ASSERT_LT(b, 0x80) << "a byte outside ASCII";
    EmulatedTerminal screen(kScreenRows, kScreenColumns);
    screen.feed(bytes);
    for (int column = 0; column < kScreenColumns; ++column)
        EXPECT_EQ(screen.cell(0, column).ch, static_cast<char32_t>(cp437::kToAscii[static_cast<std::size_t>(column)]));
}

TEST(WriterColourTest, DirectColourSendsThePcColoursExactly) {
    // Brown is brown, not dark yellow; the 256-colour palette gets its nearest entries.
    EXPECT_EQ(LookFor(0x06, ColourDepth::Direct).foreground, 0xAA5500);
    EXPECT_EQ(LookFor(0x60, ColourDepth::Direct).background, 0xAA5500);
    // NearestPaletteEntry takes a PC colour number, not an RGB value; each trailing comment gives
    // the colour of the entry chosen.
    EXPECT_EQ(NearestPaletteEntry(6), 130);    // #af5f00
    EXPECT_EQ(NearestPaletteEntry(7), 248);    // #a8a8a8
    EXPECT_EQ(NearestPaletteEntry(8), 240);    // #585858
    EXPECT_EQ(NearestPaletteEntry(15), 231);   // #ffffff
    EXPECT_EQ(NearestPaletteEntry(1), 19);     // #0000af
}

}  // namespace
}  // namespace quorvane::platform::terminal
