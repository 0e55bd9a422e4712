// The PDF and SVG outputs read back with the tools a user has: the PDF's
// text (pdftotext) holds the text report page for page, its fonts are
// embedded (pdffonts), and its charts are checked on the rendered page
// (pdftoppm at 72 dpi, so one pixel is one point).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "analysis/payoff_engine.h"
#include "charts/bar_chart.h"
#include "charts/page_layout.h"
#include "charts/plan_charts.h"
#include "cli/payoff_comparison.h"
#include "platform/cp437.h"
#include "cli_fixture.h"

// fontconfig keeps a block from its start-up where LeakSanitizer cannot
// see it held (a program that only calls FcInit shows the same); these
// tests start fontconfig, so its own block is not reported as theirs.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so.1\n"; }

namespace quorvane::cli::testing {
namespace {

// Runs "command -v" through the shell with all output discarded. Exit status 0 means the tool is
// on the PATH.
bool HaveTool(const std::string& name) { return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0; }

// Standard output of a shell command.
std::string Capture(const std::string& command) {
    std::string out;
    // If popen fails, the result is an empty string, which the callers' finds and compares then
    // reject. The command's own exit status is never checked.
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return out;
    char chunk[4096];
    // Reads until fread returns 0, so output of any length is kept whole.
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) out.append(chunk, n);
    ::pclose(pipe);
    return out;
}

// Single quotes make a path that holds spaces reach the shell as one word.
std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

// Splitting on any whitespace makes the comparison ignore column spacing and the CR of each CR LF
// line end. Only the words and their order count.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

int PageCount(const std::filesystem::path& pdf) {
    const std::string info = Capture("pdfinfo " + Quoted(pdf));
    // pdfinfo prints "Pages:" followed by spaces and the count. atoi skips the spaces after the
    // six-character label. If no label is found the result is -1, so a failed pdfinfo can never
    // match a real count.
    const std::size_t at = info.find("Pages:");
    return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + 6);
}

std::string PdfPageText(const std::filesystem::path& pdf, int page) {
    const std::string n = std::to_string(page);
    // The same page is given to -f and -l so exactly one page is extracted, and "-" sends the text
    // to standard output.
    return Capture("pdftotext -layout -f " + n + " -l " + n + " " + Quoted(pdf) + " -");
}

// Page `page` of the ASCII report (pages of 60 lines, CR LF ends).
std::string AsciiPage(const std::string& report, int page) {
    std::vector<std::string> lines;
    std::istringstream in(report);
    // getline splits on '\n' only, so each line keeps its trailing '\r'. Words drops it later.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::string text;
    for (std::size_t n = static_cast<std::size_t>(page - 1) * 60; n < lines.size() && n < static_cast<std::size_t>(page) * 60; ++n)
        text += lines[n] + "\n";
    return text;
}

struct Rgb {
    // A default Rgb is white, so At returns background for any point outside the image.
    int r = 255, g = 255, b = 255;
    // The threshold of 245 lets anti-aliased near-white edge pixels count as background.
    bool White() const { return r > 245 && g > 245 && b > 245; }
    bool Near(const charts::Colour& c) const {
        // Colour channels run from 0 to 1 and are scaled to 0..255, with 23 allowed either way.
        // For example, c.r = 0.5 gives 127, so any r from 104 to 150 is near.
        return std::abs(r - static_cast<int>(c.r * 255)) < 24 && std::abs(g - static_cast<int>(c.g * 255)) < 24 &&
               std::abs(b - static_cast<int>(c.b * 255)) < 24;
    }
};

// The first page rendered at 72 dpi, read from pdftoppm's PPM.
class Picture {
public:
    Picture(const std::filesystem::path& pdf, const std::filesystem::path& folder) {
        const std::filesystem::path prefix = folder / "page";
        // -singlefile makes pdftoppm write prefix.ppm with no page number in the name. The exit
        // status is not checked; Loaded tells whether an image came out.
        std::system(("pdftoppm -r 72 -f 1 -l 1 -singlefile " + Quoted(pdf) + " " + Quoted(prefix)).c_str());
        const std::string ppm = ReadFile(prefix.string() + ".ppm");
        std::istringstream in(ppm);
        std::string magic;
        int depth = 0;
        in >> magic >> width_ >> height_ >> depth;
        // Consumes the single whitespace byte after the maximum value. The pixel bytes start right
        // after it.
        in.get();
        pixels_ = ppm.substr(static_cast<std::size_t>(in.tellg()));
    }
    // Loaded needs three bytes, red, green and blue, for every pixel of the image.
    bool Loaded() const { return width_ > 0 && pixels_.size() >= static_cast<std::size_t>(width_ * height_ * 3); }
    Rgb At(double x, double y) const {
        // At 72 dpi one pixel is one point, so chart coordinates in points index pixels directly
        // after truncation.
        const int ix = static_cast<int>(x), iy = static_cast<int>(y);
        if (ix < 0 || iy < 0 || ix >= width_ || iy >= height_) return {};
        // Pixels are stored row-major from the top left. For x 10 and y 2 on a 612-pixel-wide
        // page, the offset is (2*612+10)*3 = 3702.
        const std::size_t at = (static_cast<std::size_t>(iy) * width_ + ix) * 3;
        return {static_cast<unsigned char>(pixels_[at]), static_cast<unsigned char>(pixels_[at + 1]),
                static_cast<unsigned char>(pixels_[at + 2])};
    }

private:
    int width_ = 0, height_ = 0;
    std::string pixels_;
};

class DrawnOutputTest : public CliTest {
protected:
    // If any of the four poppler tools is missing, the whole test is skipped rather than failed.
    void SetUp() override {
        for (const char* tool : {"pdftotext", "pdfinfo", "pdffonts", "pdftoppm"})
            if (!HaveTool(tool)) GTEST_SKIP() << tool << " is missing (Debian's poppler-utils provides it)";
    }
};

// Every word of the text report, page by page, in the PDF's text, after
// the page of charts.
TEST_F(DrawnOutputTest, ThePdfHoldsTheTextReportPageForPage) {
    // Each client gets two outputs: a five-debt client and a consolidation.
    for (const illustration::Illustration& client : {MakeClient("Anne", FiveDebts()), Consolidation("Bert")}) {
        // The stored name is converted from code page 437 to UTF-8 for use on the command line and
        // in file names.
        const std::string name = platform::cp437::ToUtf8(client.ProducedFor());
        Save(client);
        ASSERT_EQ(Command({"report", "--client", name, "-o", Path(name + ".txt").string()}).exitCode, 0);
        const CommandRun run = Command({"report", "--client", name, "--format", "pdf", "-o", Path(name + ".pdf").string()});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::string report = ReadFile(Path(name + ".txt"));
        // Integer division by the 60-line page gives the page count; a 120-line report gives 2.
        // The check below requires at least one whole page.
        const int pages = static_cast<int>(std::count(report.begin(), report.end(), '\n') / 60);
        ASSERT_GT(pages, 0);
        // The PDF opens with one page of charts, so text page p is PDF page p+1.
        EXPECT_EQ(PageCount(Path(name + ".pdf")), pages + 1) << name;
        for (int page = 1; page <= pages; ++page)
            EXPECT_EQ(Words(PdfPageText(Path(name + ".pdf"), page + 1)), Words(AsciiPage(report, page)))
                << name << " page " << page;
        const std::string fonts = Capture("pdffonts " + Quoted(Path(name + ".pdf")));
        std::istringstream rows(fonts);
        bool embedded = false;
        // The font counts as embedded when a row that names DejaVuSansMono also holds a " yes "
        // column.
        for (std::string row; std::getline(rows, row);)
            if (row.find("DejaVuSansMono") != std::string::npos && row.find(" yes ") != std::string::npos) embedded = true;
        EXPECT_TRUE(embedded) << fonts;
    }
}

TEST_F(DrawnOutputTest, NoChartsLeavesTheReportAloneAndPaperSetsThePageSize) {
    Save(MakeClient("Anne", ThreeDebts()));
    ASSERT_EQ(Command({"report", "--client", "Anne", "-o", Path("a.txt").string()}).exitCode, 0);
    ASSERT_EQ(Command({"report", "--client", "Anne", "--format", "pdf", "--no-charts", "--paper", "a4", "-o",
                       Path("a.pdf").string()})
                  .exitCode,
              0);
    const std::string report = ReadFile(Path("a.txt"));
    // With --no-charts there is no chart page, so the PDF pages match the text pages one to one,
    // starting at page 1.
    EXPECT_EQ(PageCount(Path("a.pdf")), static_cast<int>(std::count(report.begin(), report.end(), '\n') / 60));
    EXPECT_EQ(Words(PdfPageText(Path("a.pdf"), 1)), Words(AsciiPage(report, 1)));
    // pdfinfo gives the page size in points. A4 and letter print different sizes, so each --paper
    // choice is checked.
    EXPECT_NE(Capture("pdfinfo " + Quoted(Path("a.pdf"))).find("595.276 x 841.89 pts (A4)"), std::string::npos);
    ASSERT_EQ(Command({"report", "--client", "Anne", "--format", "pdf", "--paper", "letter", "-o", Path("l.pdf").string()})
                  .exitCode,
              0);
    EXPECT_NE(Capture("pdfinfo " + Quoted(Path("l.pdf"))).find("612 x 792 pts (letter)"), std::string::npos);
}

// The rendered payoff chart: the stack stands until the debt-free month
// and not a pixel of it after; the marker stands at that month; the debt
// paid first has its band until its payoff month and none after.
TEST_F(DrawnOutputTest, ThePayoffChartEndsAtTheMonthTheReportNames) {
    const illustration::Illustration client = MakeClient("Anne", FiveDebts());
    Save(client);
    ASSERT_EQ(Command({"report", "--client", "Anne", "--format", "pdf", "--paper", "letter", "-o", Path("a.pdf").string()})
                  .exitCode,
              0);
    auto plan = std::make_unique<analysis::PayoffPlan>();
    // The plan and chart are built here with the same engine and chart code as the command. This
    // gives the exact positions where the rendered pixels must be.
    analysis::BuildPayoffPlan(client, *plan);
    const charts::BalanceChart chart = charts::PayoffMatrixChart(client, *plan);
    // The frame maps months and balances to points on the letter page. Its y grows downward, as it
    // does in the PPM image.
    const charts::PlotFrame frame = charts::FrameOf(chart, charts::ChartBoxOnPage(charts::kLetter));
    const Picture page(Path("a.pdf"), folder());
    ASSERT_TRUE(page.Loaded());
    const int months = plan->MonthCount();
    EXPECT_NE(PdfPageText(Path("a.pdf"), 1).find("Debt-free " + charts::PaymentDateText(client, months)),
              std::string::npos);

    // The stack stands up to the last months of the plan (a few pixels
    // high at least until three months before the end) and reaches the
    // axis at the debt-free month.
    const double nearAxis = frame.plot.Bottom() - 2;
    EXPECT_FALSE(page.At(frame.XOf(months - 3), nearAxis).White());
    // After it, only the current-payments line may cross, and it is still
    // well above the axis until its own last months.
    const std::vector<double>& current = chart.lines.at(0).balances;
    // Goes month by month past the debt-free month while the current-payments line stays more than
    // 6 points above the sampled row, so the line cannot land on it. It stops at the first month
    // where the line comes down near the axis.
    for (int m = months + 1; m < static_cast<int>(current.size()) && frame.YOf(current[static_cast<std::size_t>(m)]) < nearAxis - 6; ++m)
        for (double x = std::max(frame.XOf(m - 1), frame.XOf(months) + 5); x < frame.XOf(m); x += 1.0)
            ASSERT_TRUE(page.At(x, nearAxis).White()) << "drawn past the debt-free month at x " << x;

    // Collects every marker-coloured pixel in a 12-point-high strip that starts 30% of the way
    // down the plot. All of them must sit within 2 points of the debt-free month's x.
    std::vector<double> redAt;
    for (double y = frame.plot.y + frame.plot.height * 0.3; y < frame.plot.y + frame.plot.height * 0.3 + 12; y += 1)
        for (double x = frame.plot.x + 2; x < frame.plot.Right(); x += 1)
            if (page.At(x, y).Near(charts::kMarkerColour)) redAt.push_back(x);
    ASSERT_FALSE(redAt.empty()) << "no debt-free marker";
    for (const double x : redAt) EXPECT_NEAR(x, frame.XOf(months), 2.0);

    // The debt paid first is the top band.
    const std::size_t top = chart.areas.size() - 1;
    const int firstPayoff = static_cast<int>(chart.areas[top].balances.size()) - 1;
    // stackTop adds the balances of areas 0 through upTo at month m. An area whose series has
    // already ended adds nothing.
    const auto stackTop = [&](int m, std::size_t upTo) {
        double sum = 0;
        for (std::size_t k = 0; k <= upTo; ++k)
            if (static_cast<std::size_t>(m) < chart.areas[k].balances.size()) sum += chart.areas[k].balances[static_cast<std::size_t>(m)];
        return sum;
    };
    // Samples halfway to the first payoff, between the stack top with and without the top band,
    // which is the middle of that band. For example, a firstPayoff of 20 samples month 10.
    const int before = firstPayoff / 2;
    const double bandMiddle = (frame.YOf(stackTop(before, top)) + frame.YOf(stackTop(before, top - 1))) / 2;
    EXPECT_TRUE(page.At(frame.XOf(before), bandMiddle).Near(charts::AreaColour(top)));
    // Two months after the payoff, the top band has ended, so both stack tops meet. A point 2
    // points below them lies in the next band's colour.
    const int after = firstPayoff + 2;
    EXPECT_FALSE(page.At(frame.XOf(after), frame.YOf(stackTop(after, top)) + 2).Near(charts::AreaColour(top)));
    EXPECT_TRUE(page.At(frame.XOf(after), frame.YOf(stackTop(after, top)) + 2).Near(charts::AreaColour(top - 1)));
}

// The longest bar is the most interest; bars grow down the page, cheapest
// first, and the client's own method is the dark one.
TEST_F(DrawnOutputTest, CompareBarsAreAsLongAsTheirInterest) {
    const illustration::Illustration client = MakeClient("Anne", FiveDebts());
    Save(client);
    ASSERT_EQ(Command({"compare", "--client", "Anne", "--format", "pdf", "--paper", "letter", "-o", Path("c.pdf").string()})
                  .exitCode,
              0);
    auto plan = std::make_unique<analysis::PayoffPlan>();
    // std::get throws if ComparePayoffOrders returned its other alternative, which fails the test.
    const auto outcomes = std::get<std::vector<MethodOutcome>>(ComparePayoffOrders(client, *plan));
    charts::BarChart chart;
    // Only the interest and the own flag are filled in, enough to rebuild the frame the command
    // drew.
    for (const MethodOutcome& outcome : outcomes) chart.bars.push_back({"", outcome.totalInterest, "", outcome.own});
    const charts::BarFrame frame = charts::BarFrameOf(chart, charts::BarChartBoxOnPage(charts::kLetter, chart.bars.size()));
    const Picture page(Path("c.pdf"), folder());
    ASSERT_TRUE(page.Loaded());
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        const double y = frame.RowCentre(i);
        // Walks right from the plot's left edge until the first white pixel, stopping at most 2
        // points past the plot. The distance walked is the drawn bar length.
        double end = frame.plot.x + 1;
        while (end < frame.plot.Right() + 2 && !page.At(end, y).White()) end += 1;
        EXPECT_NEAR(end - frame.plot.x, frame.LengthOf(outcomes[i].totalInterest), 2.0) << "bar " << i;
        // A pixel 3 points into the bar must have the highlight colour exactly when that row is
        // the client's own method.
        EXPECT_EQ(page.At(frame.plot.x + 3, y).Near(charts::kHighlightColour), outcomes[i].own) << "bar " << i;
    }
    // The bars are ordered cheapest first, so the last outcome has the most interest and its bar
    // fills the plot width.
    EXPECT_NEAR(frame.LengthOf(outcomes.back().totalInterest), frame.plot.width, 0.01);
}

TEST_F(DrawnOutputTest, TheReportTellsWhatAHundredMoreAMonthBuysAsCompareDoes) {
    const illustration::Illustration client = MakeClient("Anne", FiveDebts());
    Save(client);
    ASSERT_EQ(Command({"report", "--client", "Anne", "--format", "pdf", "-o", Path("a.pdf").string()}).exitCode, 0);
    const CommandRun csv = Command({"compare", "--client", "Anne", "--extra", "100", "--format", "csv"});
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    // 100.00,own,<method>,<name>,<debt-free>,<months>,<interest>,<saved>
    std::istringstream lines(csv.out);
    std::string header, own;
    std::getline(lines, header);
    // The first line is the header, and the second is the client's own method at 100 more a month.
    std::getline(lines, own);
    std::vector<std::string> fields;
    // The CR of the CR LF line end is cut before splitting. When there is no '\r', find returns
    // npos and the whole line is kept.
    std::istringstream row(own.substr(0, own.find('\r')));
    for (std::string field; std::getline(row, field, ',');) fields.push_back(field);
    ASSERT_EQ(fields.size(), 8u) << own;
    // The sentence is rebuilt from the CSV's debt-free date, month count and interest saved, so
    // the PDF and compare must state the same numbers.
    const std::string sentence = "100.00 more a month: debt-free " + fields[4] + " (" + fields[5] + " months), " +
                                 charts::AmountText(std::stod(fields[7])) + " less interest";
    EXPECT_NE(PdfPageText(Path("a.pdf"), 1).find(sentence), std::string::npos) << sentence;
}

TEST_F(DrawnOutputTest, EveryClientGetsItsOwnPdfAndNothingElseIsLeft) {
    Save(MakeClient("Anne", ThreeDebts()));
    Save(Consolidation("Bert"));
    const CommandRun run = Command({"report", "--all", "--format", "pdf", "-o", Path("out").string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> names;
    // After the run the output folder must hold exactly one PDF per client, named after it, and no
    // other file.
    for (const auto& entry : std::filesystem::directory_iterator(Path("out"))) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Anne.pdf", "Bert.pdf"}));
    // The consolidation client's report runs to more than one page.
    EXPECT_GT(PageCount(Path("out") / "Bert.pdf"), 1);
}

TEST_F(CliTest, SvgChartsAreWellFormed) {
    if (!HaveTool("xmllint")) GTEST_SKIP() << "xmllint is missing (Debian's libxml2-utils provides it)";
    Save(MakeClient("Anne", FiveDebts()));
    Save(Consolidation("Bert"));
    const std::vector<std::vector<std::string>> commands = {
        {"report", "--client", "Anne", "--format", "svg"},
        {"report", "--client", "Bert", "--format", "svg"},
        {"compare", "--client", "Anne", "--format", "svg"},
        {"compare", "--client", "Anne", "--format", "svg", "--extra", "0,50,100,250"}};
    for (std::size_t i = 0; i < commands.size(); ++i) {
        std::vector<std::string> words{"quorvane", "--folder", folder().string()};
        words.insert(words.end(), commands[i].begin(), commands[i].end());
        const std::filesystem::path file = Path("chart" + std::to_string(i) + ".svg");
        words.insert(words.end(), {"-o", file.string()});
        const CommandRun run = CommandWithoutFolder(words);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        // rfind with start position 0 only tests whether the file begins with "<?xml".
        EXPECT_EQ(ReadFile(file).rfind("<?xml", 0), 0u);
        // xmllint --noout prints nothing and exits 0 only when the file parses as XML.
        EXPECT_EQ(std::system(("xmllint --noout " + Quoted(file)).c_str()), 0) << file;
    }
}

// A refused or oversized client leaves the file it was to replace as it
// was, and nothing beside it; an unwritable place is a file problem.
TEST_F(CliTest, AFailedPdfLeavesNoFileBehind) {
    illustration::Illustration refused = MakeClient("Anne", ThreeDebts());
    refused.SetCurrentPayment(2, 10.00);  // below its minimum payment
    Save(refused);
    std::vector<Debt> debts;
    for (int i = 1; i <= 20; ++i) {
        // Twenty debts with balances from 41000 to 60000, the same client that ExitCodeTest uses
        // for the capacity case.
        const double balance = 40000.0 + 1000.0 * i;
        debts.push_back({"Mortgage " + std::to_string(i), balance * 0.0079, balance * 0.0079, balance, 9.0});
    }
    Save(MakeClient("Huge", debts));
    // Each failing run below is aimed at this file, which must keep this exact content afterwards.
    WriteFile(Path("plan.pdf"), "the plan of last week");
    const struct {
        std::vector<std::string> words;
        int exitCode;
    } cases[] = {{{"report", "--client", "Anne", "--format", "pdf", "-o", Path("plan.pdf").string()}, kInvalidClient},
                 {{"report", "--client", "Huge", "--format", "pdf", "-o", Path("plan.pdf").string()}, kCapacityExceeded},
                 {{"compare", "--client", "Anne", "--format", "pdf", "-o", Path("plan.pdf").string()}, kInvalidClient}};
    for (const auto& c : cases) {
        std::vector<std::string> words{"quorvane", "--folder", folder().string()};
        words.insert(words.end(), c.words.begin(), c.words.end());
        // c.words[2] is the client name, so a failure shows which case it was.
        EXPECT_EQ(CommandWithoutFolder(words).exitCode, c.exitCode) << c.words[2];
        EXPECT_EQ(ReadFile(Path("plan.pdf")), "the plan of last week");
    }
    Save(MakeClient("Cleo", ThreeDebts()));
    const CommandRun run =
        Command({"report", "--client", "Cleo", "--format", "pdf", "-o", Path("missing/plan.pdf").string()});
    EXPECT_EQ(run.exitCode, kFileProblem);
    EXPECT_NE(run.err.find("cannot create"), std::string::npos) << run.err;
    std::size_t files = 0;
    // The lock file is left out of the count.
    for (const auto& entry : std::filesystem::directory_iterator(folder()))
        if (entry.path().filename() != "QUORVANE.LCK") ++files;
    EXPECT_EQ(files, 2u);  // QUORVANE.DAT and plan.pdf, besides the lock file
}

}  // namespace
}  // namespace quorvane::cli::testing
