// The report line store: the whole report is composed here before it is
// viewed, printed or written to a file. Lines are numbered from 1; page i
// holds lines (i - 1) * linesPerPage + 1 .. i * linesPerPage, its footer on
// the last line but one and its last line always empty.
//
// Invariant: no operation writes outside lines 1..kReportCapacity, whatever
// line number it is given. A write addressed above the capacity abandons the
// report (ReportCapacityExceeded) and every later checked write is ignored.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analysis/report_progress.h"

namespace quorvane::analysis {

inline constexpr int kReportCapacity = 1260;
inline constexpr int kReportLineWidth = 120;
inline constexpr int kNarrowWidth = 80;
inline constexpr int kWideWidth = 120;

// Pitch flag values: an 80-column normal line or a 120-column condensed one.
inline constexpr char kPitchNormal = 'N';
inline constexpr char kPitchWide = 'W';
// Bold flag values.
inline constexpr char kBold = 'B';
inline constexpr char kPlain = 'N';

// How the buffer is laid out for one generation run.
struct ReportLayout {
    bool use8LinesPerInch = false;  // 80 lines per page instead of 60
    bool useIbmGraphics = false;    // keep the box characters 196 and 205
    bool dollarValues = false;      // amounts in whole dollars
    bool cumulative = false;        // schedules show running sums
};

class ReportBuffer {
public:
    ReportBuffer();

    // Empties every line, sets every flag to plain normal pitch, clears the
    // counters and the capacity state, and takes the layout of a new run.
    void Reset(const ReportLayout& layout);

    // Checked writers: ignored once the capacity was exceeded; a line above
    // the capacity raises ReportCapacityExceeded. Texts are cut to 120.
    void AppendToLine(int n, std::string_view text);
    void SetLine(int n, std::string_view text);
    // Copies the text and both flags of line `from` to line `to`, checked as
    // SetLine for `to`.
    void CopyLine(int from, int to);

    // Unchecked writer for first-page lines; ignores numbers outside the store.
    void SetHeaderLine(int n, std::string_view text);

    // Turns the box characters 196 and 205 of line n into '-' and '=' unless
    // IBM graphics are in use.
    void ApplyGraphicsFilter(int n);

    // Flag setters; numbers outside the store are ignored.
    void MarkBold(int n);
    void SetPitch(int n, char pitch);
    // Every line after `line` (to the end of the store) gets `pitch`.
    void SetPitchAfter(int line, char pitch);

    // currentLine moves to the last line of its page (or of the next page
    // when it already is one). pageCount is left alone.
    void StartNextPage();
    // Starts a new page (and counts it) unless k more lines fit above the
    // footer of the current page.
    void EnsureRoom(int k);
    // True when k more lines after currentLine would reach the footer line.
    bool LacksRoom(int k) const;

    // Centres lines 1..currentLine in 80 or 120 columns by their pitch: a
    // shorter line gets half the missing spaces in front and the rest
    // behind; a line of the full width or more stays. The unused last line
    // of each page stays empty.
    void CentreLines();

    // Abandons the report: the flag is set, currentLine goes back to 1 and
    // the listener hears of it. Only the first call has any effect.
    void ReportCapacityExceeded();

    // Receives the capacity warning; may be null (no one listens).
    void SetProgress(ReportProgress* progress) { progress_ = progress; }

    // Read side, for the output. Numbers outside the store read as empty,
    // plain, normal pitch.
    const std::string& Line(int n) const;
    char BoldFlag(int n) const;
    char PitchFlag(int n) const;
    bool CapacityExceeded() const { return capacityExceeded_; }
    bool UseIbmGraphics() const { return useIbmGraphics_; }

    // Working counters that the page writers advance themselves.
    int currentLine = 0;
    int pageCount = 0;
    int linesPerPage = 60;
    int reportWidth = kNarrowWidth;
    int decimals = 2;
    bool cumulative = false;

private:
    struct StoredLine {
        std::string text;
        char bold = kPlain;
        char pitch = kPitchNormal;
    };

    static bool InStore(int n) { return n >= 1 && n <= kReportCapacity; }
    // The common checks of the checked writers; true when line n may be written.
    bool MayWrite(int n);
    StoredLine& At(int n) { return lines_[static_cast<std::size_t>(n - 1)]; }
    const StoredLine& At(int n) const { return lines_[static_cast<std::size_t>(n - 1)]; }

    std::vector<StoredLine> lines_;
    bool capacityExceeded_ = false;
    bool useIbmGraphics_ = false;
    ReportProgress* progress_ = nullptr;
};

// Line n as the plain ASCII report file holds it: the text as stored (no
// margin, no printer codes; the unused last line of a page is empty), ended
// by CR LF.
std::string AsciiFileLine(const ReportBuffer& buffer, int n);
// The same line added to the end of `file`.
void AppendAsciiFileLine(const ReportBuffer& buffer, int n, std::string& file);

}  // namespace quorvane::analysis
