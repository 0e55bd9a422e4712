/*
 * Tests the screen attribute entry form through the shared configuration screen fixture. Keys are
 * scripted, RunScreenAttributeSelection runs against the fixture's context, and the checks read
 * the live screen through Text, the recorded frames, and the saved configuration record. The form
 * holds nine attribute values, a chart of numbered attribute samples that F3 pages, built-in sets
 * on F4 and F5, and a sample shown with F2. Typed values take effect only when the form is left
 * with Esc.
 */
#include <gtest/gtest.h>

#include "config/configuration_screens.h"
#include "config/screen_attributes.h"
#include "configuration_screen_fixture.h"

namespace quorvane::config {
namespace {

using testing::ConfigurationScreenTest;

class ScreenAttributeSelectionTest : public ConfigurationScreenTest {
protected:
    // Keys are queued first, because the form reads them from the machine the context shares.
    void Run(std::string_view keys) {
        Keys(keys);
        RunScreenAttributeSelection(context);
    }

    // The first frame presented that showed `text` on `row`.
    const platform::Cells* FrameShowing(std::string_view text, int row) const {
        // Frames are searched in the order they were presented, so the earliest match wins.
        for (const auto& cells : machine.frames) {
            std::string line;
            for (int c = 0; c < ui::kColumns; ++c)
                line.push_back(static_cast<char>(cells[static_cast<std::size_t>((row - 1) * 80 + c)].ch));
            if (line.find(text) != std::string::npos) return &cells;
        }
        return nullptr;
    }

    static std::uint8_t AttrIn(const platform::Cells& cells, int column, int row) {
        // Turns the 1-based column and row into a cell index, 80 cells to a row: column 40, row 5
        // is cell 359.
        return cells[static_cast<std::size_t>((row - 1) * 80 + column - 1)].attr;
    }
};

TEST_F(ScreenAttributeSelectionTest, OpensWithTheLabelsValuesKeysAndTheFirstChartPage) {
    Run("\x1B");
    EXPECT_TRUE(machine.WasShown("Screen Attribute Entry", 2));
    EXPECT_TRUE(machine.WasShown(" Screen Attribute    : 7  ", 4));
    EXPECT_TRUE(machine.WasShown(" Menu Highlight Attr : 112", 18));
    EXPECT_TRUE(machine.WasShown(" Status Attribute    : 15 ", 20));
    EXPECT_TRUE(machine.WasShown("F1=HELP   F2=SHOW COLOR   F3=OTHER COLORS   F4=DEFAULT MONO   F5=DEFAULT COLOR", 25));
    EXPECT_TRUE(machine.WasShown("Enter the color attribute desired for the screen.", 24));
    // The chart heading gives units 0 to 9, four columns apart, starting at column 41.
    EXPECT_EQ(Text(41, 4, 37), "0   1   2   3   4   5   6   7   8   9");
    // Row labels are tens: 10 on row 6 and 120 on row 17, so row r starts at attribute 10 × (r −
    // 5).
    EXPECT_EQ(Text(35, 6, 3), " 10");
    EXPECT_EQ(Text(35, 17, 3), "120");
    const platform::Cells* opened = FrameShowing("Screen Attribute Entry", 2);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(AttrIn(*opened, 40, 5), 0);
    EXPECT_EQ(AttrIn(*opened, 64, 9), 46);  // attribute 46: row 5 + 4, column 40 + 4 x 6
    // Row 17 starts at 120, and column 68 is (68 − 40) / 4 = 7 places on, so attribute 127.
    EXPECT_EQ(AttrIn(*opened, 68, 17), 127);
    EXPECT_EQ(AttrIn(*opened, 35, 6), 7);  // the labels in the Screen attribute
}

TEST_F(ScreenAttributeSelectionTest, AValueAbove255IsQuietlyRestored) {
    Run("300\r\x1B");
    // An empty AttributeSet is the starting set: the out-of-range value is dropped and the old
    // value kept.
    EXPECT_EQ(ui.settings.attributes, ui::AttributeSet{});
    // The field shows 7 again, left-aligned in its three columns.
    EXPECT_EQ(Text(25, 4, 3), "7  ");
    EXPECT_TRUE(machine.sounds().empty());  // no buzz, no message window
    // The saved record still holds the unchanged starting values.
    EXPECT_EQ(SavedRecord().attributes(), kMonochromeAttributes);
}

TEST_F(ScreenAttributeSelectionTest, ATypedValueIsAppliedOnlyOnEsc) {
    // One <Down> moves to the Field attribute; Enter takes 30 and Esc applies and saves it.
    Run("<Down>30\r\x1B");
    EXPECT_EQ(ui.settings.attributes.field, 30);
    EXPECT_EQ(SavedRecord().bytes[21], 30);  // the Field attribute word
    // While the form was up, the frame kept the old Screen attribute.
    const platform::Cells* opened = FrameShowing("Screen Attribute Entry", 2);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(AttrIn(*opened, 1, 3), 7);
}

struct SetCase {
    const char* name;
    const char* keys;
    ui::AttributeSet expected;
    std::array<std::uint8_t, 9> recordOrder;  // help, status, screen, menu normal, menu highlight, error, edit, FKey, field
};

class BuiltInSetTest : public ScreenAttributeSelectionTest, public ::testing::WithParamInterface<SetCase> {};

TEST_P(BuiltInSetTest, IsAppliedSavedAndPaintsEveryCell) {
    // Values distinct from every built-in set, so any value a set failed to replace would show.
    ui.settings.attributes = ui::AttributeSet{.help = 1, .status = 2, .screen = 3, .menuNormal = 4,
                                              .menuHighlight = 5, .error = 6, .edit = 8, .fkey = 9, .field = 10};
    // Text written before the run checks that the repaint changes attributes and not characters.
    ui.screen.WriteText("left alone", 1, 1);
    Run(GetParam().keys);
    EXPECT_EQ(ui.settings.attributes, GetParam().expected);
    const ConfigRecord saved = SavedRecord();
    EXPECT_EQ(saved.attributes(), GetParam().recordOrder);
    const std::uint8_t screen = GetParam().expected.screen;
    // Every one of the 80 × 25 cells must take the new Screen attribute.
    for (int row = 1; row <= ui::kRows; ++row)
        for (int column = 1; column <= ui::kColumns; ++column)
            ASSERT_EQ(ui.screen.at(column, row).attr, screen) << column << "," << row;
    EXPECT_EQ(Text(1, 1, 10), "left alone");
    // Row 25, the function key line, is blank once the form is left.
    EXPECT_EQ(Text(1, 25, 80), std::string(80, ' '));
}

// In ColourThenOneTyped, three <Down> from the first field reach Help, and its typed 100 is set
// after F5, so it replaces that one value of the colour set.
INSTANTIATE_TEST_SUITE_P(
    Sets, BuiltInSetTest,
    ::testing::Values(
        SetCase{"DefaultMono", "<F4>\x1B",
                ui::AttributeSet{.help = 112, .status = 15, .screen = 7, .menuNormal = 15, .menuHighlight = 112,
                                 .error = 112, .edit = 112, .fkey = 15, .field = 7},
                {112, 15, 7, 15, 112, 112, 112, 15, 7}},
        SetCase{"DefaultColour", "<F5>\x1B",
                ui::AttributeSet{.help = 46, .status = 30, .screen = 23, .menuNormal = 48, .menuHighlight = 78,
                                 .error = 64, .edit = 121, .fkey = 26, .field = 27},
                {46, 30, 23, 48, 78, 64, 121, 26, 27}},
        SetCase{"ColourThenOneTyped", "<F5><Down><Down><Down>100\r\x1B",
                ui::AttributeSet{.help = 100, .status = 30, .screen = 23, .menuNormal = 48, .menuHighlight = 78,
                                 .error = 64, .edit = 121, .fkey = 26, .field = 27},
                {100, 30, 23, 48, 78, 64, 121, 26, 27}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreenAttributeSelectionTest, F5RewritesTheNineValuesOnTheForm) {
    Run("<F5>\x1B");
    // F5 also rewrites the displayed values: 23, 121 and 30 are the colour set's Screen, Edit and
    // Status.
    EXPECT_TRUE(machine.WasShown(" Screen Attribute    : 23 ", 4));
    EXPECT_TRUE(machine.WasShown(" Edit Attribute      : 121", 8));
    EXPECT_TRUE(machine.WasShown(" Status Attribute    : 30 ", 20));
}

TEST_F(ScreenAttributeSelectionTest, F3ShowsTheSecondPageAndTwiceTheFirstAgain) {
    Run("<F3>\x1B");
    // The second page's labels run from 120 on row 5 to 250 on row 18.
    EXPECT_EQ(Text(35, 5, 3), "120");
    EXPECT_EQ(Text(35, 18, 3), "250");
    const platform::Cells* second = FrameShowing("130", 6);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(AttrIn(*second, 72, 5), 128);  // row 120 holds only 128 and 129
    EXPECT_EQ(AttrIn(*second, 76, 5), 129);
    // Column 40 of the 120 row would be attribute 120, which this page does not draw, so it keeps
    // the Screen attribute 7.
    EXPECT_EQ(AttrIn(*second, 40, 5), 7);
    // Row 18 starts at 250, and column 60 is five places on: attribute 255, the last one.
    EXPECT_EQ(AttrIn(*second, 60, 18), 255);

    machine.frames.clear();
    // F3 twice returns to the first page.
    Run("<F3><F3>\x1B");
    EXPECT_EQ(Text(35, 5, 45), std::string(2, ' ') + std::string(3, ' ') + "XX  XX  XX  XX  XX  XX  XX  XX  XX  XX  ");
    EXPECT_EQ(Text(35, 6, 3), " 10");
    // The first page ends on row 17, so row 18 is blank.
    EXPECT_EQ(Text(35, 18, 45), std::string(45, ' '));
}

TEST_F(ScreenAttributeSelectionTest, F2OnItem6With64ShowsTheSampleInBlackOnRed) {
    // Five <Down> reach item 6, the Error attribute; 64 is typed, F2 shows the sample, a space
    // dismisses it and Esc leaves.
    Run("<Down><Down><Down><Down><Down>64<Del><F2> \x1B");
    const platform::Cells* sample = FrameShowing("This is attribute 64.", 20);
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(AttrIn(*sample, 40, 19), 64);
    EXPECT_EQ(AttrIn(*sample, 45, 20), 64);
    EXPECT_EQ(AttrIn(*sample, 78, 21), 64);
    // The function key line, row 25, is blank while the sample is shown.
    for (int column = 1; column <= ui::kColumns; ++column)
        EXPECT_EQ((*sample)[static_cast<std::size_t>(24 * 80 + column - 1)].ch, ' ') << column;
    EXPECT_TRUE(machine.WasShown("Press any key to continue.", 24));
    // The typed value is applied on Esc, as for any typed value.
    EXPECT_EQ(ui.settings.attributes.error, 64);
    // The sample is gone and the function keys are back once a key was pressed.
    EXPECT_EQ(Text(45, 20, 21).find("This is attribute"), std::string::npos);
}

}  // namespace
}  // namespace quorvane::config
