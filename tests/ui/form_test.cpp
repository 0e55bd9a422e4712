/*
 * Exercises the form runner on a six-field record. The fixture binds each Record member to a
 * FormField built from chained setters, and Run queues a key script, collects every field number
 * reported by the beforeField hook, then calls RunForm from a chosen 1-based first field. The
 * tests check what DrawFormFields paints, the values stored after editing, the navigation order,
 * help topic swapping and accessor bindings. Navigation cases cover wrap-around and fields passed
 * over when their AppliesWhen predicate is false. The keys must be queued before RunForm runs,
 * because the editors read them from the scripted platform.
 */
#include "ui/form.h"

#include <gtest/gtest.h>

#include "editor_test_keys.h"
#include "numbers/numbers.h"

namespace quorvane::ui {
namespace {

using namespace quorvane::ui::testing;

// A small form: a name, a count, a Y/N switch, a colour from a pick list,
// a note that applies only when the switch is Y, and a rate.
struct Record {
    // The tests rely on these start values: the drawing test expects 12, N, Red and 4.50, and
    // noted being false makes the note field (field 5) not apply unless a test sets it.
    std::string name = "Ann";
    std::int16_t count = 12;
    bool noted = false;
    std::int16_t colour = 1;
    std::string note = "none";
    double rate = 4.5;
};

class FormTest : public EditorTest {
protected:
    // The fields are in screen order and visits number them from 1, so fields[i] is field i+1. The
    // lambdas capture this and act on this fixture's record. AfterEdit caps the count at 500 after
    // each edit.
    FormTest()
        : fields{
              FormField{}.At(4, 20).Label(5, "Name      :").Prompt("Enter the name.").Help(901)
                  .Text(10, Bind(record.name)),
              FormField{}.At(6, 20).Label(5, "Count     :").Prompt("Enter the count.").Help(902)
                  .Integer(4, Bind(record.count))
                  .AfterEdit([this](Ui&) { record.count = std::min<std::int16_t>(record.count, 500); }),
              FormField{}.At(8, 20).Label(5, "Noted     :").Prompt("Do you want a note? (Y/N)").Help(903)
                  .YesNo(BindYesNo([this] { return record.noted; }, [this](bool y) { record.noted = y; })),
              FormField{}.At(10, 20).Label(5, "Colour    :").Help(904)
                  .Pick(PickSpec{{"Red", "Green", "Blue"}, 30, 10, 8, " Colour "}, Bind(record.colour)),
              FormField{}.At(12, 20).Label(5, "Note      :").Prompt("Enter the note.").Help(905)
                  .Text(20, Bind(record.note)).AppliesWhen([this] { return record.noted; }),
              FormField{}.At(14, 20).Label(5, "Rate      :").Prompt("Enter the rate.").Help(906)
                  .Real(7, 2, Bind(record.rate)),
          } {
        // F3 through F10 are marked inactive, so an F10 in a script never reaches hooks.onKey,
        // while F2 does.
        ui.inactiveFKeys = KeySet::Range(key::kF3, key::kF10);
    }

    // Runs the form over a key script and lists the fields the editors ran on.
    std::vector<int> Run(std::string_view keys, int first = 1) {
        // Queued first, so every editor RunForm starts reads from this script.
        Script(machine, keys);
        // The list holds each field the runner reaches, including fields it then passes over.
        // EnterPassesOverTheNote expects 4, 5, 6 although field 5 does not apply.
        std::vector<int> visited;
        // The hook is reassigned on every call, so it always refers to this call's list.
        hooks.beforeField = [&](int field) { visited.push_back(field); };
        RunForm(ui, fields, hooks, first);
        return visited;
    }

    Record record;
    std::array<FormField, 6> fields;
    FormHooks hooks;
};

TEST_F(FormTest, DrawsLabelsAndValuesAndBlanksFieldsThatDoNotApply) {
    // Row 12 holds the note label. The note does not apply here, so drawing must blank these cells
    // as well.
    ui.screen.WriteText("stale text here", 5, 12);
    DrawFormFields(ui, fields);
    EXPECT_EQ(Text(5, 4, 18), "Name      :    Ann");
    EXPECT_EQ(Text(20, 6, 2), "12");
    EXPECT_EQ(Text(20, 8, 1), "N");
    EXPECT_EQ(Text(20, 10, 3), "Red");
    EXPECT_EQ(Text(5, 12, 40), std::string(40, ' '));
    EXPECT_EQ(Text(20, 14, 4), "4.50");
    EXPECT_EQ(ui.screen.at(20, 4).attr, ui.settings.attributes.field);
}

TEST_F(FormTest, EditsFieldsInTurnAndStoresTheValues) {
    // The pick list's choice ends with Enter, which passes over the note.
    const auto visited = Run("Bob\r7<Del>\r\r1\x1B", 1);
    EXPECT_EQ(record.name, "Bob");
    EXPECT_EQ(record.count, 7);
    EXPECT_EQ(record.colour, 1);
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(machine.WasShown("Enter the count.", 24));
    EXPECT_EQ(ui.lastKey, 0);
}

TEST_F(FormTest, AfterEditBoundsTheValueBeforeItIsShown) {
    // Down moves to field 2. The three 9s overwrite 1 and 2 and then append, giving 999. Esc still
    // stores that value, and AfterEdit lowers it to 500 before it is drawn.
    Run("<Down>999\x1B");
    EXPECT_EQ(record.count, 500);
    EXPECT_EQ(Text(20, 6, 3), "500");
}

TEST_F(FormTest, AChoiceStaysOnItsFieldUntilAMoveKey) {
    const auto visited = Run("y\r\x1B", 3);
    EXPECT_TRUE(record.noted);
    EXPECT_EQ(visited, (std::vector<int>{3, 3, 4}));
}

TEST_F(FormTest, APickListChoiceIsStoredAndShown) {
    // 3 picks the third entry. The cell after its four letters is checked to be blank.
    Run("3<Esc>", 4);
    EXPECT_EQ(record.colour, 3);
    EXPECT_EQ(Text(20, 10, 5), "Blue ");
}

TEST_F(FormTest, EscInAPickListKeepsTheValueAndLeavesTheForm) {
    record.colour = 2;
    // Only field 4 is visited, and the stored choice is untouched.
    EXPECT_EQ(Run("\x1B", 4), (std::vector<int>{4}));
    EXPECT_EQ(record.colour, 2);
}

TEST_F(FormTest, CustomFieldsEditThemselvesAndShowTheirOwnText) {
    int port = 1;
    // Field 2 is replaced by a custom editor that ends with Enter, so the runner moves on to field
    // 3, where Esc ends the form. Its text comes from Shown, in 4 cells.
    fields[1] = FormField{}.At(6, 20).Help(902)
                    .Custom([&](Ui& u) { port = 3; u.lastKey = key::kEnter; })
                    .Shown([&] { return "LPT" + std::to_string(port); }).Width(4);
    Run("\x1B", 2);
    EXPECT_EQ(port, 3);
    EXPECT_EQ(Text(20, 6, 4), "LPT3");
}

struct MoveCase {
    const char* name;
    bool noted;
    int first;
    const char* keys;
    std::vector<int> visited;
};

class FormMoveTest : public FormTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(FormMoveTest, VisitsTheFields) {
    // Set before Run, so the note's AppliesWhen decides whether field 5 is passed over.
    record.noted = GetParam().noted;
    EXPECT_EQ(Run(GetParam().keys, GetParam().first), GetParam().visited);
}

INSTANTIATE_TEST_SUITE_P(
    Navigation, FormMoveTest,
    ::testing::Values(
        MoveCase{"UpWrapsToTheLast", false, 1, "<Up>\x1B", {1, 6}},
        MoveCase{"DownWrapsToTheFirst", false, 6, "<Down>\x1B", {6, 1}},
        MoveCase{"ShiftTabGoesBack", false, 2, "<ShiftTab>\x1B", {2, 1}},
        MoveCase{"CtrlKeysStay", false, 2, "<CtrlRight><CtrlLeft>\x1B", {2, 2, 2}},
        MoveCase{"PgDnToTheLastPgUpToTheFirst", false, 2, "<PgDn><PgUp>\x1B", {2, 6, 1}},
        MoveCase{"EnterPassesOverTheNote", false, 4, "\r\x1B", {4, 5, 6}},
        MoveCase{"UpPassesOverTheNote", false, 6, "<Up>\x1B", {6, 5, 4}},
        MoveCase{"TheNoteIsEditedWhenItApplies", true, 4, "\r\x1B", {4, 5}},
        MoveCase{"KeysThatMoveNothingLeaveASkippedField", false, 5, "\x1B", {5, 6}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormTest, ASkippedLastFieldSendsPgDnBackToTheOneBefore) {
    record.noted = false;
    // fields[4] and fields[5] are fields 5 and 6. PgDn from field 1 reaches the note, now field 6,
    // which does not apply, so the runner steps back to field 5.
    std::swap(fields[4], fields[5]);  // the note is now the last field
    EXPECT_EQ(Run("<PgDn>\x1B"), (std::vector<int>{1, 6, 5}));
}

TEST_F(FormTest, NeighboursThatCircleAmongSkippedFieldsStillReachAnEditableOne) {
    // All four entries of field 4 and of field 5 name field 5, yet the runner still escapes the
    // loop to field 6.
    fields[4].neighbours = NavigationEntry{5, 5, 5, 5};  // the note points at itself
    fields[3].neighbours = NavigationEntry{5, 5, 5, 5};
    EXPECT_EQ(Run("<Down>\x1B", 4), (std::vector<int>{4, 5, 6}));
}

TEST_F(FormTest, AFormWithNothingToEditReturnsAtOnce) {
    // No field applies, so no editor runs and no key is consumed.
    for (FormField& f : fields) f.applies = [] { return false; };
    EXPECT_EQ(Run(""), std::vector<int>{});
}

TEST_F(FormTest, ActionKeysGoToTheHookAndTheCursorStays) {
    std::vector<KeyCode> actions;
    // Returning true on the second call ends the form. The first F2 returns false and the same
    // field is entered again, giving visits 2, 2.
    hooks.onKey = [&](KeyCode k) {
        actions.push_back(k);
        return actions.size() == 2;
    };
    const auto visited = Run("<F2><F10><F2>", 2);
    EXPECT_EQ(actions, (std::vector<KeyCode>{key::kF2, key::kF2}));  // F10 is inactive
    EXPECT_EQ(visited, (std::vector<int>{2, 2}));
    EXPECT_EQ(ui.lastKey, 0);
}

TEST_F(FormTest, TopicsAreTheFieldsWhileRunningAndTheCallersAfterwards) {
    // The table starts with one entry. During the run, field 3's Help number appears under key 3,
    // and the table is put back afterwards.
    ui.helpTopicTable = {{1, 501}};
    int topicSeen = 0;
    hooks.afterField = [&](int field) { topicSeen = ui.helpTopicTable[field]; };
    Run("\x1B", 3);
    EXPECT_EQ(topicSeen, 903);
    EXPECT_EQ(ui.helpTopicTable, (std::map<int, int>{{1, 501}}));
}

TEST_F(FormTest, ALongerStoredTextIsKeptWhenItsShownPartIsNotChanged) {
    // The stored text is longer than the 10-cell field. Leaving unchanged keeps all of it. End
    // then x replaces the tenth cell, so only the first ten characters are kept, ending in x.
    record.name = "Bartholomew Smith";
    Run("\x1B");
    EXPECT_EQ(record.name, "Bartholomew Smith");
    Run("<End>x\x1B");
    EXPECT_EQ(record.name, "Bartholomx");
}

// A value drawn with fewer decimals than it is edited with stays as its
// editor left it, until the form is drawn again.
TEST_F(FormTest, AFieldKeepingTheEditorsDisplayUsesItsShownTextOnlyWhenDrawn) {
    // Drawing uses Shown with one decimal, while the editor works with two. KeepEditorDisplay
    // leaves the editor's last text on screen until the next DrawFormFields.
    fields[5].Shown([this] { return numbers::FormatNumber(record.rate, 1, 1); }).KeepEditorDisplay();
    DrawFormFields(ui, fields);
    EXPECT_EQ(Text(20, 14, 4), "4.5 ");
    Run("6<Del><Del>\x1B", 6);
    EXPECT_EQ(record.rate, 6.0);
    EXPECT_EQ(Text(20, 14, 4), "6.00");
    DrawFormFields(ui, fields);
    EXPECT_EQ(Text(20, 14, 4), "6.0 ");
}

// An owner that is read and written through its accessors.
class Account {
public:
    // The accessors take and return values, so the bindings below must go through getter and
    // setter calls rather than a member reference.
    std::string Holder() const { return holder_; }
    void SetHolder(std::string_view holder) { holder_ = holder; }
    bool Closed() const { return closed_; }
    void SetClosed(bool closed) { closed_ = closed; }

private:
    std::string holder_ = "Ann";
    bool closed_ = false;
};

TEST_F(FormTest, AccessorBindingsReadAndWriteTheOwner) {
    Account account;
    // Fields 1 and 3 now write to the account. The record's name staying unchanged shows that the
    // old binding was replaced.
    fields[0].Text(10, Bind(account, &Account::Holder, &Account::SetHolder));
    fields[2].YesNo(BindYesNo(account, &Account::Closed, &Account::SetClosed));
    Run("Bob\r\ry\x1B");
    EXPECT_EQ(account.Holder(), "Bob");
    EXPECT_TRUE(account.Closed());
    EXPECT_EQ(record.name, "Ann");
}

}  // namespace
}  // namespace quorvane::ui
