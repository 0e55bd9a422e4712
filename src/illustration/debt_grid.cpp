#include "illustration/debt_grid.h"

#include <array>
#include <string>
#include <string_view>

#include "numbers/numbers.h"
#include "ui/editor.h"
#include "ui/menu_items.h"

namespace quorvane::illustration {

namespace {

constexpr char kRule = '\xC4';
constexpr int kTotalsRow = 22;

// Display columns of the grid values.
constexpr int kNameColumn = 6;
constexpr int kMinimumColumn = 26;
constexpr int kPaymentColumn = 37;
constexpr int kBalanceColumn = 48;
constexpr int kRateColumn = 61;
constexpr int kPriorityColumn = 71;

std::string Rules(std::initializer_list<std::pair<int, int>> blanksThenRule) {
    std::string line;
    for (auto [blanks, rule] : blanksThenRule) line += std::string(blanks, ' ') + std::string(rule, kRule);
    return line;
}

std::string Amount(double x) { return numbers::FormatNumber(x, 9, 2); }
std::string Rate(double x) { return numbers::FormatNumber(x, 7, 4); }

void ShowBlanks(ui::Ui& ui, int column, int row, int count) {
    ui.screen.WriteTextAttr(std::string(static_cast<std::size_t>(count), ' '), column, row,
                            ui.settings.attributes.screen);
}

// The cells a grid or total value may ever cover: its editor writes from
// one column to the right of where the grid shows it, and the formatter
// never cuts a number, so 100,000.00 or a 13-character total runs past the
// nominal width. Each span ends just before the next column's first cell.
int ClearedSpan(int column) {
    switch (column) {
        case kMinimumColumn: return kPaymentColumn - kMinimumColumn;
        case kPaymentColumn: return kBalanceColumn - kPaymentColumn;
        case kBalanceColumn: return kRateColumn - kBalanceColumn;
        case kRateColumn: return kPriorityColumn - kRateColumn;
        default: return 7;  // the priority: up to "-32,768" from a damaged file
    }
}

// Shows a value of the grid or the totals line on its whole span cleared, so
// that nothing of a longer text shown there before stays behind.
void ShowGridValue(ui::Ui& ui, const std::string& text, int column, int row, int width) {
    ShowBlanks(ui, column, row, ClearedSpan(column));
    ui::ShowFieldValue(ui, text, column, row, width);
}

void DrawFilledRow(ui::Ui& ui, const Illustration& illustration, int row, int textRow) {
    ui::ShowFieldValue(ui, illustration.DebtName(row).substr(0, kDebtNameWidth), kNameColumn, textRow, kDebtNameWidth);
    ShowGridValue(ui, Amount(illustration.CurrentPayment(row)), kPaymentColumn, textRow, 9);
    ShowGridValue(ui, Amount(illustration.CurrentBalance(row)), kBalanceColumn, textRow, 9);
    ShowGridValue(ui, Rate(illustration.EffectiveInterestRate(row)), kRateColumn, textRow, 7);
    if (illustration.IsLoanConsolidation()) return;
    ShowGridValue(ui, Amount(illustration.MinimumPayment(row)), kMinimumColumn, textRow, 9);
    ShowGridValue(ui, numbers::FormatNumber(illustration.PayoffPriority(row), 2, 0), kPriorityColumn,
                  textRow, 2);
}

void DrawEmptyRow(ui::Ui& ui, const Illustration& illustration, int textRow) {
    const std::uint8_t attr = ui.settings.attributes.screen;
    ui.screen.WriteTextAttr(numbers::PadRight("        *", 18), kNameColumn, textRow, attr);
    ui.screen.WriteTextAttr(numbers::PadRight("    *", 9), kPaymentColumn, textRow, attr);
    ui.screen.WriteTextAttr(numbers::PadRight("    *", 9), kBalanceColumn, textRow, attr);
    ui.screen.WriteTextAttr(numbers::PadRight("   *", 7), kRateColumn, textRow, attr);
    if (illustration.IsLoanConsolidation()) return;
    ui.screen.WriteTextAttr(numbers::PadRight("    *", 9), kMinimumColumn, textRow, attr);
    ui.screen.WriteTextAttr("* ", kPriorityColumn, textRow, attr);
}

struct GridFieldLayout {
    std::string_view prompt;
    int editColumn, width, decimals;
    int shownColumn, shownWidth;
};

// Fields 10 to 14: where each is edited and where its value is shown.
constexpr std::array<GridFieldLayout, 5> kNumberFields{{
    {"Enter the minimum payment required on the loan.", 27, 8, 2, kMinimumColumn, 9},
    {"Enter the current payment being made on the loan.", 38, 8, 2, kPaymentColumn, 9},
    {"Enter the current balance of the loan.", 48, 9, 2, kBalanceColumn, 9},
    {"Enter the annual effective rate of the loan.", 61, 7, 4, kRateColumn, 7},
    {"Enter the payoff priority of the loan.", 71, 2, 0, kPriorityColumn, 2},
}};

double AmountOf(const Illustration& illustration, int field, int row) {
    switch (field) {
        case 10: return illustration.MinimumPayment(row);
        case 11: return illustration.CurrentPayment(row);
        case 12: return illustration.CurrentBalance(row);
        default: return illustration.EffectiveInterestRate(row);
    }
}

void SetAmount(Illustration& illustration, int field, int row, double x) {
    switch (field) {
        case 10: illustration.SetMinimumPayment(row, x); break;
        case 11: illustration.SetCurrentPayment(row, x); break;
        case 12: illustration.SetCurrentBalance(row, x); break;
        default: illustration.SetEffectiveInterestRate(row, x); break;
    }
}

// The name field edits 17 of the 25 characters a name may hold; a longer
// name from a client file is kept whole unless its shown part is changed.
void EditName(ui::Ui& ui, Illustration& illustration, int row, int textRow) {
    ui::ShowPromptLine(ui, "Enter the name or description of the debt.");
    const std::string shown = illustration.DebtName(row).substr(0, kDebtNameWidth);
    std::string name = shown;
    ui::EditText(ui, name, kNameColumn, textRow, kDebtNameWidth);
    // The editor drops trailing spaces, so the shown part may come back shorter.
    if (name != numbers::TrimRight(shown)) illustration.SetDebtName(row, name);
}

void EditNumber(ui::Ui& ui, Illustration& illustration, int field, int row, int textRow) {
    const GridFieldLayout& layout = kNumberFields[static_cast<std::size_t>(field - 10)];
    ui::ShowPromptLine(ui, layout.prompt);
    std::string shownText;
    // The editor writes from its own column: clear what the grid showed there.
    ShowBlanks(ui, layout.shownColumn, textRow, ClearedSpan(layout.shownColumn));
    if (field == kPriorityField) {
        std::int16_t priority = illustration.PayoffPriority(row);
        ui::EditInteger(ui, priority, layout.editColumn, textRow, layout.width, false);
        illustration.SetPayoffPriority(row, priority);
        shownText = numbers::FormatNumber(priority, layout.shownWidth, 0);
    } else {
        double x = AmountOf(illustration, field, row);
        ui::EditReal(ui, x, layout.editColumn, textRow, layout.width, layout.decimals, false);
        SetAmount(illustration, field, row, x);
        shownText = numbers::FormatNumber(x, layout.shownWidth, layout.decimals);
    }
    ShowGridValue(ui, shownText, layout.shownColumn, textRow, layout.shownWidth);
}

}  // namespace

void DrawColumnHeadings(ui::Ui& ui, const Illustration& illustration) {
    ui::Screen& screen = ui.screen;
    if (!illustration.IsLoanConsolidation()) {
        screen.WriteText("                         Minimum    Current    Current   Effective  Payoff", 2, 10);
        screen.WriteText("    Debt                 Payment    Payment    Balance   Int. Rate  Priority", 2, 11);
        screen.WriteText(Rules({{4, kDebtNameWidth}, {3, 9}, {2, 9}, {2, 9}, {2, 9}, {2, 8}}), 2, 12);
    } else {
        screen.WriteText("                                    Current    Current   Effective        ", 2, 10);
        screen.WriteText("    Debt                            Payment    Balance   Int. Rate          ", 2, 11);
        screen.WriteText(Rules({{4, kDebtNameWidth}, {14, 9}, {2, 9}, {2, 9}, {10, 0}}), 2, 12);
    }
    screen.WriteText(Rules({{4, 69}}), 2, 21);
    screen.WriteText("    TOTALS:", 2, kTotalsRow);
}

void DrawGridRows(ui::Ui& ui, const Illustration& illustration, const GridWindow& window) {
    for (int s = 1; s <= kVisibleRows; ++s) {
        const int row = window.TableRow(s);
        const int textRow = GridWindow::TextRow(s);
        ui.screen.WriteText(numbers::FormatNumber(row, 2, 0), 2, textRow);
        if (illustration.IsEmpty(row))
            DrawEmptyRow(ui, illustration, textRow);
        else
            DrawFilledRow(ui, illustration, row, textRow);
        if (illustration.IsLoanConsolidation()) {
            ShowBlanks(ui, kMinimumColumn, textRow, 11);
            ShowBlanks(ui, kPriorityColumn, textRow, 7);
        }
    }
}

void DrawTotals(ui::Ui& ui, const Illustration& illustration) {
    double minimum = 0, payment = 0, balance = 0, rates = 0;
    int count = 0;
    for (int row = 1; row <= kMaxDebts; ++row) {
        if (illustration.IsEmpty(row)) continue;
        minimum += illustration.MinimumPayment(row);
        payment += illustration.CurrentPayment(row);
        balance += illustration.CurrentBalance(row);
        rates += illustration.EffectiveInterestRate(row);
        ++count;
    }
    // Every span is cleared before any total is drawn: a total too wide for
    // its span runs into the next one and must not be blanked by it.
    ShowBlanks(ui, kMinimumColumn, kTotalsRow, kPriorityColumn - kMinimumColumn);
    if (count == 0) return;
    ui::ShowFieldValue(ui, Amount(payment), kPaymentColumn, kTotalsRow, 9);
    ui::ShowFieldValue(ui, Amount(balance), kBalanceColumn, kTotalsRow, 9);
    ui::ShowFieldValue(ui, Rate(rates / count), kRateColumn, kTotalsRow, 7);
    if (!illustration.IsLoanConsolidation())
        ui::ShowFieldValue(ui, Amount(minimum), kMinimumColumn, kTotalsRow, 9);
    else
        ShowBlanks(ui, kMinimumColumn, kTotalsRow, 11);
}

bool IsGridFieldEditable(int field, const Illustration& illustration, int row) {
    if (field == kNameField) return true;
    if (illustration.IsEmpty(row)) return false;
    if (field == kMinimumPaymentField) return !illustration.IsLoanConsolidation();
    if (field == kPriorityField)
        return !illustration.IsLoanConsolidation() &&
               illustration.PriorityMethod() == kPriorityUserSpecified;
    return field > kNameField && field < kPriorityField;
}

void EditGridField(ui::Ui& ui, Illustration& illustration, const GridWindow& window) {
    ui.fieldChanged = false;
    const int row = window.CurrentRow();
    if (!IsGridFieldEditable(ui.currentField, illustration, row)) return;
    const int textRow = GridWindow::TextRow(window.screenRow);
    if (ui.currentField == kNameField)
        EditName(ui, illustration, row, textRow);
    else
        EditNumber(ui, illustration, ui.currentField, row, textRow);
}

}  // namespace quorvane::illustration
