// Screen Attribute Entry: the nine attributes typed as numbers, beside a
// chart of all 256 in two pages, with a sample window and the two built-in
// sets. The form edits a copy; the rest of the screen keeps the old colours
// until Esc applies it.
#include <array>
#include <string>

#include "config/configuration_file.h"
#include "config/configuration_screens.h"
#include "config/screen_attributes.h"
#include "numbers/numbers.h"
#include "ui/form.h"
#include "ui/keyboard.h"
#include "ui/scoped_state.h"
#include "ui/windows.h"

namespace quorvane::config {

namespace {

namespace key = ui::key;

constexpr int kValueColumn = 25;
constexpr int kFirstTopic = 14;
constexpr int kHeadingRow = 4;
constexpr int kLabelColumn = 35;
constexpr int kSwatchColumn = 40;
constexpr int kLastAttribute = 255;

struct ItemText {
    int row;
    std::string_view label;
    std::string_view prompt;
};

constexpr std::array<ItemText, kAttributeItems> kItems{{
    {4, " Screen Attribute    :", "Enter the color attribute desired for the screen."},
    {6, " Field Attribute     :", "Enter the color attribute for field values displayed on the screen."},
    {8, " Edit Attribute      :", "Enter the color attribute for fields being edited."},
    {10, " Help Attribute      :", "Enter the color attribute desired for help windows."},
    {12, " FKey Attribute      :", "Enter the color attribute desired for the FKey line."},
    {14, " Error Attribute     :", "Enter the color attribute of error message windows."},
    {16, " Menu Normal Attr    :", "Enter the color attribute for the menu selection screens."},
    {18, " Menu Highlight Attr :", "Enter the color attribute for the menu selection highlight bar."},
    {20, " Status Attribute    :", "Enter the color attribute desired for the status boxes."},
}};

using Attributes = std::array<std::int16_t, kAttributeItems>;

Attributes ItemsOf(const ui::AttributeSet& set) {
    Attributes items{};
    for (std::size_t i = 0; i < kAttributeItems; ++i) items[i] = set.*kAttributeItemMembers[i];
    return items;
}

ui::AttributeSet SetOf(const Attributes& items) {
    ui::AttributeSet set;
    for (std::size_t i = 0; i < kAttributeItems; ++i)
        set.*kAttributeItemMembers[i] = static_cast<std::uint8_t>(items[i]);
    return set;
}

std::string RightAligned(int value, int width) {
    return numbers::FormatNumber(value, width, 0);
}

// The chart of all attributes in the right half of the frame, one page of
// 128 at a time. Its texts take the Screen attribute in force.
class AttributeChart {
public:
    explicit AttributeChart(ui::Ui& ui) : ui_(ui) {}

    void DrawHeadings() {
        for (int digit = 0; digit <= 9; ++digit)
            Write(std::to_string(digit), kSwatchColumn + 1 + 4 * digit, kHeadingRow);
    }

    void DrawFirstPage() {
        secondPage_ = false;
        for (int row = 6; row <= 17; ++row) WriteRowLabel((row - 5) * 10, row);
        Write(std::string(45, ' '), kLabelColumn, 5);
        Write(std::string(45, ' '), kLabelColumn, 18);
        for (int a = 0; a <= 127; ++a) DrawSwatch(a, 5 + a / 10);
    }

    void DrawSecondPage() {
        secondPage_ = true;
        for (int row = 5; row <= 18; ++row) WriteRowLabel(120 + (row - 5) * 10, row);
        for (int a = 128; a <= kLastAttribute; ++a) DrawSwatch(a, 5 + a / 10 - 12);
    }

    void DrawOtherPage() {
        if (secondPage_)
            DrawFirstPage();
        else
            DrawSecondPage();
    }

private:
    void Write(std::string_view text, int column, int row) {
        ui_.screen.WriteTextAttr(text, column, row, ui_.settings.attributes.screen);
    }

    void WriteRowLabel(int label, int row) { Write(RightAligned(label, 3) + std::string(40, ' '), kLabelColumn, row); }

    void DrawSwatch(int attribute, int row) {
        ui_.screen.WriteTextAttr("XX", kSwatchColumn + 4 * (attribute % 10), row,
                                 static_cast<std::uint8_t>(attribute));
    }

    ui::Ui& ui_;
    bool secondPage_ = false;
};

class AttributeForm {
public:
    explicit AttributeForm(ConfigurationContext& context)
        : context_(context), ui_(context.ui), items_(ItemsOf(ui_.settings.attributes)), chart_(ui_) {
        for (std::size_t i = 0; i < kAttributeItems; ++i) fields_[i] = Field(i);
    }

    void Run() {
        const ui::ScopedKeySets keySets(ui_);
        Open();
        ui::FormHooks hooks;
        hooks.afterField = [this](int field) { item_ = field; };
        hooks.onKey = [this](ui::KeyCode pressed) {
            Act(pressed);
            return false;
        };
        ui::RunForm(ui_, fields_, hooks);
        Leave();
    }

private:
    ui::FormField Field(std::size_t i) {
        std::int16_t& value = items_[i];
        // A value outside 0..255 is not stored; the kept one is shown again.
        ui::Binding<std::int16_t> binding{[&value] { return value; },
                                          [&value](const std::int16_t& typed) {
                                              if (typed >= 0 && typed <= kLastAttribute) value = typed;
                                          }};
        return ui::FormField{}
            .At(kItems[i].row, kValueColumn)
            .Label(2, kItems[i].label)
            .Prompt(kItems[i].prompt)
            .Help(kFirstTopic + static_cast<int>(i))
            .Integer(3, std::move(binding))
            .Width(3);
    }

    void Open() {
        ui::ClearFKeyLabels(ui_);
        ui_.fkeyLabels[1] = "SHOW COLOR";
        ui_.fkeyLabels[2] = "OTHER COLORS";
        ui_.fkeyLabels[3] = "DEFAULT MONO";
        ui_.fkeyLabels[4] = "DEFAULT COLOR";
        ui_.inactiveFKeys = ui::KeySet::Range(key::kF6, key::kF10);
        ui::ShowFKeyLine(ui_);
        ui::DrawMainFrame(ui_, "Screen Attribute Entry");
        chart_.DrawHeadings();
        chart_.DrawFirstPage();
        ui::DrawFormFields(ui_, fields_);
    }

    void Act(ui::KeyCode pressed) {
        switch (pressed) {
            case key::kF2: ShowColour(items_[static_cast<std::size_t>(item_ - 1)]); break;
            case key::kF3: chart_.DrawOtherPage(); break;
            case key::kF4: Load(kDefaultMono); break;
            case key::kF5: Load(kDefaultColour); break;
            default: break;
        }
    }

    void Load(const ui::AttributeSet& set) {
        items_ = ItemsOf(set);
        ui::DrawFormFields(ui_, fields_);
    }

    // A sample window in the attribute being edited, until any key.
    void ShowColour(std::int16_t attribute) {
        const ui::Rect sample{19, 21, 40, 78};
        ui_.screen.ClearBottomRow();
        ui::RegionBuffer saved;
        ui::RegionBuffer work;
        ui_.screen.SaveRegion(saved, sample);
        ui_.screen.DrawWindow(work, sample, static_cast<std::uint8_t>(attribute), "", 2);
        ui_.screen.WriteText("This is attribute " + std::to_string(attribute) + ".", 45, 20);
        ui_.screen.CentreText("Press any key to continue.", 24);
        ui::WaitForKey(ui_);
        ui::ReadKey(ui_);
        ui::FlushTypeahead(ui_);
        ui_.screen.RestoreRegion(saved, sample);
        ui::ShowFKeyLine(ui_);
    }

    void Leave() {
        ui::ClearFKeyLabels(ui_);
        ui_.screen.ClearBottomRow();
        ui_.settings.attributes = SetOf(items_);
        SaveConfiguration(ui_, context_.configuration, context_.folder, ConfigForm::ScreenAttributes);
        for (int row = 1; row <= ui::kRows; ++row)
            ui_.screen.PaintAttr(1, row, ui_.settings.attributes.screen, ui::kColumns);
    }

    ConfigurationContext& context_;
    ui::Ui& ui_;
    Attributes items_;
    std::array<ui::FormField, kAttributeItems> fields_;
    AttributeChart chart_;
    int item_ = 1;
};

}  // namespace

void RunScreenAttributeSelection(ConfigurationContext& context) { AttributeForm(context).Run(); }

}  // namespace quorvane::config
