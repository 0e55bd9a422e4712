/*
 * Checks the help catalogue through HelpText and HelpTopicNumbers. A table of every topic with its
 * line count and first line is compared in both directions: each listed topic gives those lines,
 * and the sorted topic list equals the table's topics. Other tests bound every line by
 * kHelpLineWidth and every topic by kMaxHelpLines. They also confirm that numbers near real topics
 * give no lines, and pin the exact wording of chosen topics, including leading blanks, quotes, raw
 * bytes and text shared between topics.
 */
#include "ui/help_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane::ui {
namespace {

// One row of the expected catalogue. firstLine views a string literal and is compared by content
// with the std::string HelpText returns, and lineCount must equal that topic's vector size
// exactly.
struct CatalogueEntry {
    int topic;
    int lineCount;
    std::string_view firstLine;
};

// Every topic with its number of lines and its first line.
constexpr CatalogueEntry kCatalogue[] = {
    {14, 2, "This defines the color that is used on the screen"},
    {15, 4, "The Field Attribute is the color that field values will"},
    {16, 2, "The edit attribute is the color that appears while a"},
    {17, 1, "The Help Attribute is the color of help windows."},
    {18, 2, "The FKey attribute is the color of the FKey line at"},
    {19, 2, "The Error Attribute is the color of error"},
    {20, 1, "The Menu Normal Attribute is the color that menu screens appear in."},
    {21, 2, "The Menu Highlight Atribute is the color of the"},
    {22, 3, "The Status Attribute is for the status boxes.  The"},
    {23, 3, "This is the name of the printer.  It will be used as a"},
    {24, 5, "This tells what the printer command is to set the printer to print in"},
    {25, 5, "This tells what the printer command is to set the printer to print in"},
    {26, 5, "This tells what the printer command is to set the printer to print in"},
    {27, 5, "This tells what the printer command is to set the printer to print in"},
    {28, 4, "This is the characters per inch of the condensed print code"},
    {29, 5, "This tells what the printer command is to set the printer to print in"},
    {30, 5, "This tells what the printer command is to set the printer to stop"},
    {31, 5, "This tells what the printer command is to set the printer to print"},
    {32, 5, "This tells what the printer command is to set the printer to stop"},
    {33, 5, "This is a printer command to set the printer up in any special way"},
    {34, 5, "This is a printer command to restore the printer if an initialization"},
    {66, 8, "This is to select whether your printer uses the standard form feed"},
    {99, 14, "Clients are alphabetized"},
    {200, 4, "This allows you to print in either 8 lines per inch or 6 lines per"},
    {201, 5, "The top margin allows you to have blank top margin on printouts."},
    {202, 4, "The left margin allows you to have additional space to the left of"},
    {203, 4, "The Pause After Each Page allows you to tell your printer"},
    {204, 2, "If your printer supports IBM Graphic Chars, then selecting"},
    {205, 2, "This allows you to designate the printer port that"},
    {206, 11, "This allows you to bypass error checking on the printer.  With"},
    {300, 4, "This is a Header Line which will appear on all printouts.  You may"},
    {301, 2, "If you are disgruntled with the sound effects, then"},
    {302, 2, "If you do not wish to see the logo screen when the program"},
    {303, 5, "If you would like the numeric input fields to be cleared of values"},
    {304, 5, "If you would like the alpha input fields to be cleared of values"},
    {501, 3, "This is a Title line which appears centered at the top of the"},
    {502, 5, "This is the name for whom the illustration is being"},
    {503, 3, "This is the name of the person who is producing the illustration."},
    {504, 3, "This is the date when the first loan reduction payment is"},
    {505, 8, "This is the type of debt reduction method you want to use.  A Debt Payoff"},
    {506, 5, "If you are currently paying more than the minimum payments"},
    {507, 2, "If you wish to accelerate your loan payments, you may specify"},
    {508, 1, "This is the new annual effective rate of the consolidated loan."},
    {509, 2, "This is the name of the debt.  This may be a credit card,"},
    {510, 1, "This is the minimum payment required on the loan."},
    {511, 3, "This is your current payment that you are making on the loan."},
    {512, 2, "This is the current loan balance.  It is"},
    {513, 6, "This is the annual EFFECTIVE interest rate on the loan.  If"},
    {514, 3, "This specifies the priority of which debt to eliminate first."},
    {520, 8, "When consolidating a loan, you may choose an automatic method or specify"},
    {521, 3, "This is the payment you wish to pay on your new consolidated loan."},
    {522, 3, "This is the number of months you wish to pay on your new"},
    {523, 3, "This is the priority in which to payoff the debts.  You"},
    {701, 6, "This allows you to specify where the report is to be sent.  It can"},
    {702, 4, "This specifies the name of the file where you want to send"},
    {703, 3, "This specifies the yearly basis of the report detail.  The"},
    {704, 2, "If you specify to use cumulative values, then each line of values"},
    {705, 5, "This specifies to use Dollar Values in the report.  If this is"},
    {706, 12, "This specifies the format in which the dates will"},
    {707, 3, "This specifies which pages of the report you"},
    {708, 9, "This field only appears for the Debt Payoff Matrix option."},
    {710, 5, "This field corresponds to an identical field in the Debt Report Print"},
    {711, 5, "This field corresponds to an identical field in the Debt Report Print"},
    {712, 10, "This field corresponds to an identical"},
    {1001, 9, "These are miscellaneous functions provided to assist you."},
    {1031, 2, "This is the interest rate you are converting"},
    {1032, 3, "This is the compound method used to derive the current interest"},
    {1033, 7, "This is the compound method that will be used to derive the"},
};

// The size is asserted before front() is read, so a topic that unexpectedly has no lines stops
// here instead of reading an empty vector. Every table entry has a count of at least one, so
// front() is valid once the assertion passes.
TEST(HelpCatalogue, EveryTopicHasItsLineCountAndFirstLine) {
    for (const CatalogueEntry& entry : kCatalogue) {
        SCOPED_TRACE(entry.topic);
        const std::vector<std::string> lines = HelpText(entry.topic);
        ASSERT_EQ(static_cast<int>(lines.size()), entry.lineCount);
        EXPECT_EQ(lines.front(), entry.firstLine);
    }
}

// This is the reverse check: the catalogue may hold no topic the table lacks. Sorting makes the
// table's written order irrelevant. HelpTopicNumbers must return ascending numbers, and a
// duplicate there would make the vectors differ.
TEST(HelpCatalogue, ListsExactlyTheCatalogueTopics) {
    std::vector<int> expected;
    for (const CatalogueEntry& entry : kCatalogue) {
        expected.push_back(entry.topic);
    }
    std::ranges::sort(expected);
    EXPECT_EQ(HelpTopicNumbers(), expected);
}

TEST(HelpCatalogue, LinesAreNonEmptyAndFitTheHelpWindow) {
    // Walks the topics the catalogue reports rather than the table, so a topic added later is
    // bounded too.
    for (int topic : HelpTopicNumbers()) {
        SCOPED_TRACE(topic);
        const std::vector<std::string> lines = HelpText(topic);
        EXPECT_LE(static_cast<int>(lines.size()), kMaxHelpLines);
        for (const std::string& line : lines) {
            EXPECT_FALSE(line.empty());
            EXPECT_LE(static_cast<int>(line.size()), kHelpLineWidth) << line;
            // Each line needs at least one character, at most kHelpLineWidth characters, and no
            // tab, carriage return or line feed.
            EXPECT_EQ(line.find_first_of("\t\r\n"), std::string::npos) << line;
        }
    }
}

TEST(HelpCatalogue, TopicsWithoutTextGiveNoLines) {
    // The probes sit next to real topics. 13 and 35 bracket 14 to 34, 65 precedes 66 and 98
    // precedes 99, and the same holds around each later group, with -1 and 0 below all of them.
    for (int topic : {-1, 0, 13, 35, 65, 98, 207, 305, 500, 515, 519, 524, 700, 709, 713,
                      1000, 1030, 1034}) {
        EXPECT_TRUE(HelpText(topic).empty()) << topic;
    }
}

// Measures std::string size. A topic without text gives 0 because the loop never runs.
int LongestLine(int topic) {
    int longest = 0;
    for (const std::string& line : HelpText(topic)) {
        longest = std::max(longest, static_cast<int>(line.size()));
    }
    return longest;
}

// Both topics must reach kHelpLineWidth exactly. Together with the bound test, this ties the
// constant to the widest text in use.
TEST(HelpCatalogue, DebtReductionTopicsHaveTheWidestLines) {
    EXPECT_EQ(LongestLine(505), kHelpLineWidth);
    EXPECT_EQ(LongestLine(520), kHelpLineWidth);
}

// The date format help windows open at a fixed left column beside the date
// format pick list (column 58 on the print settings screen, 48 on the
// defaults form); window right edge = left + width + 5 must stay left of it.
TEST(HelpCatalogue, DateFormatWindowsLeaveThePickListUncovered) {
    // With left columns 1 and 2, the bounds work out as follows: 1 + L + 5 < 58 allows at most 51
    // characters for topic 706, and 2 + L + 5 < 48 allows at most 40 for topic 712.
    EXPECT_LT(1 + LongestLine(706) + 5, 58);
    EXPECT_LT(2 + LongestLine(712) + 5, 48);
}

TEST(HelpCatalogue, ClientListTextIsNarrowAndFillsFourteenLines) {
    // All fourteen lines are compared, matching the table's count. None is longer than 24
    // characters.
    const std::vector<std::string> expected = {
        "Clients are alphabetized", "by client name.  Use",     "the arrow keys or <PgUp>",
        "and <PgDn> keys to",       "browse through them.",     "Use the <Enter> key to",
        "choose and load the",      "desired client into the",  "system.  Use the <F2>",
        "key to mark clients for",  "deletion.  Once all",      "clients are marked, then",
        "use the <F3> key to",      "erase them all."};
    EXPECT_EQ(HelpText(99), expected);
}

TEST(HelpCatalogue, DateFormatTextKeepsItsLeadingBlanks) {
    const std::vector<std::string> lines = HelpText(706);
    // Asserted first so that indices 2, 3, 6 and 11 are in range. The later three lines start with
    // one blank that the stored text must keep.
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[2], "23, 1992 would appear as follows:");
    EXPECT_EQ(lines[3], " MM/DD/YY   = 10/23/92     DD/MM/YYYY = 23/10/1992");
    EXPECT_EQ(lines[6], " MM/DD/YYYY = 10/23/1992   YY-MM-DD   = 92-10-23");
    EXPECT_EQ(lines[11], " DD.MM.YY   = 23.10.92     DD MMM YY  = 23 Oct 92");
}

TEST(HelpCatalogue, GraphicsTextUsesCodePage437LineCharacters) {
    // The second line holds raw byte escapes. std::string comparison is byte for byte, so the
    // catalogue must store exactly these bytes.
    const std::vector<std::string> expected = {
        "If your printer supports IBM Graphic Chars, then selecting",
        "this option will change all \"--\" to \"\xC4\xC4\" and \"==\" to \"\xCD\xCD\"."};
    EXPECT_EQ(HelpText(204), expected);
}

TEST(HelpCatalogue, CalculatorTextKeepsItsQuotes) {
    // The escaped quotes must appear as plain quote characters in the stored lines.
    const std::vector<std::string> expected = {
        "This is the compound method that will be used to derive the",
        "effective annual interest rate.  For example: if you have a",
        "credit card that charges 18.00% a year, but the rate is com-",
        "pounded monthly, you would enter the \"Current Rate\" as \"18\",",
        "the \"Current Compound\" as \"Annual\" and the \"Desired Compound\"",
        "as \"Monthly\".  Press the F2 Key and your effective interest",
        "rate shows up as 19.5618%"};
    EXPECT_EQ(HelpText(1033), expected);
}

TEST(HelpCatalogue, MiscellaneousOptionsTextIndentsContinuationLines) {
    const std::vector<std::string> lines = HelpText(1001);
    // Asserted first so the indices are valid. Item lines such as index 6 start at the first
    // column, while continuation lines at indices 2 and 8 start with two blanks.
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[2], "  effective interest rate of your debt.");
    EXPECT_EQ(lines[6], "Remove One Debt--will remove a specified debt from the list of debts.");
    EXPECT_EQ(lines[8], "  entered will occupy the first available slots on the screen.");
}

TEST(HelpCatalogue, PrinterCommandTopicsEndWithTheHexadecimalExplanation) {
    const std::vector<std::string> closing = {
        "value of the character in the required sequence.  For example: if this",
        "character were the <Escape> character, you would enter a hex 1B.  If",
        "this character were an \"F\", you would enter a hex 46."};
    // Each of these ten topics has five lines. The slice from index 2 therefore always holds the
    // three shared closing lines.
    for (int topic : {24, 25, 26, 27, 29, 30, 31, 32, 33, 34}) {
        SCOPED_TRACE(topic);
        const std::vector<std::string> lines = HelpText(topic);
        ASSERT_EQ(lines.size(), 5u);
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.end()), closing);
    }
    // The second lines differ from topic to topic, so two of them are pinned exactly as stored.
    EXPECT_EQ(HelpText(33)[1], "befor using it.  Each block of two chars requires the hexadecimal");
    EXPECT_EQ(HelpText(26)[1],
              "non condensed print.  Each block of two chars requires the hexadecimal");
}

TEST(HelpCatalogue, SharedTexts) {
    // Topic 711 repeats all of 710, while 521 and 522 share only their third line. Both have three
    // lines in the table, so index 2 is in range.
    EXPECT_EQ(HelpText(711), HelpText(710));
    EXPECT_EQ(HelpText(521)[2], "will automatically be calculated for you.");
    EXPECT_EQ(HelpText(522)[2], "will automatically be calculated for you.");
    EXPECT_EQ(HelpText(522)[1], "consolidated loan.  By specifying the term, the payment");
}

TEST(HelpCatalogue, ClientNameTextCallsItTheFilerKey) {
    bool found = false;
    // The phrase may fall on any line of topic 502, so every line is searched. Once it is found,
    // the short-circuit skips the remaining searches.
    for (const std::string& line : HelpText(502)) {
        found = found || line.find("a key field when using the FILER system") != std::string::npos;
    }
    EXPECT_TRUE(found);
}

}  // namespace
}  // namespace quorvane::ui
