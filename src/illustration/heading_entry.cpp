#include "illustration/heading_entry.h"

#include <string>
#include <string_view>

#include "illustration/model/illustration.h"
#include "numbers/numbers.h"
#include "ui/date_entry.h"
#include "ui/editor.h"
#include "ui/menu.h"
#include "ui/menu_items.h"

namespace quorvane::illustration {

namespace {

constexpr std::int16_t kMaxMonthsInLoan = 360;
constexpr int kOptionColumn = 23;   // values of rows 6 to 8
constexpr int kSecondColumn = 56;   // Extra Payment, Payment Amount, Months in Loan

bool IsConsolidation(const Illustration& illustration) {
    return illustration.DebtReductionType() == kLoanConsolidation;
}

// What the Loan Consolidation's field 7 holds under its method.
enum class ConsolidationOption { None, PaymentAmount, MonthsInLoan };

ConsolidationOption OptionOf(const Illustration& illustration) {
    switch (illustration.ConsolidateMethod()) {
        case kConsolidatePayment: return ConsolidationOption::PaymentAmount;
        case kConsolidateTerm: return ConsolidationOption::MonthsInLoan;
        default: return ConsolidationOption::None;
    }
}

std::string Money(double x) { return numbers::FormatNumber(x, 1, 2); }

// Edits a text field of `width` cells whose stored text may be longer (a
// client saved with a longer text); leaving the shown part unchanged keeps
// the whole text.
template <typename Get, typename Set>
void EditHeadingText(ui::Ui& ui, Get get, Set set, int column, int row, int width) {
    const std::string stored = get();
    const std::string shown = stored.substr(0, static_cast<std::size_t>(width));
    std::string text = shown;
    ui::EditText(ui, text, column, row, width);
    // The editor drops trailing spaces, so the shown part may come back shorter.
    if (text != numbers::TrimRight(shown)) set(text);
}

void DrawMatrixValues(ui::Ui& ui, const Illustration& illustration) {
    ui::ShowFieldValue(ui, illustration.UseMinimumPayment() ? "Y" : "N", kOptionColumn, 7, 1);
    ui::ShowFieldValue(ui, Money(illustration.ExtraPayment()), kSecondColumn, 7, 11);
    ui::ShowFieldValue(ui, PriorityMethodText(illustration.PriorityMethod()), kOptionColumn, 8, 30);
}

void DrawConsolidationOption(ui::Ui& ui, const Illustration& illustration) {
    switch (OptionOf(illustration)) {
        case ConsolidationOption::PaymentAmount:
            ui::ShowFieldValue(ui, Money(illustration.PaymentAmount()), kSecondColumn, 7, 9);
            break;
        case ConsolidationOption::MonthsInLoan:
            ui::ShowFieldValue(ui, numbers::FormatNumber(illustration.MonthsInLoan(), 1, 0),
                               kSecondColumn, 7, 9);
            break;
        case ConsolidationOption::None:
            ui.screen.WriteTextAttr(std::string(11, ' '), kSecondColumn, 7,
                                    ui.settings.attributes.screen);
            break;
    }
}

void DrawConsolidationValues(ui::Ui& ui, const Illustration& illustration) {
    ui::ShowFieldValue(ui, ConsolidateMethodText(illustration.ConsolidateMethod()), kOptionColumn,
                       7, 10);
    DrawConsolidationOption(ui, illustration);
    ui::ShowFieldValue(ui, numbers::PadRight(numbers::FormatNumber(illustration.NewEffectiveRate(), 1, 4), 7),
                       kOptionColumn, 8, 7);
    ui.screen.WriteTextAttr(std::string(23, ' '), 30, 8, ui.settings.attributes.screen);
}

// A pick list over `texts`; the chosen entry number, or `current` when the
// list is left without a choice.
std::int16_t PickOption(ui::Ui& ui, std::initializer_list<std::string_view> texts,
                        std::int16_t current, int left, int top, int width,
                        std::string_view title, int row) {
    const int choice = ui::ShowPickList(ui, {.entries = {texts.begin(), texts.end()},
                                             .title = std::string(title),
                                             .left = left,
                                             .top = top,
                                             .width = width,
                                             .fieldColumn = kOptionColumn,
                                             .fieldRow = row});
    return choice >= 1 ? static_cast<std::int16_t>(choice) : current;
}

void EditReductionType(ui::Ui& ui, Illustration& illustration) {
    illustration.SetDebtReductionType(
        PickOption(ui, {DebtReductionTypeText(1), DebtReductionTypeText(2)},
                   illustration.DebtReductionType(), 18, 6, 23, " Debt Reduction Type ", 6));
    ui::ShowFieldValue(ui, DebtReductionTypeText(illustration.DebtReductionType()), kOptionColumn,
                       6, 25);
}

void EditUseMinimumPayment(ui::Ui& ui, Illustration& illustration) {
    ui::ShowPromptLine(ui, "Do you want to use minimum payments for the low priority loans?");
    char answer = illustration.UseMinimumPayment() ? 'Y' : 'N';
    ui::EditChoice(ui, answer, kOptionColumn, 7, "YN");
    illustration.SetUseMinimumPayment(answer == 'Y');
}

void EditConsolidateMethod(ui::Ui& ui, Illustration& illustration) {
    illustration.SetConsolidateMethod(
        PickOption(ui, {ConsolidateMethodText(1), ConsolidateMethodText(2), ConsolidateMethodText(3)},
                   illustration.ConsolidateMethod(), 33, 4, 14, "", 7));
    ui::ShowFieldValue(ui, ConsolidateMethodText(illustration.ConsolidateMethod()), kOptionColumn,
                       7, 10);
}

void EditAmount(ui::Ui& ui, std::string_view prompt, double value, auto set, int column,
                int row, int width, int decimals) {
    ui::ShowPromptLine(ui, prompt);
    ui::EditReal(ui, value, column, row, width, decimals, false);
    set(value);
}

void EditExtraPaymentOrLoanOption(ui::Ui& ui, Illustration& illustration) {
    if (!IsConsolidation(illustration)) {
        EditAmount(ui, "Enter any extra payment you wish to use to accelerate the loans.",
                   illustration.ExtraPayment(), [&](double x) { illustration.SetExtraPayment(x); },
                   kSecondColumn, 7, 9, 2);
        return;
    }
    if (OptionOf(illustration) == ConsolidationOption::PaymentAmount) {
        EditAmount(ui, "Enter the payment you wish to pay on the new consolidated loan.",
                   illustration.PaymentAmount(), [&](double x) { illustration.SetPaymentAmount(x); },
                   kSecondColumn, 7, 9, 2);
        return;
    }
    ui::ShowPromptLine(ui, "Enter the number of months you wish to pay on the new consolidated loan.");
    std::int16_t months = illustration.MonthsInLoan();
    ui::EditInteger(ui, months, kSecondColumn, 7, 3, false);
    illustration.SetMonthsInLoan(months);
}

void EditPriorityMethod(ui::Ui& ui, Illustration& illustration) {
    illustration.SetPriorityMethod(PickOption(
        ui,
        {PriorityMethodText(1), PriorityMethodText(2), PriorityMethodText(3), PriorityMethodText(4),
         PriorityMethodText(5), PriorityMethodText(6), PriorityMethodText(7), PriorityMethodText(8),
         PriorityMethodText(9), PriorityMethodText(10)},
        illustration.PriorityMethod(), 18, 8, 35, " Priority Method ", 8));
    ui::ShowFieldValue(ui, PriorityMethodText(illustration.PriorityMethod()), kOptionColumn, 8, 30);
}

void EditStartDate(ui::Ui& ui, Illustration& illustration) {
    ui::ShowPromptLine(ui, "Enter the date to start the date reduction.");
    std::string date = illustration.StartDate();
    ui::EditDate(ui, date, 16, 5);
    illustration.SetStartDate(date);
}

}  // namespace

void DrawHeadingLabels(ui::Ui& ui, const Illustration& illustration) {
    ui::Screen& screen = ui.screen;
    screen.WriteText("Title       :", 2, 3);
    screen.WriteText("Produced For:                                By:", 2, 4);
    screen.WriteText("Start Date  :", 2, 5);
    screen.WriteText("Debt Reduction Type:", 2, 6);
    // Rows 7 and 8 change meaning with the type: clear what the other type left.
    for (int row : {7, 8})
        screen.WriteTextAttr(std::string(78, ' '), 2, row, ui.settings.attributes.screen);
    if (!IsConsolidation(illustration)) {
        screen.WriteText("Use Minimum Payment:                  Extra Payment :", 2, 7);
        screen.WriteText("Priority Method    :", 2, 8);
        return;
    }
    screen.WriteText("Consolidate Method :", 2, 7);
    static constexpr std::string_view kOptionLabels[] = {"               ", "Payment Amount:",
                                                         "Months in Loan:"};
    screen.WriteText(kOptionLabels[static_cast<int>(OptionOf(illustration))], 40, 7);
    screen.WriteText("New Effective Rate :", 2, 8);
}

void DrawHeadingValues(ui::Ui& ui, const Illustration& illustration) {
    // A text longer than its field (a client saved with one) shows only what
    // the field holds; the rest would run over "By:" and past the frame.
    ui::ShowFieldValue(ui, illustration.Title().substr(0, 59), 16, 3, 59);
    ui::ShowFieldValue(ui, illustration.ProducedFor().substr(0, 29), 16, 4, 29);
    ui::ShowFieldValue(ui, illustration.ProducedBy().substr(0, 28), 51, 4, 28);
    ui::ShowFieldValue(ui, illustration.StartDate(), 16, 5, 8);
    ui::ShowFieldValue(ui, DebtReductionTypeText(illustration.DebtReductionType()), kOptionColumn,
                       6, 25);
    if (IsConsolidation(illustration))
        DrawConsolidationValues(ui, illustration);
    else
        DrawMatrixValues(ui, illustration);
}

bool IsHeadingFieldEditable(int field, const Illustration& illustration) {
    return !(field == 7 && IsConsolidation(illustration) &&
             OptionOf(illustration) == ConsolidationOption::None);
}

void EditHeadingField(ui::Ui& ui, Illustration& illustration) {
    ui.fieldChanged = false;
    const bool consolidation = IsConsolidation(illustration);
    switch (ui.currentField) {
        case 1:
            ui::ShowPromptLine(ui, "Enter the title you want displayed on the report.");
            EditHeadingText(ui, [&] { return illustration.Title(); },
                            [&](const std::string& s) { illustration.SetTitle(s); }, 16, 3, 59);
            break;
        case 2:
            ui::ShowPromptLine(ui, "Enter the name of the person you are producing the report for.");
            EditHeadingText(ui, [&] { return illustration.ProducedFor(); },
                            [&](const std::string& s) { illustration.SetProducedFor(s); }, 16, 4, 29);
            break;
        case 3:
            ui::ShowPromptLine(ui, "Enter the name of the person for whom the report is for.");
            EditHeadingText(ui, [&] { return illustration.ProducedBy(); },
                            [&](const std::string& s) { illustration.SetProducedBy(s); }, 51, 4, 28);
            break;
        case 4: EditStartDate(ui, illustration); break;
        case 5: EditReductionType(ui, illustration); break;
        case 6:
            if (consolidation)
                EditConsolidateMethod(ui, illustration);
            else
                EditUseMinimumPayment(ui, illustration);
            break;
        case 7:
            if (IsHeadingFieldEditable(7, illustration)) EditExtraPaymentOrLoanOption(ui, illustration);
            break;
        case 8:
            if (consolidation)
                EditAmount(ui, "Enter the new effective rate of the consolidated loan.",
                           illustration.NewEffectiveRate(),
                           [&](double x) { illustration.SetNewEffectiveRate(x); }, kOptionColumn, 8,
                           7, 4);
            else
                EditPriorityMethod(ui, illustration);
            break;
        default: break;
    }
}

bool BoundMonthsInLoan(ui::Ui& ui, Illustration& illustration) {
    if (!IsConsolidation(illustration) || OptionOf(illustration) != ConsolidationOption::MonthsInLoan)
        return false;
    if (illustration.MonthsInLoan() <= kMaxMonthsInLoan) return false;
    illustration.SetMonthsInLoan(kMaxMonthsInLoan);
    ui::ShowFieldValue(ui, "360", kSecondColumn, 7, 9);
    return true;
}

}  // namespace quorvane::illustration
