/*
 * Stores the help texts as a constant table of numbered topics and answers lookups into it. Each
 * Topic pairs a topic number with a fixed array of kMaxHelpLines string views. Its text fills the
 * leading slots and the trailing slots stay empty. HelpText finds a topic by number with a linear
 * search and copies its lines, up to the first empty slot, into owned strings. HelpTopicNumbers
 * lists every number in the table in ascending order. Several topics end with the same named
 * string_view constants, so rewording one of those constants changes every topic that uses it, and
 * nothing in the table is built or changed at run time.
 */
#include "ui/help_catalogue.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace quorvane::ui {
namespace {

// A topic's lines fill the first slots; the unused slots stay empty.
using Lines = std::array<std::string_view, kMaxHelpLines>;

// One entry of kTopics: the number that callers pass to HelpText, and the lines shown for it.
// Because it is an aggregate holding a fixed-size std::array, a topic initialised with fewer lines
// than kMaxHelpLines gets empty string_views in the remaining slots. A topic with more
// initialisers than kMaxHelpLines fails to compile, so the array size bounds every text at build
// time. Topic 99, the client pick list, already uses all 14 slots, so a longer text there needs
// kMaxHelpLines raised first.
struct Topic {
    // The lookup key for both functions below. Nothing enforces uniqueness: with a repeated
    // number, HelpText returns the first matching entry in table order and HelpTopicNumbers lists
    // the number twice. The table itself need not be ordered, because the numbers are sorted on
    // the way out.
    int number;
    // The text, one string_view per screen line, viewing string literals or the shared constants,
    // all of which have static storage and outlive every caller. HelpText stops at the first empty
    // view, so a blank line placed inside a text would silently cut off every line after it. A
    // text's lines must therefore all be non-empty and packed at the front of the array.
    Lines lines;
};

// The closing lines of every printer-command topic.
constexpr std::string_view kHexCode1 =
    "value of the character in the required sequence.  For example: if this";
// The three kHexCode lines form one continuous sentence. Each of topics 24 to 27 and 29 to 34
// lists them in the order 1, 2, 3 after its own two lines, which end in "requires the
// hexadecimal", so each of those topics comes to exactly five lines. Changing the wording here
// must keep the sentence joining onto that ending.
constexpr std::string_view kHexCode2 =
    "character were the <Escape> character, you would enter a hex 1B.  If";
// The last line of the shared ending. In HelpText(24) it is the fifth and final element, because
// the array's sixth slot is the first empty one and the copy stops there; its inner quotes are C++
// escapes, not backslashes in the text.
constexpr std::string_view kHexCode3 = "this character were an \"F\", you would enter a hex 46.";

// Shared closing line of topics 521 and 522. It has no subject of its own, so it must read
// correctly after both lead-ins: "the number of months to make the payment" in 521 and "the
// payment" in 522. HelpText returns three lines for 521 and three for 522, this one last in each.
constexpr std::string_view kCalculatedForYou = "will automatically be calculated for you.";

// A whole line array reused as the lines of topics 710 and 711, so HelpText(710) and HelpText(711)
// return the same five lines. Copying this Lines value into each Topic copies string_views only,
// not characters. If one of those topics needs different wording, it must get its own array;
// editing this one changes both.
constexpr Lines kReportDefault = {
    "This field corresponds to an identical field in the Debt Report Print",
    "Settings screen, which F4 brings up on the Debt Entry screen.  The",
    "value chosen here is the default that every illustration starts with",
    "when the program is started.  It can still be changed for any single",
    "report on the Debt Report Print Settings screen.",
};

// Texts containing code page 437 characters are written with hex escapes.
constexpr Topic kTopics[] = {
    // Screen attribute entry.
    {14,
     {"This defines the color that is used on the screen",
      "everywhere except for the other specific attributes."}},
    {15,
     {"The Field Attribute is the color that field values will",
      "appear in on the screen while they are not being edited.",
      "This includes the debts and their totals on the Debt",
      "Entry screen."}},
    {16,
     {"The edit attribute is the color that appears while a",
      "field is being edited."}},
    {17, {"The Help Attribute is the color of help windows."}},
    {18,
     {"The FKey attribute is the color of the FKey line at",
      "the bottom of the screen."}},
    {19,
     {"The Error Attribute is the color of error",
      "windows that pop up when an error occurs."}},
    {20, {"The Menu Normal Attribute is the color that menu screens appear in."}},
    {21,
     {"The Menu Highlight Atribute is the color of the",
      "movable highlight bar in menus."}},
    {22,
     {"The Status Attribute is for the status boxes.  The",
      "Status boxes include the screen heading, Help, Caps,",
      "Num, Scroll, and Insert."}},

    // Printer definition entry.
    {23,
     {"This is the name of the printer.  It will be used as a",
      "selection choice in choosing a printer to use.  Give it",
      "a name you will recognize."}},
    {24,
     {"This tells what the printer command is to set the printer to print in",
      "six lines per inch.  Each block of two chars requires the hexadecimal",
      kHexCode1, kHexCode2, kHexCode3}},
    {25,
     {"This tells what the printer command is to set the printer to print in",
      "8 lines per inch.  Each block of two chars requires the hexadecimal",
      kHexCode1, kHexCode2, kHexCode3}},
    {26,
     {"This tells what the printer command is to set the printer to print in",
      "non condensed print.  Each block of two chars requires the hexadecimal",
      kHexCode1, kHexCode2, kHexCode3}},
    {27,
     {"This tells what the printer command is to set the printer to print in",
      "condensed print.  Each block of two chars requires the hexadecimal",
      kHexCode1, kHexCode2, kHexCode3}},
    {28,
     {"This is the characters per inch of the condensed print code",
      "listed above.  It should be from 15 CPI to 20 CPI.  This",
      "value is needed for correct centering of illustrations. Some",
      "printers condensed mode is 15 CPI while others are 17 CPI, etc."}},
    {29,
     {"This tells what the printer command is to set the printer to print in",
      "bold type print.  Each block of two chars requires the hexadecimal",
      kHexCode1, kHexCode2, kHexCode3}},
    {30,
     {"This tells what the printer command is to set the printer to stop",
      "printing in bold.  Each block of two chars requires the hexadecimal",
      kHexCode1, kHexCode2, kHexCode3}},
    {31,
     {"This tells what the printer command is to set the printer to print",
      "using underline.  Each block of two chars requires the hexadecimal",
      kHexCode1, kHexCode2, kHexCode3}},
    {32,
     {"This tells what the printer command is to set the printer to stop",
      "using underline.  Each block of two chars requires the hexadecimal",
      kHexCode1, kHexCode2, kHexCode3}},
    {33,
     {"This is a printer command to set the printer up in any special way",
      "befor using it.  Each block of two chars requires the hexadecimal",
      kHexCode1, kHexCode2, kHexCode3}},
    {34,
     {"This is a printer command to restore the printer if an initialization",
      "command is used.  Each block of two chars requires the hexadecimal",
      kHexCode1, kHexCode2, kHexCode3}},
    {66,
     {"This is to select whether your printer uses the standard form feed",
      "command.  Most printers do.  All laser printers should use this",
      "command.  If you select no, then The Quorvane will auto-",
      "matically count the lines per page to determine when to start a new",
      "page.  Some printers, like the C.Itoh 8510 prowriter, make use of",
      "the form feed command at 6 lines per inch only.  In order for",
      "proper pagination at 8 lines per inch, the program must keep",
      "track of the lines printed."}},

    // Client pick list.
    {99,
     {"Clients are alphabetized", "by client name.  Use", "the arrow keys or <PgUp>",
      "and <PgDn> keys to", "browse through them.", "Use the <Enter> key to",
      "choose and load the", "desired client into the", "system.  Use the <F2>",
      "key to mark clients for", "deletion.  Once all", "clients are marked, then",
      "use the <F3> key to", "erase them all."}},

    // Printer line spacing, margins and options.
    {200,
     {"This allows you to print in either 8 lines per inch or 6 lines per",
      "inch on the printouts.  6 lines per inch equates to 66 lines per",
      "page with about 60 of those lines being used.  8 lines per inch",
      "equates to 88 lines per page with about 80 of those line being used."}},
    {201,
     {"The top margin allows you to have blank top margin on printouts.",
      "Enter the number of blank lines, from 0 to 9, to be printed at the",
      "top of each page before the report text begins.  When the form feed",
      "command is not used, fewer blank lines are printed at the bottom of",
      "each page, so that every page keeps the same length."}},
    {202,
     {"The left margin allows you to have additional space to the left of",
      "the report on printouts.  Enter the number of spaces, from 0 to 9,",
      "to be added at the beginning of every printed line.  Wide reports in",
      "condensed print get these spaces in addition to their centering."}},
    {203,
     {"The Pause After Each Page allows you to tell your printer",
      "to wait after each page is printed.  Select \"Y\" if you feed",
      "single sheets of paper by hand.  The program then waits until",
      "a new piece of paper is inserted and a key is pressed."}},
    {204,
     {"If your printer supports IBM Graphic Chars, then selecting",
      "this option will change all \"--\" to \"\xC4\xC4\" and \"==\" to \"\xCD\xCD\"."}},
    {205,
     {"This allows you to designate the printer port that",
      "you want The Quorvane to send the reports."}},
    {206,
     {"This allows you to bypass error checking on the printer.  With",
      "\"N\" selected, the program checks that the printer is on-line and has",
      "paper before it starts to print, and shows a message whenever the",
      "printer cannot take any more characters.  You may then fix the",
      "printer and press any key to continue, or press <ESC> to abort the",
      "printing.  Some printers, printer sharing devices and network",
      "printers do not report their status correctly, so that the program",
      "would claim that the printer is not ready when it is.  If this",
      "happens, select \"Y\" here.  The program will then send the report",
      "without checking the printer, and no error messages will be shown",
      "while printing."}},

    // Miscellaneous configuration.
    {300,
     {"This is a Header Line which will appear on all printouts.  You may",
      "enter up to three lines, such as your company name, address and",
      "phone number.  They are printed at the top of the report, above the",
      "title line.  Header lines that are left blank are not printed."}},
    {301,
     {"If you are disgruntled with the sound effects, then",
      "you can turn them off by selecting \"Y\" here."}},
    {302,
     {"If you do not wish to see the logo screen when the program",
      "starts, then you can bypass it by selecting \"Y\" here."}},
    {303,
     {"If you would like the numeric input fields to be cleared of values",
      "when you start to type a new number, then select \"Y\" here.  This",
      "only clears the value if the first key hit is a numeric key. If",
      "you press an arrow key, then you can edit the field without it",
      "being erased.  Selecting \"N\" here, means the field is never erased."}},
    {304,
     {"If you would like the alpha input fields to be cleared of values",
      "when you start to type new data, then select \"Y\" here.  This only",
      "clears the value if the first key hit is an alphanumeric key. If",
      "you press an arrow key, then you can edit the field without it",
      "being erased.  Selecting \"N\" here, means the field is never erased."}},

    // Debt entry screen.
    {501,
     {"This is a Title line which appears centered at the top of the",
      "report.  If this field is left blank, then it will not show",
      "up on the report and no extra lines will be used."}},
    {502,
     {"This is the name for whom the illustration is being",
      "produced.  It will appear on the report.  It is also",
      "a key field when using the FILER system.  Clients are",
      "saved, listed and retrieved by this name, so give each",
      "client a different name."}},
    {503,
     {"This is the name of the person who is producing the illustration.",
      "It will appear on the report.  However, if this field is left",
      "blank, then nothing regarding this will appear on the report."}},
    {504,
     {"This is the date when the first loan reduction payment is",
      "to be paid.  It is the date upon which the loan report is",
      "created.  All payments are based upon this date."}},
    {505,
     {"This is the type of debt reduction method you want to use.  A Debt Payoff",
      "Matrix takes all of your loans and pays them off one at a time.  As one",
      "debt is paid off, the payment for the paid off debt is applied to another",
      "debt until all debts are paid off.  The Debt Consolidation creates one",
      "new loan to pay off all the existing debts.  This single payment is lower",
      "than the combined payments due to a lower interest rate obtained for the",
      "new loan.  Also time and postage are saved due to one debt instead of",
      "many."}},
    {506,
     {"If you are currently paying more than the minimum payments",
      "on your loans, select \"Y\" to pay only the minimum payments",
      "on the low priority loans and to apply the difference to the",
      "loan with the highest priority from the first month.  Select",
      "\"N\" to keep making the current payment on every loan."}},
    {507,
     {"If you wish to accelerate your loan payments, you may specify",
      "the extra amount to be applied to the loans each month here."}},
    {508, {"This is the new annual effective rate of the consolidated loan."}},
    {509,
     {"This is the name of the debt.  This may be a credit card,",
      "a bank loan, a car loan or any type of loan you may have."}},
    {510, {"This is the minimum payment required on the loan."}},
    {511,
     {"This is your current payment that you are making on the loan.",
      "If you are making minimum payments, then enter the minimum", "payment."}},
    {512,
     {"This is the current loan balance.  It is",
      "the amount currently owed on the loan."}},
    {513,
     {"This is the annual EFFECTIVE interest rate on the loan.  If",
      "the interest rate is 18.00% compounded monthly, then the",
      "effective interest rate is 19.5618% and NOT 18.00%.  You may",
      "use the effective rate calculator to help you figure exact",
      "rates.  The calculator is envoked by pressing ALT-E or by",
      "selecting option #1 from the miscellaneous options (F5 Key)."}},
    {514,
     {"This specifies the priority of which debt to eliminate first.",
      "The lower the priority, the sooner a loan is paid off.  There-",
      "for, a priority of 1 will be paid off before a priority of 2."}},
    {520,
     {"When consolidating a loan, you may choose an automatic method or specify",
      "the payment or the term of the new loan.  With the Automatic method, your",
      "new loan is paid with the sum of the current payments of all your debts,",
      "and the number of months follows from it.  With the Payment method, you",
      "enter the monthly payment you wish to pay, and the number of months to",
      "make the payment is calculated for you.  With the Term method, you enter",
      "the number of months, up to 360, in which to pay off the new loan, and",
      "the payment is calculated for you."}},
    {521,
     {"This is the payment you wish to pay on your new consolidated loan.",
      "By specifying the payment, the number of months to make the payment",
      kCalculatedForYou}},
    {522,
     {"This is the number of months you wish to pay on your new",
      "consolidated loan.  By specifying the term, the payment", kCalculatedForYou}},
    {523,
     {"This is the priority in which to payoff the debts.  You",
      "may choose any of the predefined priorities or you may enter",
      "your own priority by choosing the \"User Specified\" option."}},

    // Report print settings.
    {701,
     {"This allows you to specify where the report is to be sent.  It can",
      "be viewed on the screen, printed on the printer or saved to a file.",
      "An ASCII File holds the plain text of the report, while an ASCII File",
      "with Printer Codes also holds the codes of the selected printer, so",
      "that it can be printed later.  For both files, enter the name of the",
      "file in the next field."}},
    {702,
     {"This specifies the name of the file where you want to send",
      "the report.  You may include a path with the name.  Any",
      "blanks typed in the name are removed.  If the file already",
      "exists, it will be replaced by the new report."}},
    {703,
     {"This specifies the yearly basis of the report detail.  The",
      "fiscal basis totals everything up each year while the calendar",
      "basis totals everything up at the end of each calendar year."}},
    {704,
     {"If you specify to use cumulative values, then each line of values",
      "in the report will be the total of its line and all previous lines."}},
    {705,
     {"This specifies to use Dollar Values in the report.  If this is",
      "set to \"Y\", then most amounts in the report are rounded to whole",
      "dollars and shown without cents, which makes the report easier",
      "to read.  If it is set to \"N\", then the amounts are shown in",
      "dollars and cents."}},
    {706,
     {"This specifies the format in which the dates will",
      "appear in a report.  For example, a date of October",
      "23, 1992 would appear as follows:",
      " MM/DD/YY   = 10/23/92     DD/MM/YYYY = 23/10/1992",
      " MM-DD-YY   = 10-23-92     DD-MM-YYYY = 23-10-1992",
      " MM.DD.YY   = 10.23.92     DD.MM.YYYY = 23.10.1992",
      " MM/DD/YYYY = 10/23/1992   YY-MM-DD   = 92-10-23",
      " MM-DD-YYYY = 10-23-1992   YY.MM.DD   = 92.10.23",
      " MM.DD.YYYY = 10.23.1992   YYYY-MM-DD = 1992-10-23",
      " DD/MM/YY   = 23/10/92     YYYY.MM.DD = 1992.10.23",
      " DD-MM-YY   = 23-10-92     MMM YYYY   = Oct 1992",
      " DD.MM.YY   = 23.10.92     DD MMM YY  = 23 Oct 92"}},
    {707,
     {"This specifies which pages of the report you",
      "wish to print.  You can print a summary page,", "a schedule or both."}},
    {708,
     {"This field only appears for the Debt Payoff Matrix option.",
      "When there are more than five debts, the payment schedule is",
      "too wide for one page, and the remaining debts are printed on",
      "pages of their own.  If you select \"Y\", then the payment dates",
      "and the total payments are repeated on each of these pages,",
      "which then hold five debts each.  If you select \"N\", then the",
      "dates and totals appear only on the first page, and each of",
      "the other pages can hold six debts.  This makes the schedule",
      "use fewer pages when there are many debts."}},

    // Report printing defaults.
    {710, kReportDefault},
    {711, kReportDefault},
    // Shown beside the date format list, so its lines stay narrow.
    {712,
     {"This field corresponds to an identical",
      "field in the Debt Report Print Settings",
      "screen.  It is the format in which the",
      "dates will appear in a report.  For",
      "example, a date of October 23, 1992",
      "appears as 10/23/92 with MM/DD/YY, as",
      "23.10.1992 with DD.MM.YYYY and as",
      "Oct 1992 with MMM YYYY.  The format",
      "chosen here is used from the next time",
      "the program is started."}},

    // Miscellaneous options of the debt entry screen.
    {1001,
     {"These are miscellaneous functions provided to assist you.",
      "Effective Rate Calculator--allows you to calculate the true monthly",
      "  effective interest rate of your debt.",
      "Clear All Debts--allows you to clear the slate and start entering",
      "  new debts.  This is useful if you want to enter information for a",
      "  new client.",
      "Remove One Debt--will remove a specified debt from the list of debts.",
      "Squeeze All Debts--simply rearranges the debts so that all the debts",
      "  entered will occupy the first available slots on the screen."}},

    // Effective-rate calculator.
    {1031,
     {"This is the interest rate you are converting",
      "from.  It is the interest rate that you know."}},
    {1032,
     {"This is the compound method used to derive the current interest",
      "rate.  If your current interest rate is compounded on an annual",
      "basis, then you would select \"Annual\"."}},
    {1033,
     {"This is the compound method that will be used to derive the",
      "effective annual interest rate.  For example: if you have a",
      "credit card that charges 18.00% a year, but the rate is com-",
      "pounded monthly, you would enter the \"Current Rate\" as \"18\",",
      "the \"Current Compound\" as \"Annual\" and the \"Desired Compound\"",
      "as \"Monthly\".  Press the F2 Key and your effective interest",
      "rate shows up as 19.5618%"}},
};

}  // namespace

// Returns the text of one topic as std::string copies that stay valid independently of the table.
// A number with no entry, such as 0 or 1, gives an empty vector. Example: HelpText(17) yields one
// line; HelpText(24) yields five, its own two lines followed by kHexCode1, kHexCode2 and
// kHexCode3.
std::vector<std::string> HelpText(int topic) {
    // std::ranges::find projects each Topic through &Topic::number and compares the result with
    // topic, scanning in table order. It yields a pointer to the first match, or the array's end
    // pointer when no entry matches; the cost grows linearly with the number of topics.
    const auto* found = std::ranges::find(kTopics, topic, &Topic::number);
    // For a built-in array, ranges::end is the pointer one past the last element, which is exactly
    // what find returns on a miss.
    if (found == std::ranges::end(kTopics)) {
        return {};
    }
    // Built fresh on each call. For any entry in the table the result holds between one and
    // kMaxHelpLines strings, since every entry has at least one line.
    std::vector<std::string> lines;
    // Walks the fixed array front to back, at most kMaxHelpLines times. For topic 99, which fills
    // every slot, the loop ends by running out of slots rather than by meeting an empty one.
    for (std::string_view line : found->lines) {
        // An empty view marks the first unused slot. Since text fills slots from the front, every
        // slot after it is empty too, so there is nothing left to collect.
        if (line.empty()) {
            break;
        }
        // Builds a std::string from the view, copying its characters unchanged, including any code
        // page 437 bytes written as hex escapes, as in topic 204.
        lines.emplace_back(line);
    }
    return lines;
}

// Builds the list from the table itself, so a topic added to kTopics appears here with no other
// change. Each entry contributes exactly one number, so the result's size equals the entry count.
// Every listed number gives a non-empty HelpText.
std::vector<int> HelpTopicNumbers() {
    std::vector<int> numbers;
    // Collects the numbers in table order first, including both 710 and 711 even though they share
    // the same lines.
    for (const Topic& topic : kTopics) {
        numbers.push_back(topic.number);
    }
    // Sorting makes the ascending order independent of how kTopics is arranged. The table is
    // currently written in ascending order, so the sort leaves it unchanged. A topic inserted out
    // of place still comes out in its sorted position, and duplicates end up next to each other.
    std::ranges::sort(numbers);
    return numbers;
}

}  // namespace quorvane::ui
