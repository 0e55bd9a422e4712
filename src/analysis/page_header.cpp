#include "analysis/page_header.h"

#include "numbers/numbers.h"

namespace quorvane::analysis {

namespace {
constexpr int kProvidedWidth = 70;
}

std::vector<std::string> PageHeaderBlock(const ReportSettings& settings,
                                         const illustration::Illustration& illustration) {
    std::vector<std::string> block;
    for (const std::string& line : settings.headerLines) {
        if (!line.empty()) block.push_back(line);
    }
    const std::string title = illustration.Title();
    if (!title.empty()) block.push_back(title);
    // The blank separator only follows header lines or a Title; a block of only for and by lines
    // gets none.
    if (!block.empty()) block.emplace_back();

    const std::string producedFor = illustration.ProducedFor();
    // Padded to 70 columns.
    if (!producedFor.empty()) block.push_back(numbers::PadRight("Provided for: " + producedFor, kProvidedWidth));
    const std::string producedBy = illustration.ProducedBy();
    if (!producedBy.empty()) block.push_back(numbers::PadRight("Provided by : " + producedBy, kProvidedWidth));
    return block;
}

int SetFirstPageHeader(ReportBuffer& buffer, const std::vector<std::string>& block) {
    int n = 0;
    for (const std::string& line : block) buffer.SetHeaderLine(++n, line);
    // The blank line is in the returned count, so an empty block returns 0.
    if (n > 0) buffer.SetHeaderLine(++n, "");
    return n;
}

void AppendSummaryHeader(ReportBuffer& buffer, const std::vector<std::string>& block) {
    buffer.reportWidth = kWideWidth;
    // Turns wide everything after currentLine, then sets each block line back to normal pitch.
    buffer.SetPitchAfter(buffer.currentLine, kPitchWide);
    for (const std::string& line : block) {
        ++buffer.currentLine;
        buffer.AppendToLine(buffer.currentLine, line);
        buffer.SetPitch(buffer.currentLine, kPitchNormal);
        buffer.MarkBold(buffer.currentLine);
    }
    // A one-line block gets no blank line after it.
    if (block.size() >= 2) ++buffer.currentLine;
    ++buffer.pageCount;
}

}  // namespace quorvane::analysis
