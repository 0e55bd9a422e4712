#include "illustration/heading_entry.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "illustration/model/validation.h"
#include "numbers/numbers.h"
#include "ui/editor.h"
#include "ui/form.h"

namespace quorvane::illustration {

namespace {

constexpr std::int16_t kMaxMonthsInLoan = kConsolidatedMonthLimit;
constexpr int kOptionColumn = 23;   // values of rows 6 to 8
constexpr int kSecondColumn = 56;   // Extra Payment, Payment Amount, Months in Loan

using ui::Bind;
using ui::FormField;
using Fields = std::vector<FormField>;

std::string Money(double x) { return numbers::FormatNumber(x, 1, 2); }

// The texts of values 1..count as a pick list at the given place.
ui::PickSpec PickOf(std::string_view (*text)(std::int16_t), int count, int left, int top, int width,
                    std::string_view title) {
    std::vector<std::string> texts;
    for (int value = 1; value <= count; ++value) texts.emplace_back(text(static_cast<std::int16_t>(value)));
    return {.texts = texts, .left = left, .top = top, .width = width, .title = std::string(title)};
}

// Amounts are drawn by their own rule; once edited they stay as their
// editor shows them.
FormField Amount(int row, int column, int helpTopic, std::string_view prompt, int typed,
                 int decimals, ui::Binding<double> binding) {
    return FormField{}.At(row, column).Help(helpTopic).Prompt(prompt)
        .Real(typed, decimals, std::move(binding)).KeepEditorDisplay();
}

std::string RateText(double percent) {
    return numbers::PadRight(numbers::FormatNumber(percent, 1, 4), 7);
}

void AddMatrixOptions(Fields& fields, Illustration& illustration) {
    fields.push_back(
        FormField{}.At(7, kOptionColumn).Help(506)
            .Prompt("Do you want to use minimum payments for the low priority loans?")
            .YesNo(ui::BindYesNo(illustration, &Illustration::UseMinimumPayment,
                                 &Illustration::SetUseMinimumPayment)));
    fields.push_back(
        Amount(7, kSecondColumn, 507, "Enter any extra payment you wish to use to accelerate the loans.",
               9, 2, Bind(illustration, &Illustration::ExtraPayment, &Illustration::SetExtraPayment))
            .Shown([&illustration] { return Money(illustration.ExtraPayment()); })
            .Width(11));
    fields.push_back(
        FormField{}.At(8, kOptionColumn).Help(523)
            .Pick(PickOf(PriorityMethodText, 10, 18, 8, 35, " Priority Method "),
                  Bind(illustration, &Illustration::PriorityMethod, &Illustration::SetPriorityMethod))
            .Width(30));
}

// Field 7 of a Loan Consolidation follows its method; the Automatic method
// (or a damaged one) leaves it with nothing to edit and its cells blank.
FormField ConsolidationOption(Illustration& illustration) {
    switch (illustration.ConsolidateMethod()) {
        case kConsolidatePayment:
            return Amount(7, kSecondColumn, 521,
                          "Enter the payment you wish to pay on the new consolidated loan.", 9, 2,
                          Bind(illustration, &Illustration::PaymentAmount, &Illustration::SetPaymentAmount))
                .Shown([&illustration] { return Money(illustration.PaymentAmount()); })
                .Width(9);
        case kConsolidateTerm:
            return FormField{}.At(7, kSecondColumn).Help(522)
                .Prompt("Enter the number of months you wish to pay on the new consolidated loan.")
                .Integer(3, Bind(illustration, &Illustration::MonthsInLoan, &Illustration::SetMonthsInLoan))
                .Width(9)
                .KeepEditorDisplay();
        default:
            return FormField{}.At(7, kSecondColumn).Help(522).Width(11).AppliesWhen([] { return false; });
    }
}

void AddConsolidationOptions(Fields& fields, Illustration& illustration) {
    fields.push_back(
        FormField{}.At(7, kOptionColumn).Help(520)
            .Pick(PickOf(ConsolidateMethodText, 3, 33, 4, 14, ""),
                  Bind(illustration, &Illustration::ConsolidateMethod, &Illustration::SetConsolidateMethod))
            .Width(10));
    fields.push_back(ConsolidationOption(illustration));
    fields.push_back(
        Amount(8, kOptionColumn, 508, "Enter the new effective rate of the consolidated loan.", 7, 4,
               Bind(illustration, &Illustration::NewEffectiveRate, &Illustration::SetNewEffectiveRate))
            .Shown([&illustration] { return RateText(illustration.NewEffectiveRate()); })
            .Width(7));
}

// Fields 1 to 8 as they stand for the Debt Reduction Type and the
// Consolidate Method, which fields 6 to 8 follow; built again each time
// they are needed. The editors leave their values as the screen shows
// them; only the pick lists have their choice shown again.
Fields HeadingFields(Illustration& illustration) {
    Fields fields{
        FormField{}.At(3, 16).Help(501)
            .Prompt("Enter the title you want displayed on the report.")
            .Text(59, Bind(illustration, &Illustration::Title, &Illustration::SetTitle))
            .KeepEditorDisplay(),
        FormField{}.At(4, 16).Help(502)
            .Prompt("Enter the name of the person you are producing the report for.")
            .Text(29, Bind(illustration, &Illustration::ProducedFor, &Illustration::SetProducedFor))
            .KeepEditorDisplay(),
        FormField{}.At(4, 51).Help(503)
            .Prompt("Enter the name of the person for whom the report is for.")
            .Text(28, Bind(illustration, &Illustration::ProducedBy, &Illustration::SetProducedBy))
            .KeepEditorDisplay(),
        FormField{}.At(5, 16).Help(504)
            .Prompt("Enter the date to start the date reduction.")
            .Date(Bind(illustration, &Illustration::StartDate, &Illustration::SetStartDate))
            .KeepEditorDisplay(),
        FormField{}.At(6, kOptionColumn).Help(505)
            .Pick(PickOf(DebtReductionTypeText, 2, 18, 6, 23, " Debt Reduction Type "),
                  Bind(illustration, &Illustration::DebtReductionType, &Illustration::SetDebtReductionType))
            .Width(25),
    };
    if (illustration.IsLoanConsolidation())
        AddConsolidationOptions(fields, illustration);
    else
        AddMatrixOptions(fields, illustration);
    return fields;
}

const FormField& HeadingField(const Fields& fields, int field) {
    return fields[static_cast<std::size_t>(field - 1)];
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
    if (!illustration.IsLoanConsolidation()) {
        screen.WriteText("Use Minimum Payment:                  Extra Payment :", 2, 7);
        screen.WriteText("Priority Method    :", 2, 8);
        return;
    }
    screen.WriteText("Consolidate Method :", 2, 7);
    switch (illustration.ConsolidateMethod()) {
        case kConsolidatePayment: screen.WriteText("Payment Amount:", 40, 7); break;
        case kConsolidateTerm: screen.WriteText("Months in Loan:", 40, 7); break;
        default: screen.WriteText(std::string(15, ' '), 40, 7); break;
    }
    screen.WriteText("New Effective Rate :", 2, 8);
}

void DrawHeadingValues(ui::Ui& ui, Illustration& illustration) {
    // A text longer than its field (a client saved with one) shows only what
    // the field holds; the rest would run over "By:" and past the frame.
    ui::DrawFormFields(ui, HeadingFields(illustration));
    // The rate of a consolidation stands where a matrix shows its Priority
    // Method; the rest of that text is cleared, from column 30 on.
    if (illustration.IsLoanConsolidation())
        ui.screen.WriteTextAttr(std::string(23, ' '), 30, 8, ui.settings.attributes.screen);
}

bool IsHeadingFieldEditable(int field, Illustration& illustration) {
    return ui::FieldApplies(HeadingField(HeadingFields(illustration), field));
}

int HeadingHelpTopic(int field, Illustration& illustration) {
    return HeadingField(HeadingFields(illustration), field).helpTopic;
}

void EditHeadingField(ui::Ui& ui, Illustration& illustration) {
    ui.fieldChanged = false;
    const Fields fields = HeadingFields(illustration);
    const FormField& field = HeadingField(fields, ui.currentField);
    if (ui::FieldApplies(field)) ui::EditFormField(ui, field);
}

bool BoundMonthsInLoan(ui::Ui& ui, Illustration& illustration) {
    if (!illustration.IsLoanConsolidation() || illustration.ConsolidateMethod() != kConsolidateTerm)
        return false;
    if (illustration.MonthsInLoan() <= kMaxMonthsInLoan) return false;
    illustration.SetMonthsInLoan(kMaxMonthsInLoan);
    ui::ShowFieldValue(ui, "360", kSecondColumn, 7, 9);
    return true;
}

}  // namespace quorvane::illustration
