// The payoff matrix schedule (see schedule_pages.h).
#include <algorithm>

#include "analysis/date_formats.h"
#include "analysis/page_header.h"
#include "analysis/report_numbers.h"
#include "analysis/schedule_pages.h"
#include "analysis/strip_layout.h"
#include "analysis/yearly_totals.h"
#include "numbers/numbers.h"

namespace quorvane::analysis {

namespace {

using numbers::PadRight;
using numbers::StringOfChar;

// Filler for a debt's column on a line where it shows no figure, so the columns of later debts on
// the same strip stay aligned.
const std::string kDebtColumnBlank = StringOfChar(' ', kDebtColumnWidth);

// Lays the payoff matrix out in strips: each debt's column goes on the page of its strip, at
// StripLayout's offset, and every schedule line is written once for each strip at that offset.
// Write must run its steps in this order, because the column headings start below the debt
// information and the payments start below the headings.
class MatrixWriter {
public:
    MatrixWriter(ReportBuffer& buffer, const illustration::Illustration& illustration,
                 const PayoffPlan& plan, ReportProgress& progress)
        : buffer_(buffer),
          illustration_(illustration),
          plan_(plan),
          progress_(progress),
          strips_(plan.Count(), illustration.DatesOnAllPages(), buffer.linesPerPage),
          dateFormat_(illustration.DateFormat()) {}

    void Write(const std::vector<std::string>& headerBlock) {
        WriteHeader(headerBlock);
        WriteDebtInformation();
        WriteColumnHeadings();
        WritePayments();
    }

private:
    std::string Amount(double x, int w) const { return FormatFigure(x, w, buffer_.decimals); }
    int Count() const { return plan_.Count(); }
    int Row(int p) const { return plan_.Order(p); }

    // Header block on strip 1, copied plain to every other strip.
    void WriteHeader(const std::vector<std::string>& headerBlock) {
        const int blockLength = static_cast<int>(headerBlock.size());
        headerLineCount_ = SetFirstPageHeader(buffer_, headerBlock);
        // The pitch is set before the copies are made, because CopyLine carries line n's flags
        // along to the other strips.
        for (int n = 1; n <= blockLength; ++n) buffer_.SetPitch(n, kPitchNormal);
        for (int s = 2; s <= strips_.StripCount(); ++s) {
            for (int n = 1; n <= blockLength; ++n) buffer_.CopyLine(n, n + strips_.OffsetOfStrip(s));
        }
    }

    void WriteDebtInformation() {
        for (int p = 1; p <= Count(); ++p) {
            const int o = strips_.OffsetOf(p);
            // first is the first payoff position on p's strip: that debt's pass writes the strip's
            // heading and underline, and each debt's own line falls p - first lines below the
            // underline.
            const int first = strips_.FirstOf(strips_.StripOf(p));
            if (p == first) {
                WriteNormalLine(headerLineCount_ + o + 1, "Debt                 Current Balance    Interest Rate");
                WriteNormalLine(headerLineCount_ + o + 2, "-----------------    ---------------    -------------");
                buffer_.ApplyGraphicsFilter(headerLineCount_ + o + 2);
            }
            WriteNormalLine(headerLineCount_ + o + 3 + (p - first),
                            PadRight(illustration_.DebtName(Row(p)), 21) +
                                FormatFigure(illustration_.CurrentBalance(Row(p)), 13, 2) +
                                FormatFigure(illustration_.EffectiveInterestRate(Row(p)), 16, 4) + "%  ");
        }
        // headingGapLine_ is one line number shared by all strips, so the loops below add only the
        // strip offset to it.
        headingGapLine_ = headerLineCount_ + strips_.InformationHeight();
    }

    void WriteNormalLine(int n, const std::string& text) {
        buffer_.AppendToLine(n, text);
        buffer_.SetPitch(n, kPitchNormal);
    }

    void WriteColumnHeadings() {
        for (int p = 1; p <= Count(); ++p) {
            const int o = strips_.OffsetOf(p);
            // Where CarriesDates(p) holds, the date and total-payment columns are appended before
            // the debt's own columns on its strip's lines.
            if (strips_.CarriesDates(p)) {
                buffer_.AppendToLine(headingGapLine_ + o + 1, "  Payment    Total  ");
                buffer_.AppendToLine(headingGapLine_ + o + 2, "   Date     Payment ");
                buffer_.AppendToLine(headingGapLine_ + o + 3, "----------  --------");
            }
            const std::string name = illustration_.DebtName(Row(p)).substr(0, 17);
            buffer_.AppendToLine(headingGapLine_ + o + 1, "  " + numbers::Centre(name, 17));
            buffer_.AppendToLine(headingGapLine_ + o + 2, "  Payment  Balance ");
            buffer_.AppendToLine(headingGapLine_ + o + 3, "  -------- --------");
        }
        for (int s = 1; s <= strips_.StripCount(); ++s) {
            buffer_.ApplyGraphicsFilter(headingGapLine_ + 3 + strips_.OffsetOfStrip(s));
        }
        for (int n = 1; n <= headerLineCount_; ++n) buffer_.MarkBold(n);
        for (int n = headingGapLine_; n <= headingGapLine_ + 3; ++n) buffer_.MarkBold(n);
        // currentLine ends on the last heading line and the first page is counted, so the
        // pre-increment in WritePaymentLine puts month 1 right under the headings.
        buffer_.currentLine = headingGapLine_ + 3;
        buffer_.pageCount = 1;
    }

    void WritePayments() {
        PaymentDates dates = StartPaymentDates(illustration_.StartDate(), illustration_.YearlyBasis());
        // The clamp keeps month numbers within the plan's tables even if MonthCount() were larger.
        const int monthCount = std::min(plan_.MonthCount(), kPlanMonths);
        for (int m = 1; m <= monthCount; ++m) {
            ++dates.yearCounter;
            const std::string date = NextPaymentDate(dates, dateFormat_);
            sums_.AddMonth(plan_, m);
            WritePaymentLine(m, date);
            // The page check runs only when more payments follow, so the last year does not leave
            // an empty page set behind it.
            if (EndsYearlyBlock(dates.yearCounter)) EndYearlyBlock(m < monthCount);
        }
        // A plan that ends partway through a year still gets its totals and empty line; a plan
        // with no months writes nothing here.
        if (monthCount > 0 && !EndsYearlyBlock(dates.yearCounter)) EndYearlyBlock(false);
        // StartNextPage leaves currentLine on the last line of strip 1's page, and each further
        // strip adds one more page, so the next part of the report starts after the whole set.
        buffer_.StartNextPage();
        for (int s = 2; s <= strips_.StripCount(); ++s) {
            ++buffer_.pageCount;
            buffer_.currentLine += buffer_.linesPerPage;
        }
    }

    void WritePaymentLine(int m, const std::string& date) {
        const int line = ++buffer_.currentLine;
        const bool cumulative = buffer_.cumulative;
        for (int p = 1; p <= Count(); ++p) {
            std::string text;
            if (strips_.CarriesDates(p)) {
                text = date + Amount(cumulative ? sums_.cumTotal : plan_.TotalPayment(m), 10);
            }
            const double shown = cumulative ? sums_.Cum(p) : plan_.Payment(p, m);
            // The blank, PAID OFF and balance cases are chosen by this month's own payment and
            // balance, even in cumulative mode, where the figure shown is the debt's running sum.
            if (plan_.Payment(p, m) == 0.0) {
                text += kDebtColumnBlank;
            } else if (plan_.Balance(p, m) == 0.0) {
                // A payment that leaves a zero balance marks the payoff month, which shows PAID
                // OFF in place of the balance.
                text += Amount(shown, 10) + " PAID OFF";
            } else {
                text += Amount(shown, 10) + Amount(plan_.Balance(p, m), 9);
            }
            buffer_.AppendToLine(line + strips_.OffsetOf(p), text);
        }
    }

    // Total lines (unless cumulative), the empty line, and the page check
    // when more payments follow.
    void EndYearlyBlock(bool morePayments) {
        // Cumulative lines already carry running sums, so the yearly total lines and the yearly
        // reset are left out.
        if (!buffer_.cumulative) {
            WriteTotalLine("YR END TOT", sums_.ytdTotal, [this](int p) { return sums_.Ytd(p); });
            WriteTotalLine("CUM TOTAL ", sums_.cumTotal, [this](int p) { return sums_.Cum(p); });
            sums_.CloseYear();
        }
        ++buffer_.currentLine;
        // The check asks for room for a whole yearly block; when that room is lacking, the next
        // year starts on a new page set.
        if (morePayments && buffer_.LacksRoom(YearlyBlockLines(buffer_.cumulative))) StartPageSet();
        progress_.idleStep();
    }

    // A debt shows its figure only when it was paid something this year.
    template <typename Figure>
    void WriteTotalLine(const std::string& label, double total, Figure figure) {
        const int line = ++buffer_.currentLine;
        for (int p = 1; p <= Count(); ++p) {
            std::string text;
            if (strips_.CarriesDates(p)) text = label + Amount(total, 10);
            // Ytd(p) decides for both labels, so the CUM TOTAL line also blanks any debt that had
            // no payment this year.
            text += sums_.Ytd(p) > 0.0 ? Amount(figure(p), 10) + StringOfChar(' ', 9) : kDebtColumnBlank;
            buffer_.AppendToLine(line + strips_.OffsetOf(p), text);
        }
        buffer_.MarkBold(line);
    }

    // Moves past the pages of every strip and repeats the header block and
    // the column headings of each strip at the top of its new page.
    void StartPageSet() {
        buffer_.StartNextPage();
        buffer_.currentLine += buffer_.linesPerPage * (strips_.StripCount() - 1);
        const int top = buffer_.currentLine;
        for (int s = 1; s <= strips_.StripCount(); ++s) {
            const int o = strips_.OffsetOfStrip(s);
            for (int n = 1; n <= headerLineCount_; ++n) buffer_.CopyLine(n + o, top + o + n);
            // k = 0 is the empty gap line above the headings and k = 1..3 are the heading lines;
            // the debt information block is not repeated.
            for (int k = 0; k <= 3; ++k) buffer_.CopyLine(headingGapLine_ + k + o, top + o + headerLineCount_ + 1 + k);
        }
        buffer_.currentLine = top + headerLineCount_ + 4;
        buffer_.pageCount += strips_.StripCount();
    }

    ReportBuffer& buffer_;
    const illustration::Illustration& illustration_;
    const PayoffPlan& plan_;
    ReportProgress& progress_;
    StripLayout strips_;
    int dateFormat_;
    int headerLineCount_ = 0;
    int headingGapLine_ = 0;  // the empty line above the column headings
    MatrixYearSums sums_;
};

}  // namespace

void WritePayoffSchedule(ReportBuffer& buffer, const std::vector<std::string>& headerBlock,
                         const illustration::Illustration& illustration, const PayoffPlan& plan,
                         ReportProgress& progress) {
    MatrixWriter(buffer, illustration, plan, progress).Write(headerBlock);
}

}  // namespace quorvane::analysis
